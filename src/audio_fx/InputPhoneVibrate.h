#pragma once
// InputPhoneVibrate: watches the accelerometer and raises OnPhoneVibrate on a sharp sideways jolt of the
// device; templates attach what the jolt does.

#include "engine/core/Component.h"

#include <functional>

namespace zeph::QelNative::Vibrations {

// Raises OnPhoneVibrate when the accelerometer's x value rises by more than `distance` in one frame.
class InputPhoneVibrate : public engine::ComponentT<InputPhoneVibrate> {
  public:
    void Update() override;

    float lastAccelX = 0;
    float accelX = 0;
    float accelDelta = 0;
    float distance = 1;
    std::function<void()> OnPhoneVibrate;
};

}  // namespace zeph::QelNative::Vibrations
