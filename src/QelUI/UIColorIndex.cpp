/*
 * Picks a colour by index and sends it to graphics, shadow effects or listeners, as type says.
 * SetIndex applies the colour before it stores the index, so a listener that calls index() during
 * the event still gets the previous one.
 */
#include "QelUI/UIColorIndex.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/graphics/Outline.h"

#include <algorithm>

namespace zeph {

void UIColorIndex::SetIndex(int value) {
    // With three colours, 7 becomes 2; an empty list gives 0, as the outer max wins over -1.
    const int clamped = std::max(0, std::min(value, static_cast<int>(colors.size()) - 1));
    UpdateFromIndex(clamped);
    _index = clamped;
}

engine::UiColor UIColorIndex::GetColor(int index) const {
    if (colors.empty()) return curColor;
    return colors[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(colors.size()) - 1))];
}

void UIColorIndex::UpdateFromIndex(int value) {
    // An empty list changes nothing on screen.
    if (colors.empty()) return;
    const engine::UiColor c = GetColor(value);
    switch (type) {
        case TYPE::UIElement:
            if (forEachChild) {
                for (auto* g : gameObject()->GetComponentsInChildren<engine::Graphic>()) g->color = c;
            } else if (auto* g = gameObject()->GetComponent<engine::Graphic>()) {
                g->color = c;
            }
            break;
        case TYPE::Shadow:
            if (forEachChild) {
                for (auto* s : gameObject()->GetComponentsInChildren<engine::Shadow>()) s->effectColor = c;
            } else if (auto* s = gameObject()->GetComponent<engine::Shadow>()) {
                s->effectColor = c;
            }
            break;
        case TYPE::Event:
            // Stored before the event, so listeners can also read it from curColor.
            curColor = c;
            colorEvent.Invoke(c);
            break;
    }
}

}  // namespace zeph
