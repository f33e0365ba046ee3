#pragma once
// A pop-up that moves in on opening and out on closing.

#include "QelUI/UIPopUpAmnBase.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace zeph {

class UIPopUpMove : public engine::ComponentT<UIPopUpMove, UIPopUpAmnBase> {
  public:
    enum class Dir { Up = 0, Left = 1, Down = 2, Right = 3 };
    bool fromBorder = true;
    Dir mDir = Dir::Up;
    engine::Vec2 posOffset{0, 1};
    engine::Ease easing = engine::Ease::InOutSine;
    float lifeTime = 1;

    void Open() { OpenAfter(); }
    void Close() { CloseAfter(); }
};

}  // namespace zeph
