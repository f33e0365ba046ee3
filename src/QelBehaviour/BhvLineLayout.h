#pragma once
// BhvLineLayout: shows the first `count` children and lines them up along `direction`, gridSize apart,
// with the child at the pivot's share of the row on the layout itself.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zeph {

class BhvLineLayout : public engine::ComponentT<BhvLineLayout> {
  public:
    float gridSize = 1.0f;
    engine::Vec3 direction{1, 0, 0};
    // 0: the row starts on the layout; 0.5: it is centred on it.
    float pivot = 0.5f;

    [[nodiscard]] int count() const { return _count; }
    // Clamped to [0, child count]; lays out at once.
    void count(int value);
    void UpdateLayout();

    // The row's anchor, in cells from its first child. An odd row takes floor(pivot x count); an even
    // row takes pivot x (count - 1), which centres it at the default pivot as the odd rule does.
    [[nodiscard]] static float AnchorOffset(float pivot, int count);

  private:
    int _count = 0;
};

}  // namespace zeph
