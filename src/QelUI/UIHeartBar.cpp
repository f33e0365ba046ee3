/*
 * Spreads one progress value over a row of hearts. The setters raise a flag on a real change, and
 * Update redraws once per frame however many changes came in.
 */
#include "QelUI/UIHeartBar.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/graphics/Image.h"

#include <algorithm>
#include <cmath>

namespace zeph {

using engine::UiColor;

void UIHeartBar::SetHeartColor(UiColor c) {
    if (c == heartColor) return;
    heartColor = c;
    _refresh_flag = true;
}

void UIHeartBar::SetProgress(float p) {
    if (p == _progress) return;
    _progress = p;
    _refresh_flag = true;
}

void UIHeartBar::Update() {
    if (!_refresh_flag) return;
    _refresh_flag = false;
    UpdateBarState();
}

void UIHeartBar::UpdateBarState() {
    // Keeps the division below from dividing by zero.
    if (maxCount == 0) maxCount = 1;
    const float s = 1.0f / static_cast<float>(maxCount);
    engine::Transform* t = transform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        engine::GameObject* heart = t->GetChild(i)->gameObject();
        if (i >= maxCount) {
            heart->SetActive(false);
            continue;
        }
        heart->SetActive(true);
        // The fill is expected on the heart's first child; a heart without it is reported and
        // skipped.
        engine::Image* fill =
            heart->transform()->ChildCount() > 0
                ? heart->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>()
                : nullptr;
        if (!fill) {
            engine::log::Warn("子节点必须是Image 套 Image");
            continue;
        }
        fill->color = heartColor;
        // With 3 hearts and progress 0.5, heart 0 gets 1.5, heart 1 gets 0.5 and heart 2 gets 0.
        const float base = static_cast<float>(i) * s;
        fill->SetFillAmount(_progress > base ? (_progress - base) / s : 0.0f);
    }
}

}  // namespace zeph
