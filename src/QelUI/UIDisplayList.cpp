/*
 * Switches children on or off to match a list and later reads the shown ones back from their
 * active flags. No separate record is kept, so a child switched by other code counts too.
 */
#include "QelUI/UIDisplayList.h"

#include "engine/tweenfx/TweenFx.h"

#include <algorithm>

namespace zeph {

using engine::GameObject;
using engine::Transform;

void UIDisplayList::SetDisplay(const std::vector<std::string>& names) {
    Transform* t = transform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        GameObject* go = t->GetChild(i)->gameObject();
        // Children not named are hidden, so an empty list hides them all, and children sharing a
        // name are shown together.
        go->SetActive(std::find(names.begin(), names.end(), go->Name()) != names.end());
    }
}

void UIDisplayList::SetDisplay(const std::vector<int>& indexes) {
    Transform* t = transform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        Transform* child = t->GetChild(i);
        child->gameObject()->SetActive(std::find(indexes.begin(), indexes.end(), child->GetSiblingIndex()) !=
                                       indexes.end());
    }
}

std::vector<GameObject*> UIDisplayList::GetDisplayObjects() const {
    std::vector<GameObject*> out;
    ForEachDisplayChild([&](Transform* child) { out.push_back(child->gameObject()); });
    return out;
}

GameObject* UIDisplayList::GetDisplayFirst() const {
    // First by sibling order, whatever the order of the list given to SetDisplay.
    const auto shown = GetDisplayObjects();
    return shown.empty() ? nullptr : shown.front();
}

void UIDisplayList::ForEachDisplayChild(const std::function<void(Transform*)>& action) const {
    const Transform* t = transform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        Transform* child = t->GetChild(i);
        // Tests the child's own flag, so an inactive parent does not matter here.
        if (child->gameObject()->ActiveSelf() && action) action(child);
    }
}

}  // namespace zeph
