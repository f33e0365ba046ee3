/*
 * Turns a clamped progress into the width of the rect on its own object.
 */
#include "QelUI/UISlicedProgressBar.h"

#include <algorithm>

namespace zeph {

void UISlicedProgressBar::Awake() {
    rect = gameObject()->GetComponent<engine::RectTransform>();
    // With the pivot on the left edge, a width change moves only the right edge.
    if (rect) rect->SetPivot({0, 0.5f});
}

void UISlicedProgressBar::SetProgress(float value) {
    _progress = std::clamp(value, 0.0f, 1.0f);
    Refresh();
}

void UISlicedProgressBar::Refresh() {
    float width = maxWidth * _progress;
    // At the defaults, progress 0.01 gives 2.56, raised to 8.
    if (width > 0 && width < minWidthHide) width = minWidthHide;
    if (engine::RectTransform* r = rect.Get())
        r->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

}  // namespace zeph
