#include "board/UsePropGuide.h"

#include "QelUI/UIPopAnimate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace zeph {

void UsePropGuide::Update() {
    if (!gameObject()->ActiveInHierarchy() || !engine::Input::GetMouseButtonDown(0)) return;
    ResetBtnTween();
    gameObject()->SetActive(false);
}

void UsePropGuide::TweenBtn() {
    if (UIPopAnimate* p = pop.Get()) p->PopStart();
    if (engine::Component* tween = propTexttween.Get()) tween->SetEnabled(true);
    MoveButton(PropBtnTransPanel_Guide.Get());
}

void UsePropGuide::ResetBtnTween() {
    if (engine::Component* tween = propTexttween.Get()) tween->SetEnabled(false);
    MoveButton(PropBtnTransPanel.Get());
}

void UsePropGuide::MoveButton(engine::Transform* parent) {
    engine::Transform* button = PropBtnTrans.Get();
    // Only a real move: a parent set again would still move the button last among its siblings.
    if (!button || !parent || button->Parent() == parent) return;
    const engine::Vec3 at = button->Position();
    button->SetParent(parent);
    // A rect is placed from its anchors in its parent: it keeps its place through its anchored position.
    if (auto* rect = button->gameObject()->GetComponent<engine::RectTransform>()) rect->SetPosition(at);
}

}  // namespace zeph
