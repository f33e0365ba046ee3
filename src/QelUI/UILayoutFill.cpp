/*
 * Copies a template under this object until it has the requested number of children or, when there
 * are enough already, shows the first ones and hides the rest. ForEachChild then visits the active
 * ones in order.
 */
#include "QelUI/UILayoutFill.h"

#include "engine/core/Log.h"

namespace zeph {

using engine::GameObject;
using engine::Transform;

void UILayoutFill::FillChild(int count) {
    Transform* t = transform();
    if (!templateObject && t->ChildCount() > 0) templateObject = t->GetChild(0)->gameObject();
    if (!templateObject) {
        engine::log::Error("UILayoutFill on '{}': a template object must be set for it",
                           gameObject()->Name());
        return;
    }
    // Children already there count, including a template that is one of them: a count of 8 with 3
    // children makes 5 copies.
    const int n = count - t->ChildCount();
    if (n > 0) {
        for (int i = 0; i < n; ++i) {
            GameObject* copy = engine::Instantiate(templateObject.Get(), t);
            std::string name = copy->Name();
            for (auto at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)"))
                name.erase(at, 7);
            copy->SetName(name);
        }
        return;
    }
    // Surplus children are hidden, not destroyed: with 8 children and a count of 5, children 0 to
    // 4 are shown and 5 to 7 hidden.
    for (int i = 0; i < t->ChildCount(); ++i) t->GetChild(i)->gameObject()->SetActive(i < count);
}

void UILayoutFill::ForEachChild(const std::function<void(int, Transform*)>& callback) const {
    const Transform* t = transform();
    // Counts active children only, so with child 1 hidden, child 2 is reported as position 1.
    int position = 0;
    for (int i = 0; i < t->ChildCount(); ++i) {
        Transform* child = t->GetChild(i);
        if (!child->gameObject()->ActiveSelf()) continue;
        if (callback) callback(position, child);
        ++position;
    }
}

}  // namespace zeph
