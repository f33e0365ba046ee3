/*
 * Checks how JSON text becomes ParticleSettings and how such settings become objects in the scene.
 * Parsing is lenient inside a settings object: unknown or ill-typed fields cost one warning and
 * the rest is still read. Text that holds no object gives no settings at all. A log capture in
 * each parsing test counts the warnings, and the last test takes the same sample through a file, a
 * registered template and a playing system.
 */
#include "ParticleTestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/particles/ParticleSettingsJson.h"
#include "engine/particles/ParticleTemplates.h"
#include "tests/support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <string>

namespace zeph::engine::testing {
namespace {

// Shows the accepted spellings side by side: a plain number, a pair for a random range, a curve
// with keys as arrays or objects, and a colour with or without alpha. Two tests depend on its
// values, so an edit here can affect both.
constexpr const char* kSparks = R"({
    "duration": 2, "loop": false, "startDelay": 0.25, "playOnAwake": false,
    "startLifetime": [0.5, 1.5],
    "startSpeed": 3,
    "startSize": {"curve": [[0, 1], {"time": 1, "value": 3}], "multiplier": 2},
    "startRotation": 45,
    "startColor": {"min": [1, 0, 0], "max": [0, 0, 1, 0.5]},
    "maxParticles": 64, "rateOverTime": 12.5,
    "bursts": [{"time": 0.1, "count": 8, "cycles": 2, "interval": 0.2}],
    "gravityModifier": 0.3, "simulationSpace": "world",
    "shape": {"type": "circle", "radius": 0.5, "arc": 180},
    "colorOverLifetime": {"colors": [{"time": 0, "color": [1, 1, 0]}], "alphas": [{"time": 1, "alpha": 0}]},
    "sizeOverLifetime": {"curve": [[0, 1], [1, 0]], "enabled": false},
    "stopAction": "callback"
})";

TEST(ParticleSettingsJson, ReadsEveryField) {
    log::Capture capture;
    const auto s = ParticleSettingsJson::Parse(kSparks);
    ASSERT_TRUE(s);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(s->duration, 2.0f);
    EXPECT_FALSE(s->loop);
    EXPECT_EQ(s->startDelay, 0.25f);
    EXPECT_FALSE(s->playOnAwake);
    EXPECT_EQ(s->startLifetime.mode, MinMaxCurve::Mode::TwoConstants);
    EXPECT_EQ(s->startLifetime.constantMin, 0.5f);
    EXPECT_EQ(s->startLifetime.constantMax, 1.5f);
    EXPECT_EQ(s->startSpeed.mode, MinMaxCurve::Mode::Constant);
    EXPECT_EQ(s->startSpeed.constant, 3.0f);
    EXPECT_EQ(s->startSize.mode, MinMaxCurve::Mode::Curve);
    // The curve ends at 3 and the multiplier is 2, which makes 6; the maximum below takes in the
    // multiplier too.
    EXPECT_NEAR(s->startSize.Evaluate(1.0f, 0.0f), 6.0f, 1e-5f);
    EXPECT_EQ(s->startSize.Max(), 6.0f);
    EXPECT_EQ(s->startRotation.constant, 45.0f);
    EXPECT_EQ(s->startColor.mode, MinMaxColor::Mode::TwoColors);
    EXPECT_EQ(s->startColor.colorMax, (ParticleColor{0, 0, 1, 0.5f}));
    EXPECT_EQ(s->maxParticles, 64);
    EXPECT_EQ(s->rateOverTime, 12.5f);
    ASSERT_EQ(s->bursts.size(), 1u);
    EXPECT_EQ(s->bursts[0].count, 8);
    EXPECT_EQ(s->bursts[0].cycles, 2);
    EXPECT_EQ(s->bursts[0].interval, 0.2f);
    EXPECT_EQ(s->gravityModifier, 0.3f);
    EXPECT_EQ(s->simulationSpace, ParticleSimulationSpace::World);
    EXPECT_EQ(s->shape.type, ParticleShapeType::Circle);
    EXPECT_EQ(s->shape.arc, 180.0f);
    // The text gives no "enabled" here, so naming the module is enough to turn it on.
    EXPECT_TRUE(s->colorOverLifetime.enabled);
    // One colour key and one alpha key each hold at all times, so the middle is yellow with alpha
    // 0 already.
    EXPECT_EQ(s->colorOverLifetime.gradient.Evaluate(0.5f), (ParticleColor{1, 1, 0, 0}));
    EXPECT_FALSE(s->sizeOverLifetime.enabled);
    // Turned off, yet its keys are still read and kept.
    EXPECT_EQ(s->sizeOverLifetime.curve.Keys().size(), 2u);
    EXPECT_EQ(s->stopAction, ParticleStopAction::Callback);
}

TEST(ParticleSettingsJson, UnknownFieldsAreNamedInOneLine) {
    log::Capture capture;
    const auto s =
        ParticleSettingsJson::Parse(R"({"loop": false, "emitRate": 3, "shape": {"kind": "cone"}})");
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->loop);
    // Both unknown names share one line, and the nested one is given with its path, shape.kind.
    ASSERT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.HasPart("emitRate"));
    EXPECT_TRUE(capture.HasPart("shape.kind"));
}

TEST(ParticleSettingsJson, AValueOfTheWrongKindKeepsItsDefaultWithALine) {
    struct Case {
        const char* json;
        const char* field;
    };
    const ParticleSettings defaults;
    // Each text has one bad field. The number 1e300 is valid JSON but does not fit an int, and a
    // colour needs more than two components.
    for (const Case c :
         {Case{R"({"duration": "long"})", "duration"}, Case{R"({"loop": 1})", "loop"},
          Case{R"({"startSpeed": [1, 2, 3]})", "startSpeed"},
          Case{R"({"stopAction": "explode"})", "stopAction"},
          Case{R"({"maxParticles": 1e300})", "maxParticles"}, Case{R"({"startColor": [1, 0]})", "startColor"},
          Case{R"({"bursts": {"time": 0}})", "bursts"}}) {
        SCOPED_TRACE(c.json);
        log::Capture capture;
        const auto s = ParticleSettingsJson::Parse(c.json);
        ASSERT_TRUE(s);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(capture.HasPart(c.field));
        // The same fields are compared for every case, so a bad value must leave its own field at
        // the default and not disturb the others.
        EXPECT_EQ(s->duration, defaults.duration);
        EXPECT_EQ(s->loop, defaults.loop);
        EXPECT_EQ(s->startSpeed.constant, defaults.startSpeed.constant);
        EXPECT_EQ(s->stopAction, defaults.stopAction);
        EXPECT_EQ(s->bursts.size(), 0u);
    }
}

TEST(ParticleSettingsJson, TextThatHoldsNoSettingsObjectGivesNothing) {
    // Empty text and a cut-off object fail to parse; the array and the number are valid JSON but
    // not objects.
    for (const char* text : {"", "{\"loop\": ", "[1, 2]", "42"}) {
        SCOPED_TRACE(text);
        log::Capture capture;
        EXPECT_FALSE(ParticleSettingsJson::Parse(text));
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    }
    // A new capture starts from zero, so the warning about the missing file is counted apart from
    // those in the loop.
    log::Capture capture;
    EXPECT_FALSE(ParticleSettingsJson::LoadFile("/nonexistent/sparks.json"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

TEST_F(ParticleTest, TemplatesBuildAnObjectWithItsSystem) {
    const zeph::testsupport::TempFolder folder("zeph-sparks");
    const std::string path = (folder / "sparks.json").string();
    { std::ofstream(path) << kSparks; }
    // The braces around the stream close it first, so the text is on disk before it is read back.
    const auto fromFile = ParticleSettingsJson::LoadFile(path);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->rateOverTime, 12.5f);

    ASSERT_TRUE(ParticleTemplates::RegisterJson("sfx_sparks", kSparks));
    // A text that cannot be parsed must be refused at registration and leave no template behind
    // under that name.
    EXPECT_FALSE(ParticleTemplates::RegisterJson("sfx_broken", "{"));
    EXPECT_FALSE(Templates::Has("sfx_broken"));

    GameObject* parent = GameObject::Create("effects");
    GameObject* go = Templates::Instantiate("sfx_sparks", parent->transform());
    ASSERT_TRUE(go);
    EXPECT_EQ(go->Name(), "sfx_sparks");
    EXPECT_EQ(go->transform()->Parent(), parent->transform());
    auto* ps = go->GetComponent<ParticleSystem>();
    ASSERT_TRUE(ps);
    EXPECT_FALSE(ps->IsPlaying()) << "the file turns play on awake off";
    EXPECT_EQ(ps->settings.maxParticles, 64);
    ps->Play();
    // 0.5 s, of which the start delay takes 0.25 s. The burst of eight at 0.1 s of the cycle has
    // fired by then, and no particle has reached the shortest lifetime of 0.5 s.
    StepFrames(30);
    EXPECT_GT(ps->particleCount(), 0);
}

}  // namespace
}  // namespace zeph::engine::testing
