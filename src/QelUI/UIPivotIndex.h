#pragma once
// Sets a rect transform's pivot from a list by index (UIPositionIndex does it for local positions).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace zeph {

class UIPivotIndex : public engine::ComponentT<UIPivotIndex> {
  public:
    std::vector<engine::Vec2> pivots;
    engine::Handle<engine::RectTransform> _rect;
    int _index = 0;

    void Awake() override { (void)rect(); }
    [[nodiscard]] engine::RectTransform* rect();
    [[nodiscard]] int index() const { return _index; }
    void SetIndex(int value);
    void UpdateFromIndex(int value);
    [[nodiscard]] engine::Vec2 GetPivot(int index) const;
};

}  // namespace zeph
