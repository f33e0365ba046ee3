#pragma once
// VibrationController: the game's one way to the device's haptics. Every pattern passes two switches, its
// own vibrate setting ("_ctrl_vibrate", first set from the device model) and the sound player's vibration
// switch; the balls tap it when they break or score. Plays through the platform haptics package.

#include "QelUtils/SingletonComponent.h"
#include "engine/core/Component.h"
#include "platform/haptics/Haptics.h"

#include <string>
#include <string_view>

namespace zeph::QelNative::Vibrations {

using HapticType = zeph::platform::HapticType;

class VibrationController : public SingletonComponent<VibrationController> {
  public:
    static constexpr std::string_view kVibrateKey = "_ctrl_vibrate";

    VibrationController() = default;
    VibrationController(const VibrationController&) = delete;

    static void RegisterMethods(engine::MethodTable<VibrationController>& t);

    void Awake() override;
    void OnDestroy() override;

    // Plays the pattern when both switches are on.
    void Haptic(HapticType type);
    // A light impact under the same gate.
    void Impact();
    // Impact after `delay` seconds of game time (a delayed call by name).
    void DelayImpact(float delay);
    // After `delay`, an impact every `interval` seconds while the remaining `duration` is above 0. An
    // interval of 0 or less with a positive duration would never end: it gives none and a warning.
    void ImpactSustain(float interval, float duration, float delay);
    // Sets the vibrate setting and stores it as 1 or 0.
    void SetVibrate(bool on);
    void Init() {}

    // The first-run default of the vibrate setting for a device model text.
    [[nodiscard]] static bool DefaultVibrateFor(std::string_view deviceModel);

    bool canVibrate = true;

  private:
    engine::Routine SustainRoutine(float interval, float duration, float delay);
};

}  // namespace zeph::QelNative::Vibrations
