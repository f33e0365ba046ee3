#pragma once
// SineBase: the base of every behaviour driven by a periodic wave. It keeps a phase, turns it into a
// value with one of five wave shapes, a period and an amplitude, and hands that value to its subclass
// each frame (never while the game's scaled time stands still).
//
// Start values (phase offset and amplitude share) are drawn from the engine's own uniform source, in a
// fixed order, so a seeded run repeats.

#include "engine/core/Component.h"

namespace zeph {

class SineBase : public engine::ComponentT<SineBase> {
  public:
    enum class Wave { sine = 0, triangle = 1, sawtooth = 2, reverseSawtooth = 3, square = 4 };

    static constexpr float _2pi = 6.28318530717958647692f;
    static constexpr float _pi_2 = 1.57079632679489661923f;
    static constexpr float _3pi_2 = 4.71238898038468985769f;

    Wave wave = Wave::sine;
    // Seconds per cycle; 0 pins the phase at 0.
    float period = 4.0f;
    float periodOffset = 0.0f;
    float periodOffsetRandom = 0.0f;
    float magnitudeRandom = 0.0f;
    float value = 0.0f;
    // The phase in radians, kept in [0, 2π) while it moves forward.
    float i = 0.0f;
    // The effective amplitude: magnitude plus its random share.
    float mag = 0.0f;
    float initialValue = 0.0f;
    float lastKnownValue = 0.0f;

    // Draws the start phase (when period is not 0), then the amplitude, and lets the subclass capture
    // its base state.
    void Init();
    [[nodiscard]] float GetValue() const { return value; }
    // Jumps to a phase given in cycles (0.25 is a quarter cycle) and applies it.
    void setPase(float x);
    void _UpdateFromPhase();
    [[nodiscard]] float WaveFunc(float x) const;

    [[nodiscard]] float magnitude() const { return _magnitude; }
    // Also draws a new random share of the amplitude.
    void magnitude(float m);
    // Stores the amplitude without a draw (for a group that sets its rows before their Init).
    void SetMagnitudeField(float m) { _magnitude = m; }

    void Start() override { Init(); }
    void Update() override;

  protected:
    SineBase() = default;
    SineBase(const SineBase&) = default;

    virtual void AfterInit() {}
    virtual void UpdateFromPhase(float /*value*/) {}

  private:
    float _magnitude = 1.0f;
};

}  // namespace zeph
