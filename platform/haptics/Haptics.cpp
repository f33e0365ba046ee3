#include "platform/haptics/Haptics.h"

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace zeph::platform {
namespace {

struct HapticsState {
    bool initialized = false;
    bool sdl = false;
    bool sdlSubsystem = false;  // we started SDL's game-controller subsystem and must stop it
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr;  // only when the device is not a game controller
    std::vector<HapticRecord> records;
};

HapticsState& State() {
    static HapticsState state;
    return state;
}

// Light taps are short and soft; warnings and failures are long enough to be told apart from a tap.
constexpr std::array<RumblePulse, 7> kPulses{{
    {0.10f, 0.25f, 12},   // Selection
    {0.30f, 0.60f, 40},   // Success
    {0.55f, 0.45f, 70},   // Warning
    {0.85f, 0.40f, 110},  // Failure
    {0.20f, 0.35f, 18},   // LightImpact
    {0.45f, 0.55f, 28},   // MediumImpact
    {0.90f, 0.80f, 40},   // HeavyImpact
}};

std::uint16_t Motor(float level) {
    return static_cast<std::uint16_t>(std::lround(std::clamp(level, 0.0f, 1.0f) * 0xFFFF));
}

void OpenSdlDevice(HapticsState& s) {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            engine::log::Warn("Haptics: SDL's controller subsystem did not start ({}); no rumble",
                              SDL_GetError());
            return;
        }
        s.sdlSubsystem = true;
    }
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count && !s.controller && !s.joystick; ++i) {
        if (SDL_IsGameController(i)) {
            s.controller = SDL_GameControllerOpen(i);
        } else {
            s.joystick = SDL_JoystickOpen(i);
        }
    }
    if (!s.controller && !s.joystick)
        engine::log::Info("Haptics: no controller to rumble; patterns are recorded only");
}

void CloseSdlDevice(HapticsState& s) {
    if (s.controller) SDL_GameControllerClose(s.controller);
    if (s.joystick) SDL_JoystickClose(s.joystick);
    s.controller = nullptr;
    s.joystick = nullptr;
    if (s.sdlSubsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    s.sdlSubsystem = false;
}

bool Rumble(HapticsState& s, const RumblePulse& p) {
    if (s.controller)
        return SDL_GameControllerRumble(s.controller, Motor(p.lowMotor), Motor(p.highMotor),
                                        p.milliseconds) == 0;
    if (s.joystick)
        return SDL_JoystickRumble(s.joystick, Motor(p.lowMotor), Motor(p.highMotor), p.milliseconds) == 0;
    return false;
}

void Start(bool sdl) {
    HapticsState& s = State();
    if (s.initialized) Haptics::Release();
    s.records.clear();
    s.sdl = sdl;
    if (s.sdl) OpenSdlDevice(s);
    s.initialized = true;
}

}  // namespace

const char* HapticTypeName(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return "Selection";
        case HapticType::Success:
            return "Success";
        case HapticType::Warning:
            return "Warning";
        case HapticType::Failure:
            return "Failure";
        case HapticType::LightImpact:
            return "LightImpact";
        case HapticType::MediumImpact:
            return "MediumImpact";
        case HapticType::HeavyImpact:
            return "HeavyImpact";
    }
    return "Unknown";
}

void Haptics::Init() {
    const std::string backend = engine::Settings::GetString("haptics.backend", "recording");
    if (backend != "sdl" && backend != "recording")
        engine::log::Warn("Haptics: unknown backend '{}'; the recording backend is used", backend);
    Start(backend == "sdl");
}

void Haptics::Release() {
    HapticsState& s = State();
    if (!s.initialized) return;
    CloseSdlDevice(s);
    s.sdl = false;
    s.initialized = false;
}

bool Haptics::IsInitialized() {
    return State().initialized;
}

std::string Haptics::Backend() {
    return State().sdl ? "sdl" : "recording";
}

bool Haptics::HasDevice() {
    const HapticsState& s = State();
    return s.controller || s.joystick;
}

void Haptics::Play(HapticType type) {
    HapticsState& s = State();
    if (!s.initialized) {
        engine::log::Warn("Haptics: played before Init; the recording backend is started");
        Start(false);
    }
    const auto index = static_cast<std::size_t>(type);
    if (index >= kPulses.size()) {
        engine::log::Warn("Haptics: unknown pattern {}; nothing played", static_cast<int>(type));
        return;
    }
    HapticRecord record;
    record.type = type;
    record.frame = engine::Time::FrameCount();
    record.rumbled = s.sdl && Rumble(s, kPulses[index]);
    s.records.push_back(record);
}

RumblePulse Haptics::PulseOf(HapticType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kPulses.size() ? kPulses[index] : RumblePulse{};
}

const std::vector<HapticRecord>& Haptics::Recorded() {
    return State().records;
}

void Haptics::ClearRecorded() {
    State().records.clear();
}

}  // namespace zeph::platform
