/*
 * Advances a phase by scaled frame time, maps it through the chosen wave shape and multiplies it
 * by the amplitude. Update and setPase both move the phase and then go through _UpdateFromPhase,
 * which stores the value before handing it to the subclass. The amplitude mag stays 0 until Init
 * or magnitude(m) draws it.
 */
#include "QelBehaviour/SineBase.h"

#include "engine/random/Random.h"
#include "engine/time/Time.h"

#include <cmath>

namespace zeph {

float SineBase::WaveFunc(float x) const {
    // fmod keeps the sign of x: a negative phase stays negative, as the wave table expects.
    x = std::fmod(x, _2pi);
    constexpr float pi = 3.14159265358979323846f;
    switch (wave) {
        case Wave::sine:
            return std::sin(x);
        case Wave::triangle:
            // Climbs to 1 at π/2, falls to -1 at 3π/2 and returns to 0; at π the middle branch
            // gives 1 - 2 * (π/2) / π = 0.
            if (x <= _pi_2) return x / _pi_2;
            if (x <= _3pi_2) return 1.0f - 2.0f * (x - _pi_2) / pi;
            return (x - _3pi_2) / _pi_2 - 1.0f;
        case Wave::sawtooth:
            return 2.0f * x / _2pi - 1.0f;
        case Wave::reverseSawtooth:
            return 1.0f - 2.0f * x / _2pi;
        case Wave::square:
            return x < pi ? -1.0f : 1.0f;
    }
    return 0.0f;
}

void SineBase::Init() {
    if (period != 0.0f) {
        const float r1 = engine::Random::Value();
        // The offsets are in seconds like the period: an offset of 1 with a period of 4 starts a
        // quarter cycle in.
        i = _2pi * periodOffset / period + _2pi * r1 * periodOffsetRandom / period;
    } else {
        i = 0.0f;
    }
    const float r2 = engine::Random::Value();
    mag = _magnitude + r2 * magnitudeRandom;
    initialValue = 0.0f;
    AfterInit();
}

void SineBase::Update() {
    const float dt = engine::Time::DeltaTime();
    if (dt == 0.0f) return;
    i = period != 0.0f ? std::fmod(i + _2pi * dt / period, _2pi) : 0.0f;
    _UpdateFromPhase();
}

void SineBase::setPase(float x) {
    i = std::fmod(_2pi * x, _2pi);
    _UpdateFromPhase();
}

void SineBase::_UpdateFromPhase() {
    value = WaveFunc(i) * mag;
    UpdateFromPhase(value);
}

void SineBase::magnitude(float m) {
    _magnitude = m;
    mag = m + engine::Random::Value() * magnitudeRandom;
}

}  // namespace zeph
