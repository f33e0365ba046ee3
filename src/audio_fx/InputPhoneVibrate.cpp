#include "audio_fx/InputPhoneVibrate.h"

#include "engine/input/Input.h"

namespace zeph::QelNative::Vibrations {

void InputPhoneVibrate::Update() {
    const float x = engine::Input::GetAcceleration().x;
    accelDelta = x - lastAccelX;
    lastAccelX = x;
    accelX = x;
    // Only a rise counts: a fall of the same size is the device coming back.
    if (accelDelta > distance && OnPhoneVibrate) OnPhoneVibrate();
}

}  // namespace zeph::QelNative::Vibrations
