/*
 * Runs a tab strip whose tab numbers are the sibling positions of the children. Clicks and steps
 * go through _OnButtonDown, which clamps the index and drops a repeat; Select then stores it,
 * tells the listeners, redraws the tabs and calls the subclass hook, in that order. Init binds
 * only the children present when it runs.
 */
#include "QelUI/UIBaseTab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/widgets/Button.h"

#include <algorithm>

namespace zeph {

void UIBaseTab::Init() {
    _UpdateTab(curIndex);
    UpdateBindEvent();
}

void UIBaseTab::_UpdateTab(int index) {
    engine::Transform* t = transform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        UpdateTabState(child->gameObject(), child->GetSiblingIndex() == index);
    }
}

void UIBaseTab::UpdateBindEvent() {
    engine::Transform* t = transform();
    engine::Handle<engine::Component> self(this);
    for (int i = 0; i < t->ChildCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        auto* button = child->GetComponent<engine::Button>();
        if (!button) button = child->AddComponent<engine::Button>();
        if (!button) continue;
        // Binding replaces what code bound before, so calling Init again is harmless.
        button->onClick.RemoveAllListeners();
        engine::Handle<engine::Transform> tab(child->transform());
        button->onClick.AddListener([self, this, tab] {
            // The position is read at click time, so a reordered tab answers for its present
            // place.
            if (self && tab) _OnButtonDown(tab->GetSiblingIndex());
        });
    }
}

int UIBaseTab::ClampTab(int index) const {
    // With three tabs, 3 gives 2 and -1 gives 0; with no children the result is 0.
    return std::max(0, std::min(index, transform()->ChildCount() - 1));
}

void UIBaseTab::Select(int index) {
    curIndex = index;
    onTabChange.Invoke(index);
    _UpdateTab(index);
    OnButtonDown(index);
}

void UIBaseTab::_OnButtonDown(int index) {
    index = ClampTab(index);
    if (index == curIndex) return;
    Select(index);
}

void UIBaseTab::ForceToggle(int index) {
    // Skips the repeat check, so choosing the current tab again still notifies and redraws.
    Select(ClampTab(index));
}

}  // namespace zeph
