#pragma once
// What a particle system does, as one struct with usable defaults: timing, the start values of each
// particle, emission, the emitter shape and the changes over a particle's life. Game code and templates
// fill one in; a ParticleSystem reads it live, so changes take effect on its next step.

#include "engine/particles/ColorGradient.h"
#include "engine/particles/MinMaxCurve.h"
#include "engine/tween/AnimationCurve.h"

#include <vector>

namespace zeph::engine {

enum class ParticleSimulationSpace { Local, World };

// What happens once the system has stopped and its last particle has died.
enum class ParticleStopAction {
    None,
    Disable,   // the object is deactivated
    Destroy,   // the object is destroyed
    Callback,  // "OnParticleSystemStopped" is sent to the object's components
};

// The emitter's shape, in the object's local space. Directions are in the x/y plane; "up" is +y.
enum class ParticleShapeType {
    Point,   // from the centre, straight up
    Edge,    // from a segment along x of half-length `radius`, straight up
    Circle,  // from inside a circle of `radius`, outwards, over `arc` degrees counter-clockwise from +x
    Cone,    // from a base segment of half-width `radius`, up, spreading by up to `angle` degrees at its ends
};

struct ParticleShape {
    ParticleShapeType type = ParticleShapeType::Cone;
    float radius = 1.0f;
    float arc = 360.0f;
    float angle = 25.0f;
};

// `count` particles at `time` seconds into each cycle, repeated `cycles` times `interval` seconds apart.
// cycles 0 repeats for as long as the cycle lasts.
struct ParticleBurst {
    float time = 0.0f;
    int count = 30;
    int cycles = 1;
    float interval = 0.01f;
};

struct ParticleSettings {
    float duration = 5.0f;  // one cycle of emission, in seconds (at least kMinDuration)
    bool loop = true;
    float startDelay = 0.0f;  // before the first cycle only
    bool playOnAwake = true;  // plays when the component becomes enabled

    MinMaxCurve startLifetime = MinMaxCurve::Constant(5.0f);
    MinMaxCurve startSpeed = MinMaxCurve::Constant(5.0f);
    MinMaxCurve startSize = MinMaxCurve::Constant(1.0f);
    MinMaxCurve startRotation = MinMaxCurve::Constant(0.0f);  // degrees about z
    MinMaxColor startColor;

    int maxParticles = 1000;     // the pool's size (at most kMaxParticlesLimit)
    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;

    float gravityModifier = 0.0f;  // times kGravity, which points down the world's y axis
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    ParticleShape shape;

    struct ColorOverLifetime {
        bool enabled = false;
        ColorGradient gradient;  // multiplies the start colour
    } colorOverLifetime;

    struct SizeOverLifetime {
        bool enabled = false;
        AnimationCurve curve;  // over 0..1 of the particle's life; multiplies the start size
    } sizeOverLifetime;

    ParticleStopAction stopAction = ParticleStopAction::None;

    static constexpr float kMinDuration = 0.05f;
    static constexpr int kMaxParticlesLimit = 100000;
    static constexpr float kGravity = 9.81f;
};

}  // namespace zeph::engine
