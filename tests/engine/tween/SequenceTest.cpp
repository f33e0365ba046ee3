/*
 * Drives sequences through simulated frames of 1/60 s and checks which values and callbacks have
 * been reached at chosen moments. The fixture resets the clock and the tween system around each
 * test, since both are global, and its frame helper advances the clock before it updates the
 * tweens. Linear 0 to 10 tweens keep the numbers readable: half of a tween's time reads 5, and a
 * slot no tween has touched still reads -1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace zeph::engine {
namespace {

class SequenceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Tweens::Reset();
    }
    // Tweens may still hold references to locals of the finished test body, so they are dropped
    // here before another test can run a frame.
    void TearDown() override {
        Tweens::Reset();
        Time::Reset();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Time::BeginFrame(1.0 / 60.0);
            Tweens::Update();
        }
    }

    // A linear 0 → 10 tween of one of the test's slots; slots start at -1 so "never touched" shows.
    Tween Linear(float& slot, float duration) {
        // The slot is written when the tween is made, not when it starts, so a second tween on the
        // same slot wipes the earlier value. The setter keeps the slot's address, so the slot must
        // outlive the tween.
        slot = -1.0f;
        float* p = &slot;
        return Tween::Number(0.0f, 10.0f, duration, [p](float v) { *p = v; }).SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, TimingWithJoinsInsertsIntervalsAndCallbacks) {
    float a, b, c, d;
    std::vector<std::string> calls;
    // Before the prepend, a is at [0, 1], b at [0, 0.5], c at [0.25, 0.75] and the "end" callback
    // at 1.5. The prepend moves them all, and the callback at 0, by 0.5. One second in, a and c
    // are both half way and b has just ended.
    Sequence s = Sequence::Create()
                     .Append(Linear(a, 1.0f))         // [0.5, 1.5] once prepended below
                     .Join(Linear(b, 0.5f))           // [0.5, 1.0]
                     .AppendInterval(0.5f)            // to 2.0
                     .Insert(0.25f, Linear(c, 0.5f))  // [0.75, 1.25]
                     .AppendCallback([&] { calls.emplace_back("end"); })
                     .InsertCallback(0.0f, [&] { calls.emplace_back("zero"); })
                     .PrependInterval(0.5f)
                     .Join(Linear(d, 0.25f));  // with the last placed tween, c: [0.75, 1.0]
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    Frames(15);  // 0.25 s
    EXPECT_EQ(a, -1.0f);
    EXPECT_EQ(b, -1.0f);
    EXPECT_EQ(c, -1.0f);
    EXPECT_TRUE(calls.empty()) << "the callback at 0 was moved to 0.5 by the prepend";
    Frames(45);  // 1.0 s
    EXPECT_NEAR(a, 5.0f, 1e-3f);
    EXPECT_EQ(b, 10.0f);
    EXPECT_NEAR(c, 5.0f, 1e-3f);
    EXPECT_EQ(d, 10.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"zero"});
    Frames(59);  // just short of 2.0 s
    EXPECT_EQ(a, 10.0f);
    EXPECT_EQ(c, 10.0f);
    EXPECT_TRUE(s.IsActive());
    EXPECT_EQ(calls.size(), 1u);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"zero", "end"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ZeroTimeCallbackFiresOnTheFirstFrame) {
    int calls = 0;
    // The timeline has no length, yet its callback waits for an update instead of running while
    // the sequence is built.
    Sequence::Create().AppendCallback([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, PrependPutsATweenBeforeEverything) {
    float a, b;
    Sequence s = Sequence::Create().Append(Linear(a, 0.5f)).Prepend(Linear(b, 0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    Frames(15);
    EXPECT_NEAR(b, 5.0f, 1e-3f);
    EXPECT_EQ(a, -1.0f);
    Frames(30);
    EXPECT_EQ(b, 10.0f);
    EXPECT_NEAR(a, 5.0f, 1e-3f);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackAndFireCallbacksOncePerPass) {
    float a, b;
    int mid = 0;
    int steps = 0;
    Sequence s = Sequence::Create()
                     .Append(Linear(a, 0.5f))
                     .InsertCallback(0.5f, [&] { ++mid; })
                     .Append(Linear(b, 0.5f))
                     .SetLoops(2, LoopType::Yoyo)
                     .OnStepComplete([&] { ++steps; });
    Frames(60);
    EXPECT_EQ(a, 10.0f);
    EXPECT_NEAR(b, 10.0f, 1e-3f);
    Frames(15);  // 0.25 s into the way back
    EXPECT_EQ(steps, 1);
    EXPECT_NEAR(b, 5.0f, 1e-3f);
    EXPECT_EQ(a, 10.0f);
    EXPECT_EQ(mid, 1);
    // 1.75 s in, the way back stands at 0.25 on the timeline: b is at its start again, a is half
    // way, and the callback at 0.5 has been crossed a second time.
    Frames(30);
    EXPECT_NEAR(a, 5.0f, 1e-3f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(mid, 2);
    Frames(20);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RestartLoopsRewindNestedTweensEachLoop) {
    float a, b;
    int nestedCompletes = 0;
    Sequence::Create()
        .Append(Linear(a, 0.5f).OnComplete([&] { ++nestedCompletes; }))
        .Append(Linear(b, 0.5f))
        .SetLoops(3);
    Frames(60 + 15);  // a quarter into loop 2
    EXPECT_NEAR(a, 5.0f, 1e-3f);
    EXPECT_EQ(b, 0.0f) << "rewound to its start, not left at its end";
    Frames(120);
    EXPECT_EQ(a, 10.0f);
    EXPECT_EQ(b, 10.0f);
    EXPECT_EQ(nestedCompletes, 3);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, NestedSequencesAndDelaysTakeTheirSpan) {
    float a, b;
    Sequence inner = Sequence::Create().AppendInterval(0.25f).Append(Linear(a, 0.5f));
    // The inner sequence takes 0.25 + 0.5 s, and b with its delay takes the same. After the delay,
    // b itself starts to move at 1.0 s.
    Sequence outer = Sequence::Create().Append(inner).Append(Linear(b, 0.5f).SetDelay(0.25f));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    Frames(30);
    EXPECT_NEAR(a, 5.0f, 1e-3f);
    Frames(25);  // inside b's delay
    EXPECT_EQ(a, 10.0f);
    EXPECT_EQ(b, -1.0f);
    Frames(35);
    EXPECT_NEAR(b, 10.0f, 1e-3f);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, NestedTweensBelongToTheSequence) {
    log::Capture capture;
    float a;
    Tween child = Linear(a, 1.0f);
    Sequence s = Sequence::Create().Append(child).SetId("seq");
    EXPECT_TRUE(child.IsNested());
    // These three calls are refused with a warning each, because the sequence owns the timing and
    // the life of a nested tween.
    child.Kill();
    child.Pause();
    child.SetDelay(2.0f);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(child.IsActive());
    child.SetId("child");
    EXPECT_FALSE(Tweens::IsTweening("child"));
    EXPECT_EQ(Tweens::Kill("child"), 0) << "ids reach tweens outside sequences only";
    EXPECT_TRUE(Tweens::IsTweening("seq"));

    Sequence other = Sequence::Create();
    capture.Clear();
    // The first append is refused because child already has a parent, the second because a
    // sequence inside itself would form a cycle.
    other.Append(child).Append(other);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u) << "nested twice, and itself";

    Frames(10);
    // The argument is built before Append can refuse it, so this tween stays behind outside any
    // sequence and is the one still counted at the end.
    s.Append(Linear(a, 1.0f));
    EXPECT_TRUE(capture.HasPart("has started"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);

    s.Kill();
    EXPECT_FALSE(child.IsActive()) << "dies with its sequence";
    EXPECT_EQ(Tweens::ActiveCount(), 1) << "only the refused tween is left";
}

TEST_F(SequenceTest, KillingASequenceKillsEveryNestedTweenOnce) {
    float a, b, c;
    int kills = 0;
    Tween ta = Linear(a, 1.0f).OnKill([&] { ++kills; });
    Tween tb = Linear(b, 1.0f).OnKill([&] { ++kills; });
    Tween tc = Linear(c, 1.0f).OnKill([&] { ++kills; });
    // Here tc sits two levels down, so the kill has to pass through the inner sequence to reach
    // it.
    Sequence inner = Sequence::Create().Append(tc);
    Sequence s = Sequence::Create().Append(ta).Join(tb).AppendCallback([] {}).Append(inner);
    Frames(10);
    s.Kill();
    EXPECT_FALSE(ta.IsActive() || tb.IsActive() || tc.IsActive() || inner.IsActive());
    EXPECT_EQ(kills, 3);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, KillByIdRunsNoCallbacksButCompleteRunsThemOnlyWhenAsked) {
    float a;
    int internal = 0;
    int completes = 0;
    Sequence::Create().Append(Linear(a, 1.0f)).AppendCallback([&] { ++internal; }).SetId(5).OnComplete([&] {
        ++completes;
    });
    Frames(30);
    EXPECT_EQ(Tweens::Kill(5), 1);
    Frames(60);
    EXPECT_EQ(internal, 0);
    EXPECT_EQ(completes, 0);
    EXPECT_NEAR(a, 5.0f, 1e-3f);

    for (bool withCallbacks : {false, true}) {
        internal = completes = 0;
        Sequence::Create()
            .Append(Linear(a, 1.0f))
            .AppendCallback([&] { ++internal; })
            .SetId(6)
            .OnComplete([&] { ++completes; });
        Frames(10);
        // OnComplete runs either way; the flag decides about the callbacks placed on the timeline.
        EXPECT_EQ(Tweens::Complete(6, withCallbacks), 1);
        EXPECT_EQ(a, 10.0f);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(internal, withCallbacks ? 1 : 0);
        EXPECT_FALSE(Tweens::IsTweening(6));
    }
}

// A tween target that can be freed midway. A tween given a watch on its token can tell that it has
// gone.
struct Ball {
    LifeToken token;
    float y = 0.0f;
};

TEST_F(SequenceTest, ANestedTweenWhoseTargetDiesTakesTheSequenceDownQuietly) {
    auto ball = std::make_unique<Ball>();
    Ball* raw = ball.get();
    int callbacks = 0;
    Sequence s = Sequence::Create()
                     .Append(Tween::Number(0.0f, 1.0f, 1.0f, [raw](float v) { raw->y = v; })
                                 .SetTarget(raw, raw->token.Watch()))
                     .AppendCallback([raw, &callbacks] { raw->y = -1.0f, ++callbacks; })
                     .OnKill([&] { ++callbacks; })
                     .OnComplete([&] { ++callbacks; });
    Frames(20);
    ball.reset();
    // These 90 frames run past the 1 s timeline, so a sequence that lived on would reach its
    // callbacks and write into the freed ball.
    Frames(90);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, KillingTheSequenceFromItsOwnCallbackStopsTheRest) {
    float a, b;
    int after = 0;
    // Declared empty first because the callback refers to s, which must hold the finished sequence
    // by the time frames run.
    Sequence s;
    s = Sequence::Create()
            .Append(Linear(a, 0.25f))
            .AppendCallback([&] { s.Kill(); })
            .AppendCallback([&] { ++after; })
            .Append(Linear(b, 0.25f));
    Frames(60);
    EXPECT_EQ(a, 10.0f);
    EXPECT_EQ(b, -1.0f);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(s.IsActive());
}

}  // namespace
}  // namespace zeph::engine
