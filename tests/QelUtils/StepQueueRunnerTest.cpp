/*
 * Runs step queues in the real player loop, where a driver object ticks the global queue and a
 * component ticks the queue of its own object. DoCommand runs the first step at once, in the
 * current frame, and later steps follow one per frame, so the logged frame numbers show both the
 * order and the number of drivers.
 */
#include "QelUtils/StepQueueRunner.h"
#include "SceneTestSupport.h"
#include "engine/core/SceneManager.h"
#include "engine/core/internal/World.h"

#include <string>
#include <vector>

namespace zeph {
namespace {

using engine::GameObject;

class QueueInTheLoop : public testing::SceneTest {
  protected:
    // The action runs after this call has returned, so it holds its own copy of the name.
    StepQueue::Action Mark(std::string name) {
        return [this, name](StepQueue::CheckCommand& step) {
            log_.push_back(name + "@" + std::to_string(engine::Time::FrameCount()));
            step.Complete();
        };
    }
    std::vector<std::string> log_;
};

TEST_F(QueueInTheLoop, GlobalTicksOnceAFrameAndSurvivesSceneLoads) {
    engine::SceneManager::RegisterScene("Next", [](engine::Scene&) {});
    StepQueue& q = StepQueue::Global();
    Frames();  // the driver's first frame
    const auto start = engine::Time::FrameCount();
    q.Push(Mark("a")).Push(Mark("b"));
    // The delay step starts at start + 2 and 0.5 s is 30 frames, so "c" is due from start + 32;
    // two frames of slack are allowed.
    q.Push([](StepQueue::CheckCommand& step) { step.DelayComplete(0.5f); }).Push(Mark("c")).DoCommand();
    engine::SceneManager::LoadScene("Next");
    Frames(40);
    ASSERT_EQ(log_.size(), 3u);
    EXPECT_EQ(log_[0], "a@" + std::to_string(start));
    EXPECT_EQ(log_[1], "b@" + std::to_string(start + 1));
    // 0.5 s at 60 frames a second, give or take the frame that sees it complete.
    const int cFrame = std::stoi(log_[2].substr(2));
    EXPECT_GE(cFrame, start + 2 + 30);
    EXPECT_LE(cFrame, start + 2 + 32);
    EXPECT_FALSE(q.Running());
}

// Every use reaches one queue ticked by one driver: a second driver would run two steps in one frame.
TEST_F(QueueInTheLoop, GlobalIsOneQueueWithOneDriver) {
    StepQueue::Global().Push(Mark("a"));
    // Counted after the first use, which already made the driver, so any growth would mean a
    // second one.
    const auto objects = engine::detail::World::Get().ObjectCount();
    StepQueue::Global().Push(Mark("b"));
    EXPECT_EQ(StepQueue::Global().Count(), 2u);
    EXPECT_EQ(engine::detail::World::Get().ObjectCount(), objects);
    const auto start = engine::Time::FrameCount();
    StepQueue::Global().DoCommand();
    Frames(3);
    EXPECT_EQ(log_,
              (std::vector<std::string>{"a@" + std::to_string(start), "b@" + std::to_string(start + 1)}));
}

TEST_F(QueueInTheLoop, TheDriverIsRemadeAfterTheWorldIsReset) {
    StepQueue::Global();
    // Destroys the driver along with the world. "a" would run from DoCommand even without one; it
    // is "b" that proves a new driver was made.
    engine::PlayerLoop::Shutdown();
    StepQueue& q = StepQueue::Global();
    q.Push(Mark("a")).Push(Mark("b")).DoCommand();
    Frames(3);
    EXPECT_EQ(log_.size(), 2u);
}

TEST_F(QueueInTheLoop, PerObjectQueuesAreIndependentAndStopWithTheirObject) {
    auto* go = GameObject::Create("window");
    auto* owner = go->AddComponent<StepQueueRunner>();  // any component of the object
    // The object already has a runner, and Get uses it instead of adding another, hence the count
    // of 1 below.
    StepQueue& local = StepQueue::Get(*owner);
    EXPECT_EQ(&StepQueue::Get(*owner), &local);
    EXPECT_NE(&local, &StepQueue::Global());
    EXPECT_EQ(go->GetComponents<StepQueueRunner>().size(), 1u);

    local.Push(Mark("a")).Push(Mark("b")).Push(Mark("c")).DoCommand();
    Frames();
    // "a" ran inside DoCommand and "b" in the one frame since.
    EXPECT_EQ(log_.size(), 2u);
    go->SetActive(false);
    Frames(3);
    EXPECT_EQ(log_.size(), 2u);  // frozen while its object is inactive
    go->SetActive(true);
    Frames();
    EXPECT_EQ(log_.size(), 3u);
}

}  // namespace
}  // namespace zeph
