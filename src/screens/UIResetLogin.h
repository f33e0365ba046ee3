#pragma once
// UIResetLogin: a plain pop-up that opens and closes with its pop animation.

#include "QelUI/UIPopAnimate.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zeph {

class UIResetLogin : public engine::ComponentT<UIResetLogin> {
  public:
    engine::Handle<UIPopAnimate> pop;

    void Init();
    void Close();
};

}  // namespace zeph
