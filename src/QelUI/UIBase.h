#pragma once
// A window base with enter and exit hooks.

#include "engine/core/Component.h"

namespace zeph {

class UIBase : public engine::ComponentT<UIBase> {
  public:
    virtual void AnimateEnter() {}
    virtual void AnimateExit() {}
    virtual void Init() {
        Refresh();
        AnimateEnter();
    }
    virtual void Close() { AnimateExit(); }
    virtual void Refresh() {}
};

}  // namespace zeph
