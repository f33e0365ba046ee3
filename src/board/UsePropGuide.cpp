#include "board/UsePropGuide.h"

#include "QelUI/UIPopAnimate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace zeph {

void UsePropGuide::Update() {
    if (!gameObject()->ActiveInHierarchy() || !engine::Input::GetMouseButtonDown(0)) return;
    ResetBtnTween();
    gameObject()->SetActive(false);
}

void UsePropGuide::TweenBtn() {
    if (UIPopAnimate* p = pop.Get()) p->PopStart();
    if (engine::Component* tween = propTexttween.Get()) tween->SetEnabled(true);
    if (engine::Transform* button = PropBtnTrans.Get()) button->SetParent(PropBtnTransPanel_Guide.Get());
}

void UsePropGuide::ResetBtnTween() {
    if (engine::Component* tween = propTexttween.Get()) tween->SetEnabled(false);
    if (engine::Transform* button = PropBtnTrans.Get()) button->SetParent(PropBtnTransPanel.Get());
}

}  // namespace zeph
