#pragma once
// BhvSineGroup: one wave over a row of children, each intervalTime seconds of phase after the one
// before it. At its start every direct child gets a BhvSine (added when missing) set from the group.

#include "QelBehaviour/BhvSine.h"

namespace zeph {

class BhvSineGroup : public engine::ComponentT<BhvSineGroup> {
  public:
    float period = 4.0f;
    float periodOffset = 0.0f;
    // Seconds of phase added per child.
    float intervalTime = 0.0f;
    float magnitude = 1.0f;
    SineBase::Wave wave = SineBase::Wave::sine;
    BhvSine::Movement movement = BhvSine::Movement::vertical;

    void Start() override { Init(); }

    void Init();
    // The child's BhvSine, added when it has none.
    static BhvSine* GetBhvSine(engine::Transform* item);
};

}  // namespace zeph
