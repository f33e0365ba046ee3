/*
 * Matches the row of dots to the page count and styles them. Init first settles which dots exist
 * and are shown, then has the base class refresh the selected state and the bindings.
 * UpdateTabState and OnButtonDown supply the look and the tap effect of a single dot.
 */
#include "QelUI/UIPageHandle.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/ui/Graphic.h"

namespace zeph {

using engine::GameObject;
using engine::Transform;

void UIPageHandle::Init(int page, int pageMax) {
    (void)page;  // the dots show curIndex
    Transform* t = transform();
    // Brings back dots that an earlier, smaller pageMax hid, and makes child 0 active before it
    // serves as the source of copies.
    for (int i = 0; i < t->ChildCount(); ++i) t->GetChild(i)->gameObject()->SetActive(true);
    if (t->ChildCount() < pageMax) {
        if (t->ChildCount() == 0) {
            engine::log::Warn("UIPageHandle on '{}': no dot to copy", gameObject()->Name());
        } else {
            GameObject* source = t->GetChild(0)->gameObject();
            while (t->ChildCount() < pageMax) {
                GameObject* copy = engine::Instantiate(source);
                copy->transform()->SetParent(t, true);
                // Scale and rotation are relative to the parent, so they are reset after
                // parenting.
                copy->transform()->SetLocalScale(engine::Vec3::One());
                copy->transform()->SetLocalRotation(engine::Quat::Identity());
            }
        }
    } else {
        // With 5 dots and a pageMax of 3, dots 3 and 4 are hidden; with equal numbers the loop
        // does nothing.
        for (int i = pageMax; i < t->ChildCount(); ++i) t->GetChild(i)->gameObject()->SetActive(false);
    }
    _UpdateTab(curIndex);
    UpdateBindEvent();
}

void UIPageHandle::UpdateTabState(GameObject* handle, bool selected) {
    Transform* t = handle->transform();
    // A dot with children is styled through its first child alone; if that has no Graphic, nothing
    // changes.
    auto* graphic = t->ChildCount() > 0 ? t->GetChild(0)->gameObject()->GetComponent<engine::Graphic>()
                                        : handle->GetComponent<engine::Graphic>();
    // The whole colour is replaced by white, so only alpha tells the selected dot from the others.
    if (graphic) graphic->color = engine::UiColor{1, 1, 1, selected ? 1.0f : 0.6f};
}

void UIPageHandle::OnButtonDown(int index) {
    if (index < 0 || index >= transform()->ChildCount()) return;
    engine::TweenFx::DOPunchScale(transform()->GetChild(index), {0.1f, 0.1f, 0.1f}, 0.5f, 10, 1)
        .SetEase(engine::Ease::Linear);
}

}  // namespace zeph
