#pragma once
// The opening and closing hooks of a pop-up that a UIBhvAmn animates.

#include "engine/core/Component.h"

namespace zeph {

class UIPopUpAmnBase : public engine::ComponentT<UIPopUpAmnBase> {
  public:
    virtual void OpenAfter() {}
    virtual void CloseAfter() {}
};

}  // namespace zeph
