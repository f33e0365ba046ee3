/*
 * A click reaches Toggle, which picks the next state and passes it through UpdateState to
 * onToggle.
 */
#pragma once
// A two-state slider switch.

#include "QelUI/UISwitchChild.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>
#include <vector>

namespace zeph {

class UIButtonSlider : public engine::ComponentT<UIButtonSlider> {
  public:
    int state = 0;
    engine::Handle<UISwitchChild> sliderImage;
    // Indexed by state, in the knob's local space; when empty the knob stays in place.
    std::vector<engine::Vec3> localPosArr;
    std::function<void(int)> onToggle;

    void Awake() override;
    void Toggle();
    void UpdateState(int newState);
};

}  // namespace zeph
