/*
 * Exercises single tweens through their handles and through the global calls by id or target,
 * stepping simulated frames of 1/60 s. Many of the tweens read and write the fixture's x through
 * lambdas, and their handles can be dropped at once, since a tween lives on until it completes or
 * is killed. The tests run a known number of frames and compare x with what the ease gives at that
 * time. Later ones turn to actions inside callbacks, stale handles and bad arguments.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace zeph::engine {
namespace {

class TweenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Tweens::Reset();
    }
    void TearDown() override {
        Tweens::Reset();
        Time::Reset();
    }

    static void Frames(int count, double dt = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) {
            Time::BeginFrame(dt);
            Tweens::Update();
        }
    }

    // No start value is passed: the getter supplies it later, so changes made to x before the
    // tween begins still count. The lambdas hold the fixture pointer, so such tweens must not run
    // after the fixture is gone.
    Tween TweenX(float end, float duration) {
        return Tween::To([this] { return x; }, [this](float v) { x = v; }, end, duration);
    }

    float x = 0.0f;
};

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheEndValueIsExact) {
    Tween t = TweenX(10.0f, 1.0f);
    // Out-quad is 1 - (1 - t)², which at half time is 0.75 of the way, or 7.5. The end is compared
    // exactly, so the last update must write the end value itself and not a rounded result.
    Frames(30);
    EXPECT_NEAR(x, 7.5f, 1e-3f);
    EXPECT_TRUE(t.IsPlaying());
    Frames(30);
    EXPECT_EQ(x, 10.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    TweenX(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(15);
    EXPECT_EQ(x, 0.0f);
    x = 4.0f;  // moved by someone else while the tween waits
    // These frames use up the remaining 0.25 s of delay and then half of the tween. From 4 to 10
    // that gives 7; a start value read at creation would give 5.
    Frames(15 + 30);
    EXPECT_NEAR(x, 7.0f, 1e-3f);
}

TEST_F(TweenTest, TimeScaleZeroStopsScaledTweensButNotUnscaledOnes) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Tween::Number(0.0f, 1.0f, 0.5f, [&](float v) { scaled = v; }).SetDelay(0.25f);
    Tween::Number(0.0f, 1.0f, 0.5f, [&](float v) { unscaled = v; }).SetDelay(0.25f).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
    Time::SetTimeScale(2.0f);
    Frames(23);  // 0.25 s of delay and 0.5 s of tween at double speed take 22.5 frames
    EXPECT_EQ(scaled, 1.0f);
}

// At 1.25 s one loop is done and a quarter of the next has run: Restart gives 2.5, Yoyo on its way
// back 7.5, and Incremental 10 + 2.5. At the end an even Yoyo count leaves the value at its start,
// and three Incremental loops add up to 30.
struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    float at1_25;  // value 1.25 s in (a linear 0 → 10 over 1 s)
    float atEnd;
};

TEST_F(TweenTest, LoopsOfEachKind) {
    const LoopCase cases[] = {
        {"restart", LoopType::Restart, 3, 2.5f, 10.0f},
        {"yoyo odd", LoopType::Yoyo, 3, 7.5f, 10.0f},
        {"yoyo even", LoopType::Yoyo, 2, 7.5f, 0.0f},
        {"incremental", LoopType::Incremental, 3, 12.5f, 30.0f},
    };
    for (const LoopCase& c : cases) {
        Tweens::Reset();
        x = 0.0f;
        int steps = 0;
        int completes = 0;
        Tween t = TweenX(10.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { ++completes; });
        Frames(75);
        EXPECT_NEAR(x, c.at1_25, 1e-3f) << c.name;
        EXPECT_EQ(steps, 1) << c.name;
        EXPECT_EQ(t.CompletedLoops(), 1) << c.name;
        Frames(60 * c.loops);
        EXPECT_EQ(x, c.atEnd) << c.name;
        EXPECT_EQ(steps, c.loops) << c.name;
        EXPECT_EQ(completes, 1) << c.name;
        EXPECT_FALSE(t.IsActive()) << c.name;
    }
}

TEST_F(TweenTest, InfiniteLoopsNeverCompleteAndCountEveryStep) {
    int steps = 0;
    bool completed = false;
    Tween t = TweenX(1.0f, 0.5f)
                  .SetLoops(kInfiniteLoops, LoopType::Yoyo)
                  .OnStepComplete([&] { ++steps; })
                  .OnComplete([&] { completed = true; });
    // Ten seconds hold twenty loops of 0.5 s. The extra frame absorbs rounding in the summed frame
    // times and is far too short to finish another loop.
    Frames(60 * 10 + 1);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(steps, 20);
    EXPECT_FALSE(completed);
    t.Complete();  // no effect on infinite loops
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ZeroLengthTweensFinishOnTheirFirstFrameEvenWithInfiniteLoops) {
    log::Capture capture;
    int steps = 0;
    // Endless loops of no length would never use up a frame's time, so the tween counts one step,
    // ends and logs a warning.
    TweenX(3.0f, 0.0f).SetLoops(-1).OnStepComplete([&] { ++steps; });
    Frames(1);
    EXPECT_EQ(x, 3.0f);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_TRUE(capture.HasPart("zero length"));
}

TEST_F(TweenTest, RelativeFromAndSpeedBased) {
    x = 3.0f;
    TweenX(2.0f, 1.0f).SetRelative();
    Frames(60);
    EXPECT_EQ(x, 5.0f);

    x = 3.0f;
    // From swaps the ends: x starts at the given value and returns to where it was. With true, the
    // given value is an offset from the current one, 3 + 10 = 13.
    TweenX(10.0f, 1.0f).From();
    EXPECT_EQ(x, 10.0f);  // jumps at once, before any update
    Frames(60);
    EXPECT_EQ(x, 3.0f);

    x = 3.0f;
    TweenX(10.0f, 1.0f).From(true);
    EXPECT_EQ(x, 13.0f);
    Frames(60);
    EXPECT_EQ(x, 3.0f);

    x = 0.0f;
    // Speed based turns the duration argument into units per second, so 10 units at 5 take 2 s.
    // The distance is known once the start value has been read, which is why the duration is
    // checked after a first frame.
    Tween fast = TweenX(10.0f, 5.0f).SetSpeedBased().SetEase(Ease::Linear);
    Frames(1);
    EXPECT_FLOAT_EQ(fast.Duration(), 2.0f);
    Frames(59);
    EXPECT_NEAR(x, 5.0f, 1e-3f);
    Frames(60);
    EXPECT_EQ(x, 10.0f);
}

TEST_F(TweenTest, VectorsAndColoursTweenPerComponent) {
    TweenVec3 v{1.0f, 2.0f, 3.0f};
    TweenColor c{1.0f, 1.0f, 1.0f, 1.0f};
    Tween::To([&] { return v; }, [&](TweenVec3 n) { v = n; }, TweenVec3{3.0f, 2.0f, -1.0f}, 1.0f)
        .SetEase(Ease::Linear);
    Tween::To([&] { return c; }, [&](TweenColor n) { c = n; }, TweenColor{1.0f, 0.0f, 0.5f, 0.0f}, 1.0f)
        .SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(v.x, 2.0f, 1e-3f);
    EXPECT_NEAR(v.y, 2.0f, 1e-6f);
    EXPECT_NEAR(v.z, 1.0f, 1e-3f);
    EXPECT_NEAR(c.g, 0.5f, 1e-3f);
    EXPECT_NEAR(c.a, 0.5f, 1e-3f);
    Frames(30);
    EXPECT_EQ(v, (TweenVec3{3.0f, 2.0f, -1.0f}));
    EXPECT_EQ(c, (TweenColor{1.0f, 0.0f, 0.5f, 0.0f}));
}

TEST_F(TweenTest, CurveEaseShapesTheTween) {
    // A curve that goes out to 1 by half time and holds.
    const AnimationCurve curve(
        {{0.0f, 0.0f, 2.0f, 2.0f}, {0.5f, 1.0f, 2.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    TweenX(10.0f, 2.0f).SetEase(curve);
    Frames(30);
    EXPECT_NEAR(x, 5.0f, 1e-2f);
    Frames(30);
    EXPECT_NEAR(x, 10.0f, 1e-3f);
}

TEST_F(TweenTest, CallbacksFireInTheDocumentedOrder) {
    std::vector<std::string> events;
    // Builds a recorder for one event name. Runs of updates are folded into one entry, so the list
    // does not depend on the frame count; a repeat of any other event is kept and would fail the
    // comparison.
    auto note = [&](const char* e) {
        return [&events, e] {
            if (events.empty() || events.back() != e || std::string(e) != "update") events.emplace_back(e);
        };
    };
    TweenX(1.0f, 0.5f)
        .SetDelay(0.25f)
        .SetLoops(2)
        .OnStart(note("start"))
        .OnUpdate(note("update"))
        .OnStepComplete(note("step"))
        .OnComplete(note("complete"))
        .OnKill(note("kill"));
    Frames(10);
    EXPECT_TRUE(events.empty()) << "nothing fires during the delay";
    Frames(120);
    // In the final frame the update comes before the step, followed by completion and then the
    // kill.
    const std::vector<std::string> expected = {"start", "update",   "step", "update",
                                               "step",  "complete", "kill"};
    EXPECT_EQ(events, expected);
}

TEST_F(TweenTest, KillByIdRunsNoCompletion) {
    int anchor = 0;
    const TweenId ids[] = {TweenId(&anchor), TweenId(42), TweenId("hud-coins")};
    for (const TweenId& id : ids) {
        Tweens::Reset();
        x = 0.0f;
        float other = 0.0f;
        bool completed = false;
        int kills = 0;
        TweenX(10.0f, 1.0f).SetId(id).OnComplete([&] { completed = true; }).OnKill([&] { ++kills; });
        Tween::Number(0.0f, 1.0f, 1.0f, [&](float v) { other = v; }).SetId(7000);
        Frames(30);
        ASSERT_TRUE(Tweens::IsTweening(id));
        const float mid = x;
        EXPECT_EQ(Tweens::Kill(id), 1);
        EXPECT_FALSE(Tweens::IsTweening(id));
        Frames(60);
        EXPECT_EQ(x, mid);
        EXPECT_FALSE(completed);
        EXPECT_EQ(kills, 1);
        EXPECT_EQ(other, 1.0f) << "a tween with another id runs on";
    }
}

TEST_F(TweenTest, KillWithCompleteAndCompleteByIdOrTargetRunToTheEnd) {
    int target = 0;
    bool completed = false;
    TweenX(10.0f, 1.0f).SetTarget(&target).OnComplete([&] { completed = true; });
    Frames(10);
    EXPECT_TRUE(Tweens::IsTweening(&target));
    // With true the tween is first taken to its end, OnComplete included, and then killed.
    EXPECT_EQ(Tweens::Kill(&target, true), 1);
    EXPECT_EQ(x, 10.0f);
    EXPECT_TRUE(completed);

    completed = false;
    TweenX(20.0f, 1.0f).SetId("jump").OnComplete([&] { completed = true; });
    EXPECT_EQ(Tweens::Complete("jump"), 1);
    EXPECT_EQ(x, 20.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(Tweens::IsTweening("jump"));
    EXPECT_EQ(Tweens::Kill(TweenId()), 0) << "an empty id matches nothing";
}

// A target owned by the test and freed mid-tween: under the sanitizers any setter or callback that
// still reached it would be a use after free.
struct Target {
    LifeToken token;
    float value = 0.0f;
    int callbacks = 0;
};

TEST_F(TweenTest, TweenDiesQuietlyWithItsTarget) {
    auto target = std::make_unique<Target>();
    Target* raw = target.get();
    Tween t = Tween::To([raw] { return raw->value; }, [raw](float v) { raw->value = v; }, 5.0f, 1.0f)
                  .SetTarget(raw, raw->token.Watch())
                  .OnUpdate([raw] { ++raw->callbacks; })
                  .OnComplete([raw] { ++raw->callbacks; })
                  .OnKill([raw] { ++raw->callbacks; });
    Frames(20);
    EXPECT_GT(raw->callbacks, 0);
    // Freed after 20 of the tween's 60 frames. The 60 that follow pass its end, so a tween that
    // missed the death would call its setter and callbacks on freed memory.
    target.reset();
    Frames(60);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    t.Kill(true);  // stale: no-op
}

TEST_F(TweenTest, KillingFromInsideItsOwnCallbacksIsSafe) {
    int updates = 0;
    int kills = 0;
    Tween self;
    self = TweenX(10.0f, 1.0f)
               .OnUpdate([&] {
                   if (++updates == 5) self.Kill();
               })
               .OnKill([&] {
                   ++kills;
                   self.Kill();  // killing again from OnKill is a no-op
               });
    Frames(30);
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(kills, 1);

    // Kill everything, itself included, from OnComplete while another tween waits its turn in the frame.
    float other = 0.0f;
    int otherKills = 0;
    // This completes about 0.1 s in, when the other tween is near 0.19. Left alone for all 30
    // frames that one would reach 0.75, so the limit of 0.5 tells the two outcomes apart.
    TweenX(1.0f, 0.1f).OnComplete([] { Tweens::KillAll(); });
    Tween::Number(0.0f, 1.0f, 1.0f, [&](float v) { other = v; }).OnKill([&] { ++otherKills; });
    Frames(30);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(otherKills, 1);
    EXPECT_LT(other, 0.5f);

    // A looping tween that kills itself by id at its first step and starts a new one in its place.
    int steps = 0;
    TweenX(1.0f, 0.25f).SetId(9).SetLoops(-1).OnStepComplete([&] {
        ++steps;
        // The kill must come before the new tween, which has the same id and would be killed too.
        // The lambda goes on after its own tween is dead and still uses its captures, so these
        // must last until it returns.
        Tweens::Kill(9);
        TweenX(0.0f, 0.25f).SetId(9);
    });
    Frames(60);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(Tweens::IsTweening(9));
    EXPECT_EQ(x, 0.0f);
}

TEST_F(TweenTest, ResetFromInsideACallbackOnlyKills) {
    log::Capture capture;
    TweenX(1.0f, 0.1f).OnComplete([] { Tweens::Reset(); });
    TweenX(1.0f, 1.0f);
    Frames(10);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_TRUE(capture.HasPart("Reset"));
}

TEST_F(TweenTest, StaleHandleAfterRecyclingReadsInactiveAndDoesNothing) {
    Tween old = TweenX(10.0f, 1.0f);
    // Killed before the next tween is made, so that one can take over the freed place. Even then
    // the two handles must not compare equal.
    old.Kill();
    float y = 0.0f;
    Tween fresh = Tween::Number(0.0f, 4.0f, 1.0f, [&](float v) { y = v; }).SetEase(Ease::Linear);
    ASSERT_TRUE(fresh.IsActive());
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old == fresh);

    // None of these calls may reach the fresh tween. If one did, the ease, delay or pause would
    // spoil the value of 2 expected at half time.
    old.SetEase(Ease::InExpo).SetLoops(3).SetDelay(5.0f).OnComplete([] { FAIL() << "stale callback"; });
    old.Pause();
    old.Goto(0.9f);
    old.Kill();
    old.Complete();
    Frames(30);
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_NEAR(y, 2.0f, 1e-3f);
    Frames(30);
    EXPECT_EQ(y, 4.0f);
    EXPECT_EQ(Tween().Elapsed(), 0.0f);
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, HandlesFromBeforeAResetStayDead) {
    Tween before = TweenX(1.0f, 1.0f).OnKill([] { FAIL() << "reset kills quietly"; });
    Tweens::Reset();
    float y = 0.0f;
    Tween after = Tween::Number(0.0f, 1.0f, 1.0f, [&](float v) { y = v; });
    EXPECT_FALSE(before.IsActive());
    before.Kill();
    EXPECT_TRUE(after.IsActive());
}

TEST_F(TweenTest, PausePlayGotoAndComplete) {
    bool completed = false;
    Tween t = TweenX(10.0f, 1.0f).SetAutoKill(false).OnComplete([&] { completed = true; });
    // Goto also pauses: x takes the out-quad value for half time and stays there until Play, after
    // which 30 frames cover the remaining half.
    t.Goto(0.5f);
    EXPECT_EQ(x, 7.5f);
    EXPECT_FALSE(t.IsPlaying());
    Frames(30);
    EXPECT_EQ(x, 7.5f);
    t.Play();
    Frames(30);
    EXPECT_EQ(x, 10.0f);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(t.IsActive()) << "auto-kill off keeps it";
    EXPECT_TRUE(t.IsComplete());

    completed = false;
    t.Goto(0.0f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(t.IsComplete());
    t.Complete();
    EXPECT_EQ(x, 10.0f);
    EXPECT_TRUE(completed);
    // With auto-kill off, completion does not remove the tween, so it has to be killed by hand.
    t.Kill();
    EXPECT_FALSE(t.IsActive());

    Tween p = TweenX(0.0f, 1.0f).SetId("p");
    Tweens::Pause("p");
    Frames(10);
    EXPECT_EQ(p.Elapsed(), 0.0f);
    EXPECT_FALSE(Tweens::IsTweening("p", true));
    EXPECT_TRUE(Tweens::IsTweening("p"));
    Tweens::Play("p");
    Frames(10);
    EXPECT_GT(p.Elapsed(), 0.0f);
}

TEST_F(TweenTest, NumberAndTextTweens) {
    float n = -1.0f;
    Tween::Number(100.0f, 200.0f, 1.0f, [&](float v) { n = v; }).SetEase(Ease::Linear);
    std::vector<std::string> typed;
    // Typing counts characters and not bytes: half of five characters gives two whole ones, while
    // half of the 11 UTF-8 bytes would cut the second in two.
    Tween::Text("", "日本語ab", 1.0f, [&](std::string_view s) {
        typed.emplace_back(s);
    }).SetEase(Ease::Linear);
    std::string over;
    Tween::Text("abcdef", "XY", 1.0f, [&](std::string_view s) { over = s; }).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(n, 150.0f, 1e-2f);
    EXPECT_EQ(typed.back(), "日本");  // whole characters only
    EXPECT_EQ(over, "Xdef");          // half of "XY" typed over half of "abcdef"
    Frames(30);
    EXPECT_EQ(n, 200.0f);
    EXPECT_EQ(over, "XY");
    const std::vector<std::string> expected = {"", "日", "日本", "日本語", "日本語a", "日本語ab"};
    EXPECT_EQ(typed, expected) << "the text is set only when it changes";
}

TEST_F(TweenTest, BadArgumentsAreLoggedAndTakenAsSafeValues) {
    log::Capture capture;
    TweenX(5.0f, -1.0f).SetDelay(NAN);
    EXPECT_TRUE(capture.HasPart("duration -1 taken as 0"));
    EXPECT_TRUE(capture.HasPart("delay nan taken as 0"));
    Frames(1);
    EXPECT_EQ(x, 5.0f);

    Tween started = TweenX(1.0f, 1.0f);
    Frames(1);
    capture.Clear();
    // Both setters come too late and change nothing: an applied delay or loop count would keep the
    // tween active past the 60 frames below.
    started.SetDelay(1.0f).SetLoops(3);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
    Frames(60);
    EXPECT_FALSE(started.IsActive());
}

TEST_F(TweenTest, TweensMadeInsideACallbackStartOnTheNextFrame) {
    std::vector<float> seen;
    // A tween of no length completes on frame 1 and makes the next one during that update. The new
    // one waits for frame 2, where its first value is one frame's worth, 1/60.
    TweenX(1.0f, 0.0f).OnComplete([&] {
        Tween::Number(0.0f, 1.0f, 1.0f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    });
    Frames(1);
    EXPECT_TRUE(seen.empty());
    Frames(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 1.0f / 60.0f, 1e-5f);
}

}  // namespace
}  // namespace zeph::engine
