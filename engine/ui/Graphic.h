#pragma once
// The base of everything a canvas draws (Image, RawImage, Text): a colour, a grey ratio (drawn through
// the renderer's grey blend: 0 keeps the colours, 1 draws them fully grey), whether pointers can hit it,
// and the tint that a selectable widget's colour transition sets on it (multiplied into the colour).
// A graphic needs a RectTransform and adds one when it is created without. It is drawn, and hit, only
// under an active canvas, in hierarchy order (later siblings on top).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiColor.h"

namespace zeph::engine {

class Canvas;
class RectTransform;

namespace ui_detail {
struct DrawContext;
}

class Graphic : public ComponentT<Graphic> {
  public:
    UiColor color = UiColor::White();
    float grey = 0.0f;
    bool raycastTarget = true;

    void Awake() override;

    [[nodiscard]] RectTransform* rectTransform() const;
    // The nearest enabled canvas above (or on) this object; null when there is none.
    [[nodiscard]] Canvas* canvas() const;

    [[nodiscard]] UiColor Tint() const { return tint_; }
    void SetTint(UiColor tint) { tint_ = tint; }
    // The colour drawn: colour times tint, faded by the canvas groups' alpha.
    [[nodiscard]] UiColor DrawColor(float groupAlpha = 1.0f) const;
    // The grey ratio drawn: `grey` clamped to 0..1, and 0 for a value that is not a number.
    [[nodiscard]] float DrawGrey() const;

    // Whether a pointer at this screen point hits the graphic (its rect, as the Transform places it).
    [[nodiscard]] virtual bool Raycast(Vec2 screenPoint) const;
    // Appends what the graphic draws.
    virtual void Populate(const ui_detail::DrawContext& context) const = 0;

  protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

  private:
    UiColor tint_ = UiColor::White();
};

}  // namespace zeph::engine
