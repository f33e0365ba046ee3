#pragma once
// A sprite drawn over its rect: stretched (simple), 9-sliced (sliced: the borders keep their size), or
// partly (filled: by an amount along an axis or round the centre). With no sprite it is a plain quad in
// its colour, as a panel or a blocker needs. Reports the sprite's size as its preferred layout size.

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutElement.h"

#include <memory>

namespace zeph::engine {

struct Sprite;

class Image : public ComponentT<Image, Graphic>, public ILayoutElement {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins by method (as ints in fillOrigin):
    //   Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    //   Radial90 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right;
    //   Radial180 0 bottom, 1 left, 2 top, 3 right; Radial360 0 bottom, 1 right, 2 top, 3 left.

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;             // sliced: draw the middle
    float pixelsPerUnitMultiplier = 1;  // sliced: larger values draw thinner borders

    [[nodiscard]] float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1

    // Sizes the rect to the sprite's pixel size (nothing without a sprite).
    void SetNativeSize();

    void Populate(const ui_detail::DrawContext& context) const override;

    [[nodiscard]] float preferredWidth() const override;
    [[nodiscard]] float preferredHeight() const override;

  private:
    float fillAmount_ = 1.0f;
};

}  // namespace zeph::engine
