#pragma once
// UsePropGuide: the overlay that teaches the prop button. It lifts the prop button into the overlay and
// animates it; the next touch anywhere puts the button back and closes the overlay.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zeph {

class UIPopAnimate;

class UsePropGuide : public engine::ComponentT<UsePropGuide> {
  public:
    engine::Handle<UIPopAnimate> pop;
    engine::Handle<engine::Component> propTexttween;  // the guide text's tween, playing while enabled
    engine::Handle<engine::Transform> PropBtnTransPanel_Guide;
    engine::Handle<engine::Transform> PropBtnTransPanel;
    engine::Handle<engine::Transform> PropBtnTrans;

    void Update() override;
    void TweenBtn();
    void ResetBtnTween();

  private:
    void MoveButton(engine::Transform* parent);
};

}  // namespace zeph
