#pragma once
// Sets a rect transform's pivot (UIPivotIndex) or a transform's local position (UIPositionIndex) from a
// list by index.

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

class UIPositionIndex : public engine::ComponentT<UIPositionIndex> {
  public:
    std::vector<engine::Vec3> postions;
    bool afterCreate = false;
    engine::Handle<engine::Transform> targetTransform;
    int _index = 0;

    void Awake() override;
    [[nodiscard]] int index() const { return _index; }
    void SetIndex(int value);
    // Moves only once the creation step has run.
    void UpdateFromIndex(int value);
};

}  // namespace zeph
