#pragma once
// How a rect transform tells the UI refresh that a rect a layout reads or places was changed by hand.

namespace zeph::engine {
class RectTransform;
}  // namespace zeph::engine

namespace zeph::engine::ui_detail {

// Marks the rect's canvas for layout when its object has a layout driver or its parent a layout group;
// ignored while the refresh itself lays out.
void RectChanged(const RectTransform& rt);

}  // namespace zeph::engine::ui_detail
