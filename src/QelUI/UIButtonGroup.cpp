/*
 * Puts a click listener on each child present at Awake, adding a button where there is none, and
 * reports the clicked child by position or name. The child is stored as the last selection before
 * the event, so listeners can already read it.
 */
#include "QelUI/UIButtonGroup.h"

#include "engine/ui/widgets/Button.h"

namespace zeph {

using engine::GameObject;

using engine::Transform;

void UIButtonGroup::Awake() {
    lastSelectIndex = 0;
    Transform* t = transform();
    engine::Handle<engine::Component> self(this);
    for (int i = 0; i < t->ChildCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        auto* button = child->GetComponent<engine::Button>();
        if (!button) button = child->AddComponent<engine::Button>();
        if (!button) continue;
        engine::Handle<GameObject> target(child);
        button->onClick.AddListener([self, this, target] {
            if (self && target) OnButtonClick(target.Get());
        });
    }
}

void UIButtonGroup::OnButtonClick(GameObject* obj) {
    if (!obj) return;
    // Taken at click time, so it follows a reordering of the children.
    lastSelectIndex = obj->transform()->GetSiblingIndex();
    lastSelectObject = obj;
    if (mode == Mode::Index) {
        OnButtonDownIndex.Invoke(lastSelectIndex);
    } else {
        OnButtonDown.Invoke(obj->Name());
    }
}

}  // namespace zeph
