#pragma once
// The haptics package the game's vibration controller plays through: initialise, play a kind, release.
// On this machine it is a stand-in chosen by the setting "haptics.backend": "sdl" rumbles the first game
// controller or joystick SDL finds (a phone build puts the device's own haptics here), "recording"
// touches no device. Both keep a record of every pattern asked for, which tests and headless runs read.
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

namespace zeph::platform {

// The kinds of pattern, with the values the game stores and passes around.
enum class HapticType : int {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
};

[[nodiscard]] const char* HapticTypeName(HapticType type);

// One pattern that was asked for.
struct HapticRecord {
    HapticType type = HapticType::LightImpact;
    std::int64_t frame = 0;  // engine frame count when it was asked for
    bool rumbled = false;    // a device took it
};

// The strength and length of one rumble pulse of a kind (SDL's two motors, 0..1).
struct RumblePulse {
    float lowMotor = 0;
    float highMotor = 0;
    std::uint32_t milliseconds = 0;
};

class Haptics {
  public:
    // Reads "haptics.backend" ("sdl", else the recording backend; unset reads as "recording" so that
    // tests never reach for a device). Calling it again releases first. The record starts empty.
    static void Init();
    // Lets the device go; the record stays readable until the next Init.
    static void Release();
    [[nodiscard]] static bool IsInitialized();
    // "sdl" or "recording": the backend in use.
    [[nodiscard]] static std::string Backend();
    // True when the SDL backend holds a device that can rumble.
    [[nodiscard]] static bool HasDevice();

    // Plays one pattern. Before Init it logs one line and starts the recording backend.
    static void Play(HapticType type);

    [[nodiscard]] static RumblePulse PulseOf(HapticType type);

    [[nodiscard]] static const std::vector<HapticRecord>& Recorded();
    static void ClearRecorded();
};

}  // namespace zeph::platform
