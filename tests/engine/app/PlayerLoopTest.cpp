/*
 * Drives PlayerLoop one frame at a time and reads back what ran, then does the same for a whole
 * headless run. PhaseProbe hooks itself into the phases from Start and writes a word per phase
 * into the list behind Events, which the order test compares with the expected sequence. The loop,
 * its hooks and that list are shared by the whole process, so the fixture clears them after each
 * test. The last test goes through RunHeadless and then reopens the preference store to see what
 * was saved.
 */
#include "engine/core/PlayerLoop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Runner.h"
#include "engine/core/Component.h"
#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/MainThread.h"
#include "engine/prefs/Prefs.h"
#include "engine/task/Task.h"
#include "engine/task/Wait.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "tests/support/TempFolder.h"

namespace zeph::engine {
namespace {

// A function-local static, so the list exists from its first use and is shared by the probe and
// the tests.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Each phase of one frame writes its name, so that the order of a frame can be read back.
class PhaseProbe : public ComponentT<PhaseProbe> {
  public:
    // Invoke looks the method up by this string, so the name here and the one in Start must match.
    static void RegisterMethods(MethodTable<PhaseProbe>& t) { t.Add("Delayed", &PhaseProbe::Delayed); }

    void Start() override {
        Invoke("Delayed", 0.0f);
        StartCoroutine(Routine());
        Run().Forget(Watch());
        float value = 0.0f;
        // The getter holds its own copy of value and so returns 0 on each call; the setter just
        // notes that the tween was stepped.
        Tween::To([value] { return value; }, [](float) { Note("tween"); }, 1.0f, 10.0f);
        MainThread::Post([] { Note("posted"); });
        PlayerLoop::AddHook(LoopPhase::Render, [] { Note("render"); });
        PlayerLoop::AddHook(LoopPhase::FixedStep, [] { Note("fixed-step"); });
        Note("start");
    }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void Delayed() { Note("delayed"); }

    // Drops a word equal to the one before it, so a phase that notes itself twice in a row shows
    // once. Alternating words are kept: two fixed steps would give fixed-step, fixed, fixed-step,
    // fixed.
    static void Note(const std::string& what) {
        if (Events().empty() || Events().back() != what) Events().push_back(what);
    }

  private:
    // The return type is written in full because the method's own name hides the type Routine
    // inside this class.
    zeph::engine::Routine Routine() {
        for (;;) {
            co_await WaitFrame{};
            Note("routine");
        }
    }
    Task<> Run() {
        for (;;) {
            // The wait comes before the note, so starting the task writes nothing; the word
            // appears when a frame resumes it.
            co_await async::NextFrame();
            Note("task");
        }
    }
};

class PlayerLoopTest : public ::testing::Test {
  protected:
    // Hooks may hold references to locals of the test body, which are already gone here, so they
    // must be dropped before another frame can run.
    void TearDown() override {
        PlayerLoop::Shutdown();
        PlayerLoop::ClearHooks();
        Events().clear();
    }
};

TEST_F(PlayerLoopTest, AFrameRunsItsPhasesInTheEngineOrder) {
    GameObject::Create("probe")->AddComponent<PhaseProbe>();
    PlayerLoop::RunFrame(1.0 / 60.0);  // the first frame: Start, then the first pass of everything
    Events().clear();
    PlayerLoop::RunFrame(1.0 / 60.0);
    // "posted" is here because Start posted it during the first frame, after that frame's posted
    // work had run. "delayed" is not, since its zero delay was used up before this frame.
    const std::vector<std::string> expected = {"posted", "fixed-step", "fixed", "update", "routine",
                                               "task",   "tween",      "late",  "render"};
    EXPECT_EQ(Events(), expected);
}

TEST_F(PlayerLoopTest, WorkPostedFromAnotherThreadRunsAtTheStartOfTheNextFrame) {
    int ran = 0;
    std::thread worker([&] { MainThread::Post([&] { ran = static_cast<int>(Time::FrameCount()); }); });
    // Joining first makes sure the work is queued before the frame starts. The value 1 then shows
    // that it ran inside that frame, with the frame counter already moved on.
    worker.join();
    PlayerLoop::RunFrame(1.0 / 60.0);
    EXPECT_EQ(ran, 1);
}

TEST_F(PlayerLoopTest, FixedStepsFollowScaledTimeAndStopWhenPaused) {
    int steps = 0;
    PlayerLoop::AddHook(LoopPhase::FixedStep, [&] { ++steps; });
    PlayerLoop::RunFrame(0.05);  // three steps of 1/60 s
    EXPECT_EQ(steps, 3);
    // At scale 0 the frame adds no scaled time, so the count stays at 3 although 0.05 s of real
    // time is passed in.
    Time::SetTimeScale(0.0f);
    PlayerLoop::RunFrame(0.05);
    EXPECT_EQ(steps, 3);
    Time::SetTimeScale(1.0f);
    PlayerLoop::RunFrame(5.0);  // a long stall catches up a bounded number of steps, not 300
    // 5 s would be 300 steps of 1/60 s; at most 8 may be added to the 3 already counted.
    EXPECT_LE(steps, 3 + 8);
}

// Saves once, at the tenth update. In a run of 30 frames the stored value is therefore 10, which
// tells it apart from a value written at the end.
class CountFrames : public ComponentT<CountFrames> {
  public:
    void Update() override {
        if (++frames == 10) Prefs::SetInt("runner.frames", frames);
    }
    int frames = 0;
};

TEST(Runner, HeadlessRunLoadsTheFirstSceneRunsItsFramesAndKeepsSavedValues) {
    const testsupport::TempFolder temp("zeph-runner");
    const std::filesystem::path& folder = temp.Path();
    const std::filesystem::path settings = folder / "settings.json";
    {
        // The inner block closes the file before the run reads it. The settings point the store
        // into the temporary folder, away from the user's own.
        std::FILE* f = std::fopen(settings.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fprintf(f, "{\"prefs\": {\"path\": \"%s\"}}", (folder / "prefs.sqlite").c_str());
        std::fclose(f);
    }
    RunOptions options;
    options.headless = true;
    options.frames = 30;
    options.seed = 9;
    options.settingsFile = settings.string();
    options.scene = "RunnerTest";
    // The scene is registered from this callback, which the runner has to call before it looks up
    // the scene name.
    options.onStart = [] {
        SceneManager::RegisterScene(
            "RunnerTest", [](Scene&) { GameObject::Create("counter")->AddComponent<CountFrames>(); });
    };
    const RunResult result = RunHeadless(options);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.frames, 30);
    EXPECT_EQ(result.lastScene, "RunnerTest");
    // 30 frames of 1/60 s each.
    EXPECT_NEAR(result.gameSeconds, 0.5, 1e-9);

    // Opened again after the run, so the value has to come from the file and not from what the run
    // held in memory.
    ASSERT_TRUE(Prefs::Open(folder / "prefs.sqlite"));
    EXPECT_EQ(Prefs::GetInt("runner.frames"), 10);
    Prefs::Close();
    Application::Reset();
}

}  // namespace
}  // namespace zeph::engine
