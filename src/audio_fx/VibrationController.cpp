/*
 * Gates each haptic pattern behind two switches and stores its own one in the preferences. Single,
 * delayed and sustained impacts all end in Haptic, so a switch turned off midway silences the rest
 * of a running series.
 */
#include "audio_fx/VibrationController.h"

#include "audio_fx/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"

#include <charconv>

namespace zeph::QelNative::Vibrations {

void VibrationController::RegisterMethods(engine::MethodTable<VibrationController>& t) {
    // DelayImpact calls by this name, so the two strings must match.
    t.Add("Impact", &VibrationController::Impact);
}

// "iPhone10,3" gives 10 and true, "iPhone8,1" gives 8 and false. An iPhone text without a plain
// number counts as generation 0, thus false; a text naming neither device gives true.
bool VibrationController::DefaultVibrateFor(std::string_view model) {
    if (model.find("iPad") != std::string_view::npos) return false;
    if (model.find("iPhone") == std::string_view::npos) return true;
    // "iPhone10,3": the generation before the comma; older than 9 has no taptic engine worth using.
    std::string first(model.substr(0, model.find(',')));
    for (auto at = first.find("iPhone"); at != std::string::npos; at = first.find("iPhone"))
        first.erase(at, 6);
    int generation = 0;
    const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), generation);
    if (error != std::errc() || end != first.data() + first.size()) generation = 0;
    return generation >= 9;
}

void VibrationController::Awake() {
    platform::Haptics::Init();
    // Only a missing key gets the default, so a stored choice outlives restarts.
    if (!engine::Prefs::HasKey(kVibrateKey))
        engine::Prefs::SetInt(kVibrateKey, DefaultVibrateFor(engine::Platform::DeviceModel()) ? 1 : 0);
    canVibrate = engine::Prefs::GetInt(kVibrateKey, 1) == 1;
}

void VibrationController::OnDestroy() {
    platform::Haptics::Release();
}

void VibrationController::Haptic(HapticType type) {
    if (!canVibrate || !AudioManager::Instance().canPlayerShake) return;
    platform::Haptics::Play(type);
}

void VibrationController::Impact() {
    Haptic(HapticType::LightImpact);
}

void VibrationController::DelayImpact(float delay) {
    Invoke("Impact", delay);
}

void VibrationController::ImpactSustain(float interval, float duration, float delay) {
    if (interval <= 0 && duration > 0) {
        engine::log::Warn("VibrationController: ImpactSustain with interval {} would never end; no impacts",
                          interval);
        return;
    }
    StartCoroutine(SustainRoutine(interval, duration, delay));
}

// The first impact comes one interval after the delay. With interval 0.1 and duration 0.25 the
// remainder falls to 0.15, 0.05 and -0.05, giving three impacts.
engine::Routine VibrationController::SustainRoutine(float interval, float duration, float delay) {
    co_await engine::WaitSeconds{delay};
    while (duration > 0) {
        co_await engine::WaitSeconds{interval};
        Impact();
        duration -= interval;
    }
}

void VibrationController::SetVibrate(bool on) {
    canVibrate = on;
    engine::Prefs::SetInt(kVibrateKey, on ? 1 : 0);
}

}  // namespace zeph::QelNative::Vibrations
