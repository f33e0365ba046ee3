#pragma once
// The root of a UI tree drawn over the game as a screen-space overlay. A root canvas (one with no canvas
// above it) covers the screen: its rect is the screen divided by the scale factor (from a CanvasScaler
// on the same object, else 1) and its Transform maps canvas units to screen pixels (origin bottom left,
// y up), so every UI world position under it is a screen position. Canvases draw and take pointer hits
// in sortingOrder (higher on top; equal orders in the order they were enabled). A canvas below another
// joins its parent's drawing unless overrideSorting is set, when it sorts by its own sortingOrder.

#include "engine/core/Component.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace zeph::engine {

class RectTransform;

class Canvas : public ComponentT<Canvas> {
  public:
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] bool isRootCanvas() const;
    // The nearest root canvas at or above this one.
    [[nodiscard]] Canvas* rootCanvas() const;
    // Screen pixels per canvas unit (the root's).
    [[nodiscard]] float scaleFactor() const;
    // The sortingOrder this canvas draws with: its own when root or overriding, else its parent's.
    [[nodiscard]] int EffectiveSortingOrder() const;
    [[nodiscard]] bool SortsOnItsOwn() const { return isRootCanvas() || overrideSorting; }

    // Fits a root canvas to the screen (size, scale, position); nested canvases are left alone.
    void FitToScreen();
    // Fits a root canvas when the screen, its scaler or its own placement asks for another fit; true when
    // it did.
    bool FitIfChanged();
    // A root canvas whose layout the next refresh must run (a rect it lays out was set by hand).
    void MarkLayout() { layoutMarked_ = true; }
    [[nodiscard]] bool TakeLayoutMark() { return std::exchange(layoutMarked_, false); }

    // Enabled canvases in the order they were enabled.
    [[nodiscard]] static const std::vector<Canvas*>& All();
    [[nodiscard]] std::uint64_t EnableSequence() const { return sequence_; }

  private:
    float scale_ = 1.0f;
    bool layoutMarked_ = false;
    std::uint64_t sequence_ = 0;
};

}  // namespace zeph::engine
