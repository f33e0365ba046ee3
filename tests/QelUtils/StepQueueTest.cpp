/*
 * Drives a step queue by hand, without the engine, so that every frame number and time step is
 * exact. Steps run in push order, and each holds the queue until it completes, breaks, or is
 * passed over by a pause and resume. The log of "name@frame" entries is what most tests compare,
 * with frame 0 standing for the DoCommand call itself.
 */
#include "QelUtils/StepQueue.h"

#include <gtest/gtest.h>

#include <string>

namespace zeph {
namespace {

// A stepped clock: frame n is the n-th Tick after DoCommand (DoCommand itself runs in frame 0).
class Steps : public ::testing::Test {
  protected:
    StepQueue::Action Mark(std::string name) {
        return [this, name](StepQueue::CheckCommand& step) {
            log.push_back(name + "@" + std::to_string(frame));
            step.Complete();
        };
    }
    // The counter goes up before the tick, so a step run by that tick logs the new number.
    void Frames(int n, float dt = 0.5f) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            queue.Tick(dt);
        }
    }

    StepQueue queue;
    std::vector<std::string> log;
    int frame = 0;
};

TEST_F(Steps, RunInPushOrderEachInALaterFrame) {
    queue.Push(Mark("a")).Push(Mark("b")).Push(Mark("c")).DoCommand();
    // Three steps need two ticks; the further ones let the queue notice that "c" is complete and
    // end the run.
    Frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"a@0", "b@1", "c@2"}));
    EXPECT_FALSE(queue.Running());
    // Steps pushed after a run ended need another DoCommand.
    queue.Push(Mark("d"));
    Frames(2);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(Steps, BreakCancelsTheRest) {
    queue.Push(Mark("a"))
        .Push([this](StepQueue::CheckCommand& step) {
            log.push_back("break");
            step.Break();
        })
        .Push(Mark("never"))
        .DoCommand();
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"a@0", "break"}));
    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_FALSE(queue.Running());
}

TEST_F(Steps, DelayCompleteHoldsTheNextStep) {
    // Starts in frame 0 and lasts 2 s, which is four ticks of 0.5 s. "after" runs in the very tick
    // that completes the wait, frame 4, not one later.
    queue.Push([](StepQueue::CheckCommand& step) { step.DelayComplete(2); }).Push(Mark("after")).DoCommand();
    Frames(3);
    EXPECT_TRUE(log.empty());
    Frames(1);  // 4 frames of 0.5 s
    EXPECT_EQ(log, std::vector<std::string>{"after@4"});
}

TEST_F(Steps, AStepWithoutActionCompletesAndRoutinesRunPerFrame) {
    int routineFrames = 0;
    queue.Push(StepQueue::Action{})
        .Push([&](StepQueue::CheckCommand& step) {
            // The routine returns false to be called again and true to end. It runs after the
            // action has returned, so it keeps the address of the step to complete it later. The
            // empty step takes frame 0, this one starts in frame 1, and its third call lets "end"
            // run in frame 4.
            step.StartRoutine([&, s = &step](float) {
                if (++routineFrames < 3) return false;
                s->Complete();
                return true;
            });
        })
        .Push(Mark("end"))
        .DoCommand();
    Frames(6);
    EXPECT_EQ(routineFrames, 3);
    EXPECT_EQ(log, std::vector<std::string>{"end@4"});
}

TEST_F(Steps, PauseFreezesStopEmpties) {
    queue.Push(Mark("a")).Push(Mark("b")).Push(Mark("c")).DoCommand();
    queue.Pause();
    // The paused ticks still advance the test's counter, which is why "b" is logged at 4 and not
    // at 1.
    Frames(3);
    EXPECT_EQ(log, std::vector<std::string>{"a@0"});
    queue.Resume();
    Frames(1);
    EXPECT_EQ(log.back(), "b@4");
    // Drops "c" and ends the run, so the three ticks that follow add nothing.
    queue.Stop();
    Frames(3);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(queue.Running());
    queue.Push(Mark("x")).Clear();
    EXPECT_EQ(queue.Count(), 0u);
}

// A resumed run drops the wait it was paused in: the step it waited for need not finish first, and its
// timed work goes on by itself.
TEST_F(Steps, ResumeGoesOnWithTheNextStepOfAnUnfinishedOne) {
    struct Case {
        const char* name;
        StepQueue::Action pending;
    };
    bool routineDone = false;
    const Case cases[] = {
        {"never completes", [](StepQueue::CheckCommand&) {}},
        {"long delay", [](StepQueue::CheckCommand& step) { step.DelayComplete(100); }},
        {"routine",
         [&](StepQueue::CheckCommand& step) {
             // Needs four ticks of 0.5 s, and at most three come before the pause. It is therefore
             // unfinished when the queue moves past it, and the flag checked at the end shows that
             // it still ran to its end.
             step.StartRoutine([&, elapsed = 0.0f](float dt) mutable {
                 elapsed += dt;
                 routineDone = elapsed >= 2;
                 return routineDone;
             });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one queue, log and counter, so all three are reset to make the same
        // frame numbers hold for each.
        queue.Stop();
        log.clear();
        frame = 0;
        queue.Push(Mark("a")).Push(c.pending).Push(Mark("b")).Push(Mark("c")).DoCommand();
        Frames(3);  // a@0, the pending step from frame 1 on
        queue.Pause();
        Frames(2);
        // Three ticks before the pause and two during it bring the counter to 5, so the next step
        // is logged at 6.
        queue.Resume();
        EXPECT_EQ(log, std::vector<std::string>{"a@0"}) << "Resume itself runs nothing";
        Frames(3);
        EXPECT_EQ(log, (std::vector<std::string>{"a@0", "b@6", "c@7"}));
        EXPECT_FALSE(queue.Running());
    }
    EXPECT_TRUE(routineDone);
}

// If Resume dropped the wait without checking for a pause, "b" would appear in the log.
TEST_F(Steps, ResumeWithoutPauseChangesNothing) {
    queue.Push(Mark("a")).Push([](StepQueue::CheckCommand&) {}).Push(Mark("b")).DoCommand();
    Frames(2);
    queue.Resume();  // not paused: the unfinished step still holds the queue
    Frames(3);
    EXPECT_EQ(log, std::vector<std::string>{"a@0"});
}

}  // namespace
}  // namespace zeph
