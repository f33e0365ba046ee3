#pragma once
// Switch widgets: turn an index into which children of a parent are on (exactly one, the first n, or all
// but the first n). UISwitchChild applies a fixed action to each child; UISwitchBase leaves on and off to
// a subclass. Screens, balls and the editor write their index; it is clamped, never rejected, and
// re-applied even when unchanged.

#include "QelUI/IUIIndex.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zeph {

// Shared by both switchers: the selection rule and the walk over the parent's children.
struct SwitchRule {
    enum class MODE { SELECT_ONE = 0, DISPLAY_COUNT = 1, HIDE_COUNT = 2 };

    [[nodiscard]] static bool IsOn(MODE mode, int position, int value);
    // Largest index accepted for `childCount` children.
    [[nodiscard]] static int Clamp(MODE mode, int value, int childCount);
    [[nodiscard]] static engine::Transform* ChildAt(const engine::Transform* parent, int position,
                                                    bool reverse);
};

class UISwitchChild : public engine::ComponentT<UISwitchChild>, public IUIIndex {
  public:
    using MODE = SwitchRule::MODE;
    enum class ACTION { OBJECT_ACTIVE = 0, FRAME_INDEX = 1, COLOR_INDEX = 2, SCALE_ZERO = 3 };

    engine::Handle<engine::Transform> parent;
    MODE mode = MODE::SELECT_ONE;
    ACTION action = ACTION::OBJECT_ACTIVE;
    int _index = 0;
    bool isReverse = false;

    void Awake() override;

    [[nodiscard]] int index() const override { return _index; }
    void SetIndex(int value) override;
    void SetIndex(bool value) { SetIndex(value ? 1 : 0); }
    // Applies without clamping and without storing.
    void UpdateFromIndex(int value);
    [[nodiscard]] engine::Vec3 GetChildPosition(int index) const;
    [[nodiscard]] engine::GameObject* GetCurrentChild() const;
    [[nodiscard]] engine::Transform* GetActiveChild() const;
    // The parent's child count (a count, not the largest index).
    [[nodiscard]] int GetMaxIndex() const;

  private:
    void Apply(engine::Transform* child, bool isOn) const;
    [[nodiscard]] engine::Transform* Parent() const;
};

}  // namespace zeph
