/*
 * Turns a table of short effect descriptions into object templates that pools can build by path.
 * Register walks the table, and RegisterLook expands each row into full particle settings and
 * stores a builder that holds its own copy of them. Nothing is created at registration: objects,
 * renderers and the sprite lookup come only when a builder runs. A new effect therefore needs a
 * table row, and its name prefix decides the path it is registered under.
 */
#include "audio_fx/EffectTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/particles/ParticleTemplates.h"
#include "engine/scene/AtlasCache.h"
#include "engine/scene/ParticleRenderer.h"

#include <memory>
#include <string>

namespace zeph {
namespace {

using engine::ParticleColor;
using engine::ParticleSettings;
using engine::ParticleShapeType;

// What tells one effect from another; the rest (fade and shrink over life) is common.
struct Look {
    // A view, not a copy: the text must outlive the static table, which string literals do.
    std::string_view name;
    ParticleColor colorA;
    ParticleColor colorB;
    // Each row of the table sets either `burst` or `rate` and leaves the other at 0, though
    // SettingsOf would accept both together.
    int burst = 0;   // particles at once at the start
    float rate = 0;  // particles per second over `duration`
    float duration = 0.5f;
    float speedMin = 1, speedMax = 3;
    float lifeMin = 0.4f, lifeMax = 0.8f;
    float sizeMin = 0.1f, sizeMax = 0.2f;
    float gravity = 0;
    ParticleShapeType shape = ParticleShapeType::Circle;
    float radius = 0.2f;
    bool loop = false;
};

// Over the balls' pictures (orders 1 to 4), so that a burst on the board is seen in front of them.
constexpr int kSortingOrder = 10;

constexpr ParticleColor kRed{0.95f, 0.25f, 0.25f, 1};
constexpr ParticleColor kViolet{0.66f, 0.36f, 0.95f, 1};
constexpr ParticleColor kGreen{0.30f, 0.85f, 0.36f, 1};
constexpr ParticleColor kBlue{0.25f, 0.56f, 1.00f, 1};
constexpr ParticleColor kYellow{1.00f, 0.86f, 0.20f, 1};
constexpr ParticleColor kOrange{1.00f, 0.55f, 0.15f, 1};
constexpr ParticleColor kWhite{1, 1, 1, 1};
constexpr ParticleColor kIce{0.70f, 0.92f, 1.00f, 1};
constexpr ParticleColor kCyan{0.30f, 0.95f, 1.00f, 1};
constexpr ParticleColor kMagenta{1.00f, 0.35f, 0.85f, 1};
constexpr ParticleColor kCloud{0.85f, 0.88f, 0.92f, 1};
constexpr ParticleColor kGold{1.00f, 0.80f, 0.35f, 1};

// The ball colours differ only in tint. Both ends of the colour range are the same, so every piece
// of a burst has exactly the ball's colour.
Look Debris(std::string_view name, ParticleColor c) {
    return {.name = name,
            .colorA = c,
            .colorB = c,
            .burst = 14,
            .speedMin = 2,
            .speedMax = 5,
            .lifeMin = 0.4f,
            .lifeMax = 0.8f,
            .sizeMin = 0.12f,
            .sizeMax = 0.25f,
            .gravity = 1.0f};
}

// Built on the first call and shared afterwards. The array size must follow the rows: one row too
// many does not compile, while one too few leaves a last entry with an empty name that would be
// registered as well. Designated initialisers must keep the order of the fields in Look.
const std::array<Look, 18>& Looks() {
    static const std::array<Look, 18> looks{{
        {.name = "sfx_arrow_bomb",
         .colorA = kOrange,
         .colorB = kYellow,
         .burst = 24,
         .speedMin = 3,
         .speedMax = 7,
         .lifeMin = 0.3f,
         .lifeMax = 0.6f,
         .sizeMin = 0.2f,
         .sizeMax = 0.4f},
        {.name = "sfx_arrow_line",
         .colorA = kCyan,
         .colorB = kWhite,
         .rate = 60,
         .duration = 1.0f,
         .speedMin = 0.2f,
         .speedMax = 0.5f,
         .lifeMin = 0.3f,
         .lifeMax = 0.5f,
         .sizeMin = 0.15f,
         .sizeMax = 0.3f,
         .shape = ParticleShapeType::Point},
        Debris("sfx_red_debris", kRed),
        Debris("sfx_violet_debris", kViolet),
        Debris("sfx_green_debris", kGreen),
        Debris("sfx_blue_debris", kBlue),
        Debris("sfx_yellow_debris", kYellow),
        {.name = "EffectLaser",
         .colorA = kRed,
         .colorB = kWhite,
         .rate = 80,
         .duration = 0.6f,
         .speedMin = 8,
         .speedMax = 12,
         .lifeMin = 0.3f,
         .lifeMax = 0.5f,
         .sizeMin = 0.15f,
         .sizeMax = 0.3f,
         .shape = ParticleShapeType::Edge,
         .radius = 0.3f},
        {.name = "EffectColour",
         .colorA = kMagenta,
         .colorB = kCyan,
         .burst = 30,
         .speedMin = 2,
         .speedMax = 4},
        {.name = "EffectFlash",
         .colorA = kWhite,
         .colorB = kYellow,
         .burst = 40,
         .speedMin = 0.5f,
         .speedMax = 1.5f,
         .lifeMin = 0.3f,
         .lifeMax = 0.5f,
         .sizeMin = 0.2f,
         .sizeMax = 0.35f,
         .shape = ParticleShapeType::Edge,
         .radius = 6},
        {.name = "EffectArrows",
         .colorA = kCyan,
         .colorB = kBlue,
         .burst = 16,
         .speedMin = 3,
         .speedMax = 6,
         .shape = ParticleShapeType::Cone},
        {.name = "EffectIce", .colorA = kIce, .colorB = kWhite, .burst = 18, .speedMin = 1, .speedMax = 3},
        {.name = "EffectColourful",
         .colorA = kMagenta,
         .colorB = kYellow,
         .burst = 36,
         .speedMin = 2,
         .speedMax = 5,
         .sizeMin = 0.15f,
         .sizeMax = 0.3f},
        {.name = "EffectBoom",
         .colorA = kOrange,
         .colorB = kRed,
         .burst = 48,
         .speedMin = 4,
         .speedMax = 9,
         .lifeMin = 0.4f,
         .lifeMax = 0.9f,
         .sizeMin = 0.25f,
         .sizeMax = 0.5f,
         .gravity = 0.3f},
        {.name = "EffectPropBtn",
         .colorA = kGold,
         .colorB = kWhite,
         .rate = 12,
         .duration = 1.0f,
         .speedMin = 0.3f,
         .speedMax = 0.8f,
         .lifeMin = 0.6f,
         .lifeMax = 1.0f,
         .radius = 0.5f,
         .loop = true},
        {.name = "EffectBallRemove",
         .colorA = kWhite,
         .colorB = kIce,
         .burst = 16,
         .speedMin = 1.5f,
         .speedMax = 3.5f},
        {.name = "EffectBallCloud",
         .colorA = kCloud,
         .colorB = kWhite,
         .burst = 20,
         .speedMin = 0.5f,
         .speedMax = 1.5f,
         .lifeMin = 0.6f,
         .lifeMax = 1.0f,
         .sizeMin = 0.3f,
         .sizeMax = 0.6f},
        {.name = "EffectFallBall",
         .colorA = kGold,
         .colorB = kYellow,
         .burst = 10,
         .speedMin = 1,
         .speedMax = 2.5f},
    }};
    return looks;
}

// Expands one row into engine settings. Ranges given as Between let particles of one burst differ
// in life, speed, size, angle and tint; the fade and shrink below are the same for all effects.
ParticleSettings SettingsOf(const Look& look) {
    ParticleSettings s;
    s.duration = look.duration;
    s.loop = look.loop;
    s.playOnAwake = true;
    s.startLifetime = engine::MinMaxCurve::Between(look.lifeMin, look.lifeMax);
    s.startSpeed = engine::MinMaxCurve::Between(look.speedMin, look.speedMax);
    s.startSize = engine::MinMaxCurve::Between(look.sizeMin, look.sizeMax);
    s.startRotation = engine::MinMaxCurve::Between(0, 360);
    s.startColor = engine::MinMaxColor::Between(look.colorA, look.colorB);
    s.rateOverTime = look.rate;
    // A row with no burst gets no entry at all. With a single cycle there is no repeat for the
    // interval to space out.
    if (look.burst > 0) s.bursts.push_back({.time = 0, .count = look.burst, .cycles = 1, .interval = 0.01f});
    // Room for all that one pass can emit, plus 16 spare: EffectBoom gets 48 + 0 + 16 = 64, and
    // sfx_arrow_line gets 0 + 60 * 1.0 + 16 = 76. Raising a row's burst, rate or duration raises
    // the limit with it.
    s.maxParticles = look.burst + static_cast<int>(look.rate * look.duration) + 16;
    s.gravityModifier = look.gravity;
    s.shape.type = look.shape;
    s.shape.radius = look.radius;
    s.colorOverLifetime.enabled = true;
    // White at both ends leaves the start colour untouched, so only the alpha keys change the
    // look: nearly opaque until 0.6 of the life, then down to 0. For a particle living 0.5 s the
    // fade-out starts at 0.3 s.
    s.colorOverLifetime.gradient.colorKeys = {{0, 1, 1, 1}, {1, 1, 1, 1}};
    s.colorOverLifetime.gradient.alphaKeys = {{0, 1}, {0.6f, 0.9f}, {1, 0}};
    s.sizeOverLifetime.enabled = true;
    // Both tangents equal the slope between the keys, (0.3 - 1) / 1 = -0.7, which makes the curve
    // a straight line. A particle born at size 0.4 is at 0.26 halfway through its life and at 0.12
    // when it ends.
    s.sizeOverLifetime.curve = engine::AnimationCurve({{0, 1, -0.7f, -0.7f}, {1, 0.3f, -0.7f, -0.7f}});
    return s;
}

void RegisterLook(std::string path, const Look& look) {
    const ParticleSettings settings = SettingsOf(look);
    const std::string name(look.name);
    // The builder is kept and run after this call has returned, so it captures the settings and
    // the name by value; references to these locals would dangle.
    engine::Templates::Register(std::move(path), [settings, name](engine::Transform* parent) {
        engine::GameObject* go = engine::ParticleTemplates::Create(name, settings, parent);
        auto* renderer = go->AddComponent<engine::ParticleRenderer>();
        renderer->sortingOrder = kSortingOrder;
        // Looked up when built, so a missing atlas costs one log line and leaves plain quads.
        renderer->sprite = engine::AtlasCache::GetSprite("art/ui", "particle_dot");
        // The laser's effect is waited for by its animation: one pass of the laser's 0.75 s.
        if (name == "EffectLaser") {
            // Made inside the builder, so each object built gets a controller of its own. The 0.75
            // s is not the end of the particles: emission lasts 0.6 s and a particle lives up to
            // 0.5 s, so the last may fade at about 1.1 s.
            auto controller = std::make_shared<engine::AnimatorController>();
            engine::AnimatorState play;
            play.name = "laser";
            play.length = 0.75f;
            controller->states.push_back(play);
            // Added switched off, so code that waits for this animation has to enable the animator
            // first.
            go->AddComponent<engine::Animator>(controller)->SetEnabled(false);
        }
        return go;
    });
}

}  // namespace

void EffectTemplates::Register() {
    for (const Look& look : Looks()) {
        // "sfx_arrow_bomb" is registered as "sfx/sfx_arrow_bomb", while "EffectLaser" keeps its
        // bare name. The folder must stay equal to EffectManager::kTemplateFolder, and the object
        // itself is named without it.
        const bool managerEffect = look.name.starts_with("sfx_");
        RegisterLook(managerEffect ? "sfx/" + std::string(look.name) : std::string(look.name), look);
    }
}

}  // namespace zeph
