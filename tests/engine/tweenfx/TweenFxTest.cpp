/*
 * Checks the tween shortcuts for transforms, sprites, text, lines and audio by starting them on
 * fresh objects, stepping a fixed number of frames and comparing what the object then holds with
 * worked-out values. Many tests run from tables whose lambdas build the object and start the
 * tween; where such a lambda returns another one, that one reads the animated property, so a
 * single test body serves unrelated types. Frame counts carry the timing: at 60 frames a second,
 * 30 frames are the midpoint of a one-second tween, and final values are compared only after
 * frames beyond the duration. Several case loops shut the player loop down at the end of each
 * pass, before the next object is made.
 */
#include "engine/tweenfx/TweenFx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "TweenFxTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"

namespace zeph::engine::test {
namespace {

using namespace TweenFx;

// The parent is given at creation and the position is set afterwards in world space, so the object
// lands on the given point whatever its parent is. Under OffsetParent, world x = 1 becomes local x
// = (1 - 10) / 2 = -4.5.
GameObject* Placed(Vec3 position, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create("tweened", parent);
    go->transform()->SetPosition(position);
    return go;
}

// A parent away from the origin, scaled and turned, so world and local values differ.
Transform* OffsetParent() {
    // Offset and scale together make a mix-up of spaces visible: local (1, 1, 0) under this parent
    // lies at world (10 + 2, -4 + 2, 0) = (12, -2, 0).
    GameObject* p = GameObject::Create("parent");
    p->transform()->SetPosition({10.0f, -4.0f, 0.0f});
    p->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    return p->transform();
}

// ---- each shortcut from start to end with the default ease ---------------------------------------------

std::vector<ShortcutCase> ShortcutCases() {
    // Each row holds a name, the value at the start, the value at the end, and a lambda that
    // starts a one-second tween and returns a reader for the property. Slots of Values that a
    // property does not need stay 0 in both the row and the reader.
    return {
        {"DOMove",
         {1, 2, 3, 0},
         {4, -2, 5, 0},
         [] {
             Transform* t = Placed({1, 2, 3}, OffsetParent())->transform();
             DOMove(t, {4, -2, 5}, 1.0f);
             return [t] { return Of(t->Position()); };
         }},
        {"DOMoveX",
         {1, 5, 0, 0},
         {-3, 5, 0, 0},
         [] {
             // The start has y = 5 and the expected end keeps it, so a single-axis move that also
             // wrote the other axes would fail.
             Transform* t = Placed({1, 5, 0}, OffsetParent())->transform();
             DOMoveX(t, -3.0f, 1.0f);
             return [t] { return Of(t->Position()); };
         }},
        {"DOMoveY",
         {1, 5, 0, 0},
         {1, 9, 0, 0},
         [] {
             Transform* t = Placed({1, 5, 0}, OffsetParent())->transform();
             DOMoveY(t, 9.0f, 1.0f);
             return [t] { return Of(t->Position()); };
         }},
        {"DOLocalMove",
         {1, 1, 0, 0},
         {3, -1, 2, 0},
         [] {
             // The position is set and read in local space. If the tween wrote world positions
             // instead, the target (3, -1, 2) would come out as local (-3.5, 1.5, 1) under this
             // parent.
             Transform* t = GameObject::Create("tweened", OffsetParent())->transform();
             t->SetLocalPosition({1, 1, 0});
             DOLocalMove(t, {3, -1, 2}, 1.0f);
             return [t] { return Of(t->LocalPosition()); };
         }},
        {"DOLocalMoveX",
         {1, 1, 0, 0},
         {5, 1, 0, 0},
         [] {
             Transform* t = GameObject::Create("tweened", OffsetParent())->transform();
             t->SetLocalPosition({1, 1, 0});
             DOLocalMoveX(t, 5.0f, 1.0f);
             return [t] { return Of(t->LocalPosition()); };
         }},
        {"DOLocalMoveY",
         {1, 1, 0, 0},
         {1, -6, 0, 0},
         [] {
             Transform* t = GameObject::Create("tweened", OffsetParent())->transform();
             t->SetLocalPosition({1, 1, 0});
             DOLocalMoveY(t, -6.0f, 1.0f);
             return [t] { return Of(t->LocalPosition()); };
         }},
        {"DOScale",
         {1, 1, 1, 0},
         {2, 3, 0.5f, 0},
         [] {
             Transform* t = Placed({})->transform();
             DOScale(t, Vec3{2, 3, 0.5f}, 1.0f);
             return [t] { return Of(t->LocalScale()); };
         }},
        {"DOScale uniform",
         {1, 2, 1, 0},
         {2, 2, 2, 0},
         [] {
             Transform* t = Placed({})->transform();
             // The uneven start shows that a single number is applied to all three axes: x and z
             // grow from 1 to 2 while y, already at 2, stays there.
             t->SetLocalScale({1, 2, 1});
             DOScale(t, 2.0f, 1.0f);
             return [t] { return Of(t->LocalScale()); };
         }},
        {"DORotate under a turned parent",
         {0, 0, 10, 0},
         {0, 0, 100, 0},
         [] {
             Transform* parent = OffsetParent();
             // With the parent at 30 degrees, world 10 is local -20 and the target world 100 is
             // local 80. Writing 100 as a local angle would read back as world 130, so the case
             // tells the two spaces apart.
             parent->SetLocalEulerAngles({0, 0, 30});
             Transform* t = GameObject::Create("tweened", parent)->transform();
             t->SetEulerAngles({0, 0, 10});
             DORotate(t, {0, 0, 100}, 1.0f);
             return [t] { return Of(t->EulerAngles()); };
         }},
        {"DOLocalRotate",
         {0, 0, 20, 0},
         {0, 0, 80, 0},
         [] {
             Transform* t = Placed({})->transform();
             t->SetLocalEulerAngles({0, 0, 20});
             DOLocalRotate(t, {0, 0, 80}, 1.0f);
             return [t] { return Of(t->LocalEulerAngles()); };
         }},
        {"SpriteRenderer DOFade",
         {1, 0, 0, 0},
         {0.2f, 0, 0, 0},
         [] {
             auto* s = Placed({})->AddComponent<SpriteRenderer>();
             DOFade(s, 0.2f, 1.0f);
             return [s] { return Values{s->colour.a, 0, 0, 0}; };
         }},
        {"SpriteRenderer DOColor",
         {1, 1, 1, 1},
         {0.2f, 0.4f, 0.6f, 0.8f},
         [] {
             auto* s = Placed({})->AddComponent<SpriteRenderer>();
             DOColor(s, Colour{0.2f, 0.4f, 0.6f, 0.8f}, 1.0f);
             return [s] { return Values{s->colour.r, s->colour.g, s->colour.b, s->colour.a}; };
         }},
        {"TextMesh DOFade",
         {1, 0, 0, 0},
         {0, 0, 0, 0},
         [] {
             auto* m = Placed({})->AddComponent<TextMesh>("hello");
             DOFade(m, 0.0f, 1.0f);
             return [m] { return Values{m->alpha, 0, 0, 0}; };
         }},
        {"TextMesh DOColor",
         {1, 1, 1, 1},
         {1, 0, 0.5f, 0.5f},
         [] {
             auto* m = Placed({})->AddComponent<TextMesh>("hello");
             DOColor(m, Colour{1, 0, 0.5f, 0.5f}, 1.0f);
             return [m] {
                 // The colour is read back through the mesh's settings, alpha included, whereas
                 // the fade case above reads the separate alpha member.
                 const Colour c = m->Settings().colour;
                 return Values{c.r, c.g, c.b, c.a};
             };
         }},
        {"LineRenderer DOColor",
         {1, 0, 1, 1},
         {0, 1, 0, 0},
         [] {
             auto* l = Placed({})->AddComponent<LineRenderer>();
             // The gradient has to hold the same two colours that are passed below as the start
             // pair, because the first expected values (1, 0, 1, 1) are those of red at one end
             // and blue at the other.
             l->style.colour = Gradient::TwoColour(Colour::Red(), Colour::Blue());
             DOColor(l, {Colour::Red(), Colour::Blue()}, {Colour::Green(), Colour::Clear()}, 1.0f);
             // The start colour's red and green, the end colour's blue and alpha.
             return [l] {
                 const auto& k = l->style.colour.keys;
                 // A gradient with any other number of keys yields -1 in all slots. No expected
                 // value is negative, so the case fails instead of indexing a key that is not
                 // there.
                 return k.size() == 2 ? Values{k[0].colour.r, k[0].colour.g, k[1].colour.b, k[1].colour.a}
                                      : Values{-1, -1, -1, -1};
             };
         }},
        {"AudioSourceComponent DOFade",
         {1, 0, 0, 0},
         {0.25f, 0, 0, 0},
         [] {
             auto* a = Placed({})->AddComponent<AudioSourceComponent>();
             DOFade(a, 0.25f, 1.0f);
             return [a] { return Values{a->Source().Volume(), 0, 0, 0}; };
         }},
    };
}

TEST_F(TweenFxFixture, EveryShortcutMovesItsPropertyFromStartToEndWithTheDefaultEase) {
    // The table is built once, but each object and tween is made only when its row's lambda is
    // called, so the cases do not all run at the same time.
    for (const ShortcutCase& c : ShortcutCases()) CheckShortcut(c);
}

// The source here is a plain local variable and not a component on a game object, so its address
// is both the tween's target and the key for killing it.
TEST_F(TweenFxFixture, BareAudioSourceFadesItsVolume) {
    AudioSource source;
    source.SetVolume(0.8f);
    Tween fade = DOFade(&source, 0.0f, 1.0f);
    Frames(30);
    // Starting from 0.8 shows that the fade begins at the current volume. Halfway in time the
    // default ease has covered 0.75 of the way, so about 0.8 * 0.25 = 0.2 is left.
    EXPECT_NEAR(source.Volume(), 0.8f * (1.0f - EaseValue(kDefaultEase, 0.5f)), 2e-3f);
    // The fade is only half done, so it is killed here while the local source still exists;
    // otherwise the tween would outlive its target at the end of the test. The result 1 also shows
    // that the fade was registered under the source's address.
    EXPECT_EQ(Tweens::Kill(&source), 1);
    EXPECT_FALSE(fade.IsActive());
}

// ---- relative and From forms ---------------------------------------------------------------------------

struct FormCase {
    const char* name;
    Values immediate;  // right after the call, before any frame
    Values end;
    // Builds the object, starts the tween and returns the reader. Relative and From have to be
    // applied inside this call, since the immediate value is read straight after it.
    std::function<std::function<Values()>()> make;
};

// A relative row ends at start plus the given value: (1, 2, 0) + (2, 0, -1) = (3, 2, -1). A From
// row swaps the direction: the given value becomes the start and the object's own value the end.
std::vector<FormCase> FormCases() {
    return {
        {"DOMove relative",
         {1, 2, 0, 0},
         {3, 2, -1, 0},
         [] {
             Transform* t = Placed({1, 2, 0})->transform();
             DOMove(t, {2, 0, -1}, 1.0f).SetRelative();
             return [t] { return Of(t->Position()); };
         }},
        {"DOLocalMoveX relative",
         {1, 2, 0, 0},
         {-1, 2, 0, 0},
         [] {
             Transform* t = Placed({1, 2, 0})->transform();
             DOLocalMoveX(t, -2.0f, 1.0f).SetRelative();
             return [t] { return Of(t->LocalPosition()); };
         }},
        {"DOScale relative",
         {1, 1, 1, 0},
         {2, 1.5f, 1, 0},
         [] {
             Transform* t = Placed({})->transform();
             DOScale(t, Vec3{1, 0.5f, 0}, 1.0f).SetRelative();
             return [t] { return Of(t->LocalScale()); };
         }},
        {"DOMove From",
         {5, 5, 5, 0},
         {1, 2, 0, 0},
         [] {
             Transform* t = Placed({1, 2, 0})->transform();
             // From moves the object to the given point at once, so the immediate value is already
             // (5, 5, 5), and the tween then brings it back to (1, 2, 0).
             DOMove(t, {5, 5, 5}, 1.0f).From();
             return [t] { return Of(t->Position()); };
         }},
        {"DOMove From relative",
         {2, 2, 0, 0},
         {1, 2, 0, 0},
         [] {
             Transform* t = Placed({1, 2, 0})->transform();
             // With the relative flag the given value is an offset from the current position: the
             // object jumps to (1, 2, 0) + (1, 0, 0) = (2, 2, 0) and returns to (1, 2, 0).
             DOMove(t, {1, 0, 0}, 1.0f).From(true);
             return [t] { return Of(t->Position()); };
         }},
        {"SpriteRenderer DOFade From",
         {0, 0, 0, 0},
         {1, 0, 0, 0},
         [] {
             auto* s = Placed({})->AddComponent<SpriteRenderer>();
             DOFade(s, 0.0f, 1.0f).From();
             return [s] { return Values{s->colour.a, 0, 0, 0}; };
         }},
    };
}

TEST_F(TweenFxFixture, RelativeAndFromFormsStartAndEndWhereTheyShould) {
    for (const FormCase& c : FormCases()) {
        SCOPED_TRACE(c.name);
        auto read = c.make();
        // This must be read before any frame runs. A relative tween still stands at its old value
        // here, while a From tween has already jumped.
        const Values immediate = read();
        EXPECT_TRUE(NearValues(immediate, c.immediate, 1e-4f)) << "before the first frame";
        Frames(30);
        // The halfway value is eased from the reading taken above and not from the table, so a
        // wrong start shows up in its own check and does not hide what the motion does.
        EXPECT_TRUE(NearValues(read(), Eased(immediate, c.end, 0.5f), 2e-3f)) << "halfway";
        // Together with the 30 frames before, this makes 62, two more than the 60 a one-second
        // tween needs, so rounding in the frame times cannot leave it just short of the end.
        Frames(32);
        EXPECT_TRUE(NearValues(read(), c.end, 1e-4f)) << "at the end";
        // A failed EXPECT does not leave the loop, so this also runs after a failing case and the
        // next one still starts after a shutdown.
        PlayerLoop::Shutdown();
    }
}

// ---- rotate modes --------------------------------------------------------------------------------------

struct RotateCase {
    const char* name;
    // Local Euler angles in degrees, set before the tween starts.
    Vec3 start;
    Vec3 end;
    RotateMode mode;
    // Handed to SetRelative in both cases, so the rows with false also cover an explicit "not
    // relative".
    bool relative;
    Quat atQuarter, atHalf, atEnd;  // t = 0.25, 0.5 and 1 (eased 0.4375, 0.75, 1)
};

// The expected angles are start + travel * eased time. For 350 to 10 the short way is +20, which
// gives 350 + 20 * 0.4375 = 358.75 at the quarter and 350 + 15 = 365, the same as 5, at the half.
std::vector<RotateCase> RotateCases() {
    // Builds a turn about z alone. Rotations are compared by the angle between them, so equal
    // attitudes match however they are written: -90 equals 270, and two full turns equal 0.
    const auto z = [](float degrees) { return Quat::Euler(0, 0, degrees); };
    return {
        // 0 → 270 the short way is 90° back.
        {"Fast takes the short way",
         {0, 0, 0},
         {0, 0, 270},
         RotateMode::Fast,
         false,
         z(-39.375f),
         z(-67.5f),
         z(270)},
        {"Fast crosses zero", {0, 0, 350}, {0, 0, 10}, RotateMode::Fast, false, z(358.75f), z(5), z(10)},
        {"Fast relative goes the whole way",
         {0, 0, 0},
         {0, 0, 270},
         RotateMode::Fast,
         true,
         z(118.125f),
         z(202.5f),
         z(270)},
        {"FastBeyond360 turns twice",
         {0, 0, 0},
         {0, 0, 720},
         RotateMode::FastBeyond360,
         false,
         z(315),
         z(540),
         z(0)},
        // Fast would not move at all here.
        {"FastBeyond360 turns once backwards",
         {0, 0, 10},
         {0, 0, -350},
         RotateMode::FastBeyond360,
         false,
         z(10 - 157.5f),
         z(10 - 270),
         z(10)},
        {"LocalAxisAdd adds to the start",
         {0, 0, 30},
         {0, 0, 90},
         RotateMode::LocalAxisAdd,
         false,
         z(69.375f),
         z(97.5f),
         z(120)},
        {"LocalAxisAdd turns about the object's own axes",
         {0, 0, 90},
         {90, 0, 0},
         RotateMode::LocalAxisAdd,
         false,
         z(90) * Quat::Euler(39.375f, 0, 0),
         z(90) * Quat::Euler(67.5f, 0, 0),
         z(90) * Quat::Euler(90, 0, 0)},
    };
}

TEST_F(TweenFxFixture, RotateModesTurnAsTheySay) {
    for (const RotateCase& c : RotateCases()) {
        SCOPED_TRACE(c.name);
        Transform* t = Placed({})->transform();
        t->SetLocalEulerAngles(c.start);
        DOLocalRotate(t, c.end, 1.0f, c.mode).SetRelative(c.relative);
        // Fifteen frames are a quarter of the second. Two points on the way are needed because the
        // end alone cannot tell the modes apart: 0 to 270 ends in the same attitude whether it
        // went 90 back or 270 forward.
        Frames(15);
        EXPECT_LT(AngleBetween(t->LocalRotation(), c.atQuarter), 0.05f) << "at t=0.25";
        Frames(15);
        EXPECT_LT(AngleBetween(t->LocalRotation(), c.atHalf), 0.05f) << "at t=0.5";
        Frames(32);
        EXPECT_LT(AngleBetween(t->LocalRotation(), c.atEnd), 0.05f) << "at the end";
        PlayerLoop::Shutdown();
    }
}

TEST_F(TweenFxFixture, EndlessFullTurnSpinsSteadily) {
    Transform* t = Placed({})->transform();
    // Linear ease keeps the speed constant, and a restart after a full turn begins in the attitude
    // where the last loop ended, so the spin shows no jump. One loop takes 120 frames, which is 3
    // degrees a frame.
    DOLocalRotate(t, {0, 0, 360}, 2.0f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(kInfiniteLoops, LoopType::Restart)
        .SetId(t);
    // Pairs of total frame count and angle. Frame 150 is 30 frames into the second loop, so it
    // shows 90 again, and frame 300 is 60 frames into the third, so it shows 180.
    const std::vector<std::pair<int, float>> expected = {
        {30, 90}, {60, 180}, {90, 270}, {150, 90}, {300, 180}};
    int frame = 0;
    for (const auto& [at, degrees] : expected) {
        // The table holds frames counted from the start, while Frames takes a number to advance,
        // so the difference from the last checkpoint is passed. The rows must therefore stay in
        // rising order.
        Frames(at - frame);
        frame = at;
        EXPECT_LT(AngleBetween(t->LocalRotation(), Quat::Euler(0, 0, degrees)), 0.05f) << "frame " << at;
    }
    // An endless tween never completes by itself, so it is ended by hand. The transform is both
    // its target and its id, yet the tween is counted once.
    EXPECT_EQ(Tweens::Kill(t), 1);
}

// ---- punches and shakes --------------------------------------------------------------------------------

struct PunchCase {
    const char* name;
    Vec3 punch;
    std::function<Tween(Transform*, Vec3)> start;
    // How far the object is from its start: a distance, or degrees for rotations, signed along the punch.
    std::function<float(Transform*, Vec3 punch)> along;
    // Uses much tighter limits than the checks on the swing, because the object has to come back
    // to its start and not merely close to it.
    std::function<bool(Transform*)> atRest;
};

std::vector<PunchCase> PunchCases() {
    // These starts have to match what the punch test sets up: position (1, 2, 0) and the default
    // scale of one. The 10 degrees in the rotation case likewise repeat the angle set there.
    const Vec3 p0{1, 2, 0};
    const Vec3 s0{1, 1, 1};
    return {
        {"DOPunchPosition",
         {0.5f, 1.0f, 0.0f},
         [](Transform* t, Vec3 p) { return DOPunchPosition(t, p, 2.0f); },
         [p0](Transform* t, Vec3 p) { return Vec3::Dot(t->LocalPosition() - p0, p.Normalized()); },
         [p0](Transform* t) { return (t->LocalPosition() - p0).Magnitude() < 1e-5f; }},
        {"DOPunchScale",
         {0.3f, 0.3f, 0.3f},
         [](Transform* t, Vec3 p) { return DOPunchScale(t, p, 2.0f); },
         [s0](Transform* t, Vec3 p) { return Vec3::Dot(t->LocalScale() - s0, p.Normalized()); },
         [s0](Transform* t) { return (t->LocalScale() - s0).Magnitude() < 1e-5f; }},
        {"DOPunchRotation",
         {0.0f, 0.0f, 30.0f},
         [](Transform* t, Vec3 p) { return DOPunchRotation(t, p, 2.0f); },
         [](Transform* t, Vec3) { return std::remainder(t->LocalEulerAngles().z - 10.0f, 360.0f); },
         [](Transform* t) { return AngleBetween(t->LocalRotation(), Quat::Euler(0, 0, 10)) < 0.01f; }},
    };
}

TEST_F(TweenFxFixture, PunchGoesOutToItsSizeSwingsBackAndReturnsToTheStart) {
    for (const PunchCase& c : PunchCases()) {
        SCOPED_TRACE(c.name);
        Transform* t = Placed({1, 2, 0})->transform();
        t->SetLocalEulerAngles({0, 0, 10});
        Tween punch = c.start(t, c.punch);
        const float size = c.punch.Magnitude();
        // Both extremes start at 0, the resting value, so the least value goes negative only if
        // the object really passes its start on the way back.
        float most = 0.0f, least = 0.0f;
        for (int i = 0; i < 2 * kFps; ++i) {
            Frames(1);
            most = std::max(most, c.along(t, c.punch));
            least = std::min(least, c.along(t, c.punch));
        }
        // The peak may fall between two frames, so 4 percent is allowed either way: a 30 degree
        // punch has to reach between 28.8 and 31.2.
        EXPECT_NEAR(most, size, 0.04f * size) << "goes out to the punch";
        EXPECT_LT(least, -0.3f * size) << "swings back past the start";
        Frames(2);
        EXPECT_TRUE(c.atRest(t)) << "back at the start";
        EXPECT_FALSE(punch.IsActive());
        PlayerLoop::Shutdown();
    }
}

// The strength is written twice in a row, here as the limit to check and again inside the start
// lambda, so the two have to be changed together.
struct ShakeCase {
    const char* name;
    Vec3 strength;  // per axis; for rotations in degrees
    bool rotation;
    std::function<Tween(Transform*)> start;
};

TEST_F(TweenFxFixture, ShakeStaysWithinItsStrengthAndEndsAtTheStart) {
    const std::vector<ShakeCase> cases = {
        {"DOShakePosition",
         {0.5f, 0.2f, 0.0f},
         false,
         [](Transform* t) {
             return DOShakePosition(t, 1.0f, Vec3{0.5f, 0.2f, 0.0f});
         }},
        {"DOShakePosition without fade-out",
         {0.3f, 0.3f, 0.3f},
         false,
         [](Transform* t) {
             return DOShakePosition(t, 1.0f, Vec3{0.3f, 0.3f, 0.3f}, 20, 90.0f, false, false);
         }},
        {"DOShakePosition uniform",
         {0.4f, 0.4f, 0.0f},
         false,
         [](Transform* t) { return DOShakePosition(t, 1.0f, 0.4f); }},
        {"DOShakeRotation",
         {0.0f, 0.0f, 20.0f},
         true,
         [](Transform* t) {
             return DOShakeRotation(t, 1.0f, Vec3{0.0f, 0.0f, 20.0f});
         }},
    };
    // The position is away from the origin, so a shake that worked around zero instead of the
    // current position would exceed the limits on the first frames.
    const Vec3 start{1, 2, 3};
    for (const ShakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* t = Placed({})->transform();
        t->SetLocalPosition(start);
        Tween shake = c.start(t);
        Vec3 most{};
        for (int i = 0; i < kFps; ++i) {
            Frames(1);
            const Vec3 off = c.rotation ? t->LocalEulerAngles() : t->LocalPosition() - start;
            // Euler angles may be reported from 0 to 360, so a small turn backwards would look
            // huge; the remainder turns 359 into -1 before it is compared with the strength.
            const Vec3 d = c.rotation ? Vec3{std::remainder(off.x, 360.0f), std::remainder(off.y, 360.0f),
                                             std::remainder(off.z, 360.0f)}
                                      : off;
            EXPECT_LE(std::abs(d.x), c.strength.x + 1e-4f) << "frame " << i;
            EXPECT_LE(std::abs(d.y), c.strength.y + 1e-4f) << "frame " << i;
            EXPECT_LE(std::abs(d.z), c.strength.z + 1e-4f) << "frame " << i;
            most = {std::max(most.x, std::abs(d.x)), std::max(most.y, std::abs(d.y)),
                    std::max(most.z, std::abs(d.z))};
        }
        // The limits above would also hold for an object that never moves. This asks for at least
        // 30 percent of the strength, so the 20 degree case must exceed 6.
        EXPECT_GT(most.Magnitude(), 0.3f * c.strength.Magnitude()) << "it does shake";
        Frames(2);
        // Both position and rotation are checked in each case, so a shake of one that disturbed
        // the other would fail as well.
        EXPECT_LT((t->LocalPosition() - start).Magnitude(), 1e-5f);
        EXPECT_LT(AngleBetween(t->LocalRotation(), Quat::Identity()), 0.01f);
        EXPECT_FALSE(shake.IsActive());
        PlayerLoop::Shutdown();
    }
}

// ---- jumps and paths -----------------------------------------------------------------------------------

TEST_F(TweenFxFixture, JumpPeaksAtItsPowerOncePerJumpAndLandsOnTheEnd) {
    struct Case {
        float power;
        int jumps;
    };
    // The negative power turns the jump downwards, and the three-jump case checks that the bounces
    // are counted and not merged into one arc.
    for (const Case c : {Case{2.0f, 1}, Case{1.5f, 3}, Case{-1.0f, 1}}) {
        SCOPED_TRACE(::testing::Message() << "power " << c.power << ", jumps " << c.jumps);
        Transform* t = Placed({0, 1, 0})->transform();
        DOJump(t, {6, 1, 0}, c.power, c.jumps, 1.0f);
        std::vector<float> heights;  // above the line, signed by the power
        float lastX = 0.0f;
        for (int i = 0; i < kFps; ++i) {
            Frames(1);
            const Vec3 p = t->Position();
            EXPECT_GE(p.x, lastX) << "moves steadily towards the end";
            lastX = p.x;
            // Height is measured from y = 1, where the jump starts and lands, and flipped for a
            // negative power. A jump with power -1 that reaches y = 0 is stored as +1, so the
            // checks below need no second form.
            heights.push_back((p.y - 1.0f) * (c.power < 0 ? -1.0f : 1.0f));
        }
        const float power = std::abs(c.power);
        EXPECT_NEAR(*std::max_element(heights.begin(), heights.end()), power, 0.02f * power);
        EXPECT_GE(*std::min_element(heights.begin(), heights.end()), -1e-4f) << "never below the line";
        int peaks = 0;
        // A peak is higher than the sample before it and at least as high as the one after, so a
        // flat top of two equal samples counts once. Samples below half the power are ignored, and
        // the bounds keep both neighbours inside the list.
        for (std::size_t i = 1; i + 1 < heights.size(); ++i)
            if (heights[i] > heights[i - 1] && heights[i] >= heights[i + 1] && heights[i] > 0.5f * power)
                ++peaks;
        EXPECT_EQ(peaks, c.jumps);
        Frames(2);
        EXPECT_TRUE(NearValues(Of(t->Position()), {6, 1, 0, 0}, 1e-4f));
        PlayerLoop::Shutdown();
    }
}

// Projects p onto the line through a and b and clamps the result to the segment, so points past an
// end are measured to that end. For p = (2, 1, 0) and the segment (0, 0, 0) to (1, 0, 0), u is 2,
// clamped to 1, and the distance is about 1.41. The points a and b must differ, because the
// division is by their squared distance.
float DistanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    const float u = std::clamp(Vec3::Dot(p - a, ab) / ab.SqrMagnitude(), 0.0f, 1.0f);
    return (a + ab * u - p).Magnitude();
}

TEST_F(TweenFxFixture, PathPassesThroughEveryWaypointInThreeDimensions) {
    const std::vector<Vec3> waypoints = {{1, 0, 0}, {1, 1, 0}, {0, 1, 1}};
    for (const PathType type : {PathType::Linear, PathType::CatmullRom}) {
        SCOPED_TRACE(type == PathType::Linear ? "linear" : "Catmull-Rom");
        Transform* t = Placed({0, 0, 0})->transform();
        // The linear ease spreads the samples evenly in time. The straight path is about 3.41 long
        // and takes 120 frames, roughly 0.028 a frame at steady speed, so some sample comes within
        // about 0.015 of each waypoint, inside the 0.03 allowed below.
        DOPath(t, waypoints, 2.0f, type, 20).SetEase(Ease::Linear);
        std::vector<Vec3> samples;
        for (int i = 0; i < 2 * kFps; ++i) {
            Frames(1);
            samples.push_back(t->Position());
        }
        for (const Vec3& w : waypoints) {
            float nearest = 1e9f;
            for (const Vec3& s : samples) nearest = std::min(nearest, Vec3::Distance(s, w));
            EXPECT_LT(nearest, 0.03f) << "waypoint " << w.x << "," << w.y << "," << w.z;
        }
        if (type == PathType::Linear) {
            // The path begins where the object stands, which is not one of the waypoints, so the
            // origin is added as the first corner; without it, samples on the first stretch would
            // count as off the line.
            const std::vector<Vec3> corners = {{0, 0, 0}, waypoints[0], waypoints[1], waypoints[2]};
            for (const Vec3& s : samples) {
                float off = 1e9f;
                for (std::size_t k = 0; k + 1 < corners.size(); ++k)
                    off = std::min(off, DistanceToSegment(s, corners[k], corners[k + 1]));
                EXPECT_LT(off, 1e-4f) << "straight between waypoints";
            }
        }
        Frames(2);
        EXPECT_TRUE(NearValues(Of(t->Position()), Of(waypoints.back()), 1e-4f));
        PlayerLoop::Shutdown();
    }
}

// A motion made now and delayed must start from where the object is once the delay is over.
TEST_F(TweenFxFixture, MotionsStartFromWhereTheObjectIsWhenTheyStart) {
    struct Case {
        const char* name;
        std::function<Tween(Transform*)> start;
        Vec3 end;  // where it ends, the object having been moved to (10, 0, 0) during the delay
    };
    const std::vector<Case> cases = {
        {"DOPunchPosition",
         [](Transform* t) {
             return DOPunchPosition(t, {1, 1, 0}, 1.0f);
         },
         {10, 0, 0}},
        {"DOShakePosition", [](Transform* t) { return DOShakePosition(t, 1.0f, 1.0f); }, {10, 0, 0}},
        {"DOJump",
         [](Transform* t) {
             return DOJump(t, {12, 0, 0}, 1.0f, 1, 1.0f);
         },
         {12, 0, 0}},
        {"DOPath",
         [](Transform* t) {
             return DOPath(t, {{12, 0, 0}}, 1.0f);
         },
         {12, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* t = Placed({})->transform();
        c.start(t).SetDelay(0.25f);
        // The delay of 0.25 s is 15 frames. The object is moved after 5 of them, and the 11 that
        // follow end at frame 16, one frame into the motion.
        Frames(5);
        t->SetPosition({10, 0, 0});
        Frames(11);  // just past the delay
        // A motion that had noted its start when it was made would now be near the origin, about
        // 10 away. The limit of 1.5 still leaves room for the first step of a punch or shake.
        EXPECT_LT(Vec3::Distance(t->Position(), {10, 0, 0}), 1.5f);
        // The motion ends at frame 75 (15 of delay and 60 of movement), and this brings the total
        // to 76.
        Frames(kFps);
        EXPECT_TRUE(NearValues(Of(t->Position()), Of(c.end), 1e-4f));
        PlayerLoop::Shutdown();
    }
}

// ---- life of the target --------------------------------------------------------------------------------

std::vector<LifeCase> LifeCases() {
    return {
        {"DOMove",
         [](GameObject* go) {
             return DOMove(go->transform(), {5, 5, 0}, 1.0f);
         }},
        {"DOLocalRotate",
         [](GameObject* go) {
             return DOLocalRotate(go->transform(), {0, 0, 720}, 1.0f, RotateMode::FastBeyond360);
         }},
        {"DOPunchScale",
         [](GameObject* go) {
             return DOPunchScale(go->transform(), {1, 1, 1}, 1.0f);
         }},
        {"DOShakeRotation", [](GameObject* go) { return DOShakeRotation(go->transform(), 1.0f); }},
        {"DOJump",
         [](GameObject* go) {
             return DOJump(go->transform(), {3, 0, 0}, 1.0f, 2, 1.0f);
         }},
        {"DOPath",
         [](GameObject* go) {
             return DOPath(go->transform(), {{1, 1, 1}, {2, 0, 0}}, 1.0f);
         }},
        {"SpriteRenderer DOColor",
         [](GameObject* go) { return DOColor(go->AddComponent<SpriteRenderer>(), Colour::Red(), 1.0f); }},
        {"TextMesh DOText",
         [](GameObject* go) { return DOText(go->AddComponent<TextMesh>("abc"), "a longer text", 1.0f); }},
        {"LineRenderer DOColor",
         [](GameObject* go) { return DOColor(go->AddComponent<LineRenderer>(), {}, {}, 1.0f); }},
        {"AudioSourceComponent DOFade",
         [](GameObject* go) { return DOFade(go->AddComponent<AudioSourceComponent>(), 0.0f, 1.0f); }},
    };
}

TEST_F(TweenFxFixture, TargetDestroyedMidTweenKillsItQuietly) {
    // Each kind of tween goes through both ways of destroying its target, chosen by the flag, and
    // gets a new object for each way.
    for (const bool immediate : {false, true})
        for (const LifeCase& c : LifeCases()) CheckDiesQuietly(c, immediate);
}

TEST_F(TweenFxFixture, DestroyedComponentEndsOnlyItsOwnTweens) {
    GameObject* go = Placed({});
    auto* sprite = go->AddComponent<SpriteRenderer>();
    Tween fade = DOFade(sprite, 0.0f, 1.0f);
    DOMoveX(go->transform(), 4.0f, 1.0f);
    Frames(10);
    // Only the sprite is destroyed; its game object and transform live on. The fade has to end
    // with the sprite, while the move on the same object runs its full second and reaches 4.
    DestroyImmediate(sprite);
    Frames(kFps);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FLOAT_EQ(go->transform()->Position().x, 4.0f);
}

TEST_F(TweenFxFixture, KillByTargetStopsThatObjectsTweensOnly) {
    Transform* a = Placed({})->transform();
    Transform* b = Placed({})->transform();
    auto* sprite = a->gameObject()->AddComponent<SpriteRenderer>();
    DOMove(a, {4, 0, 0}, 1.0f);
    DOScale(a, 3.0f, 1.0f);
    DOFade(sprite, 0.0f, 1.0f);
    DOMove(b, {4, 0, 0}, 1.0f);
    Frames(30);
    EXPECT_TRUE(Tweens::IsTweening(a));
    // The move and the scale target the transform, hence 2. The fade targets the sprite renderer,
    // so it is not counted although it sits on the same game object.
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(Tweens::IsTweening(a));
    const Vec3 frozenAt = a->Position();
    const Vec3 frozenScale = a->LocalScale();
    const float alphaAtKill = sprite->colour.a;
    Frames(10);
    EXPECT_EQ(a->Position(), frozenAt);
    EXPECT_EQ(a->LocalScale(), frozenScale);
    // At frame 30 alpha is about 0.25 and at frame 40 about 0.11, so a fade that is still running
    // drops well beyond the 0.05 asked for.
    EXPECT_LT(sprite->colour.a, alphaAtKill - 0.05f) << "the sprite's own fade goes on";
    EXPECT_TRUE(Tweens::IsTweening(sprite));
    // Killing with completion puts the object at the end first.
    EXPECT_EQ(Tweens::Kill(b, true), 1);
    EXPECT_EQ(b->Position(), Vec3(4, 0, 0));
    EXPECT_EQ(Tweens::Kill(sprite), 1);
    // The four tweens have been killed in groups of 2, 1 and 1, so nothing may remain registered.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// ---- misuse --------------------------------------------------------------------------------------------

TEST_F(TweenFxFixture, NullObjectIsLoggedAndGetsAnEmptyTween) {
    // The casts pick the overload, since a bare nullptr would fit several target types. Names
    // repeat across overloads because the warning carries the shortcut's name and not the target's
    // type.
    const std::vector<std::pair<const char*, std::function<Tween()>>> cases = {
        {"DOMove", [] { return DOMove(nullptr, {}, 1.0f); }},
        {"DOMoveX", [] { return DOMoveX(nullptr, 1.0f, 1.0f); }},
        {"DOLocalMoveY", [] { return DOLocalMoveY(nullptr, 1.0f, 1.0f); }},
        {"DOScale", [] { return DOScale(nullptr, 1.0f, 1.0f); }},
        {"DORotate", [] { return DORotate(nullptr, {}, 1.0f, RotateMode::LocalAxisAdd); }},
        {"DOPunchRotation", [] { return DOPunchRotation(nullptr, {}, 1.0f); }},
        {"DOShakePosition", [] { return DOShakePosition(nullptr, 1.0f); }},
        {"DOJump", [] { return DOJump(nullptr, {}, 1.0f, 1, 1.0f); }},
        {"DOPath",
         [] {
             return DOPath(nullptr, {{1, 1, 1}}, 1.0f);
         }},
        {"DOFade", [] { return DOFade(static_cast<SpriteRenderer*>(nullptr), 0.0f, 1.0f); }},
        {"DOText", [] { return DOText(static_cast<TextMesh*>(nullptr), "x", 1.0f); }},
        {"DOColor", [] { return DOColor(static_cast<LineRenderer*>(nullptr), {}, {}, 1.0f); }},
        {"DOFade", [] { return DOFade(static_cast<AudioSourceComponent*>(nullptr), 0.0f, 1.0f); }},
    };
    for (const auto& [name, call] : cases) {
        SCOPED_TRACE(name);
        // Made anew for each case and before the call, so the count of one warning covers this
        // shortcut alone.
        log::Capture capture;
        bool called = false;
        // Chaining settings onto the empty tween is part of the check: calling code sets delays
        // and callbacks without testing the result first, so these calls have to be accepted and
        // have no effect.
        Tween t = call().SetDelay(0.1f).OnComplete([&] { called = true; });
        EXPECT_FALSE(t.IsActive());
        EXPECT_TRUE(capture.HasPart(std::string(name) + ": no object")) << "one warning naming the shortcut";
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
        Frames(10);
        EXPECT_FALSE(called);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST_F(TweenFxFixture, SnappingSetsWholeNumbersOnly) {
    const std::vector<std::pair<const char*, std::function<Tween(Transform*)>>> cases = {
        {"DOMove",
         [](Transform* t) {
             return DOMove(t, {10.0f, -7.0f, 3.0f}, 1.0f, true);
         }},
        {"DOLocalMoveY", [](Transform* t) { return DOLocalMoveY(t, 9.0f, 1.0f, true); }},
        {"DOPunchPosition",
         [](Transform* t) {
             return DOPunchPosition(t, {5, 3, 0}, 1.0f, 10, 1.0f, true);
         }},
        {"DOJump",
         [](Transform* t) {
             return DOJump(t, {7, 0, 0}, 4.0f, 2, 1.0f, true);
         }},
    };
    // The objects have no parent, so local and world positions agree and the world position can be
    // checked for the local move too.
    for (const auto& [name, start] : cases) {
        SCOPED_TRACE(name);
        Transform* t = Placed({})->transform();
        start(t);
        // Holds the greatest distance from the origin seen so far. It is needed because an object
        // stuck at zero would also pass the whole-number checks.
        float distinct = 0.0f;
        // The two extra frames cover the value written at completion, which has to be whole as
        // well.
        for (int i = 0; i < kFps + 2; ++i) {
            Frames(1);
            const Vec3 p = t->Position();
            EXPECT_EQ(p.x, std::round(p.x));
            EXPECT_EQ(p.y, std::round(p.y));
            EXPECT_EQ(p.z, std::round(p.z));
            distinct = std::max(distinct, p.Magnitude());
        }
        EXPECT_GT(distinct, 2.0f) << "it does move";
        PlayerLoop::Shutdown();
    }
}

TEST_F(TweenFxFixture, TextMeshTextIsTypedOverAndEndsExact) {
    auto* text = Placed({})->AddComponent<TextMesh>("0000");
    // With linear ease the number of typed characters follows time directly: 0.45 * 5 = 2.25, so
    // two are shown. The default ease would already have typed three.
    DOText(text, "héllo", 1.0f).SetEase(Ease::Linear);
    Frames(27);  // 0.45 s: two of the five characters typed, two of the old four typed over
    // Characters are counted and not bytes: the accented letter takes two bytes in UTF-8 but
    // replaces a single old character, which leaves two of the four zeros.
    EXPECT_EQ(text->Text(), "hé00");
    Frames(38);
    // The new text is one character longer than the old, so the last letter is added past the old
    // end and no zero may be left over.
    EXPECT_EQ(text->Text(), "héllo");
}

}  // namespace
}  // namespace zeph::engine::test
