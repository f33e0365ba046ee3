/*
 * Pins when scene loads take effect and what they replace or keep. Two small scenes are registered
 * with functions that build their objects, and the tests request loads, step frames and inspect
 * the active scene. A request only queues the change; the swap comes at the end of a frame, so a
 * StepFrame has to follow before the new scene can be checked.
 */
#include "CoreTestSupport.h"

#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"

namespace zeph::engine::testing {
namespace {

std::vector<std::string> RootNames(const Scene& scene) {
    std::vector<std::string> names;
    for (GameObject* go : scene.GetRootGameObjects()) names.push_back(go->Name());
    return names;
}

class Scenes : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The function runs when the scene is loaded, not here. Objects created inside it end up
        // as roots of the new scene.
        SceneManager::RegisterScene("Alpha", [](Scene&) {
            GameObject::Create("a1")->AddComponent<Recorder>("a1")->recordFrames = false;
            GameObject::Create("a2");
        });
        SceneManager::RegisterScene("Beta", [](Scene&) { GameObject::Create("b1"); });
    }
};

TEST_F(Scenes, LoadHappensAtEndOfFrameAndReplacesTheObjects) {
    SceneManager::LoadScene("Alpha");
    // Still empty, since the request alone builds nothing.
    EXPECT_EQ(SceneManager::ActiveScene().RootCount(), 0);
    StepFrame();
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Alpha");
    EXPECT_EQ(RootNames(SceneManager::ActiveScene()), (std::vector<std::string>{"a1", "a2"}));
    // Taken while Alpha is active, to show later that its objects were destroyed and not just left
    // out of the new scene.
    const Handle<GameObject> a1 = SceneManager::ActiveScene().GetRootGameObjects()[0];
    Events().clear();
    SceneManager::LoadScene("Beta");
    StepFrame();
    EXPECT_FALSE(a1);
    // Built at the end of the first frame, it starts on the next, the one whose end loads Beta.
    EXPECT_EQ(Events(), (std::vector<std::string>{"a1.Start", "a1.OnDisable", "a1.OnDestroy"}));
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Beta");
    EXPECT_EQ(RootNames(SceneManager::ActiveScene()), (std::vector<std::string>{"b1"}));
}

TEST_F(Scenes, KeptObjectsSurviveAndCallbacksSeeTheNewScene) {
    GameObject* keeper = GameObject::Create("keeper");
    GameObject* kid = GameObject::Create("kid", keeper);
    KeepAcrossScenes(kid);  // keeps its root, with the whole tree
    std::vector<std::string> loaded;
    // The callback holds a reference to a local vector, so it must be removed before the test
    // returns. Removing it ahead of the Beta load also shows that removal works: the list stays at
    // "Alpha".
    const int id = SceneManager::AddSceneLoaded([&loaded](Scene& s) { loaded.push_back(s.Name()); });
    SceneManager::LoadScene("Alpha");
    StepFrame();
    SceneManager::RemoveSceneLoaded(id);
    SceneManager::LoadScene("Beta");
    StepFrame();
    EXPECT_TRUE(keeper->IsAlive());
    EXPECT_TRUE(kid->IsAlive());
    // Keeping the child moved its root, and with it the tree, out of the scene that is replaced.
    EXPECT_EQ(keeper->scene(), &SceneManager::PersistentScene());
    EXPECT_EQ(loaded, (std::vector<std::string>{"Alpha"}));
}

TEST_F(Scenes, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    SceneManager::LoadScene("Alpha");
    StepFrame();
    auto op = SceneManager::LoadSceneAsync("Beta");
    ASSERT_NE(op, nullptr);
    int completed = 0;
    op->OnCompleted([&completed](AsyncOperation&) { ++completed; });
    // Set before any frame is stepped, or the load could finish first. While it is false, progress
    // stops at 0.9, Alpha stays active and no completion is reported, however many frames pass.
    op->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    StepFrames(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Alpha");
    EXPECT_EQ(completed, 0);
    op->allowSceneActivation = true;
    // One frame after permission is enough to swap the scenes, finish the operation and call back
    // once.
    StepFrame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(RootNames(SceneManager::ActiveScene()), (std::vector<std::string>{"b1"}));
    int late = 0;
    // A callback added to a finished operation runs straight away, with no further frame, so late
    // additions are not lost.
    op->OnCompleted([&late](AsyncOperation&) { ++late; });
    EXPECT_EQ(late, 1);
}

TEST_F(Scenes, UnknownNameLogsOneLineAndChangesNothing) {
    SceneManager::LoadScene("Alpha");
    StepFrame();
    log::Capture capture;
    // Each of the two requests logs its own warning, which makes the 2 below. The step that
    // follows shows that nothing was queued: Alpha keeps both of its roots.
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    StepFrame();
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Alpha");
    EXPECT_EQ(SceneManager::ActiveScene().RootCount(), 2);
}

}  // namespace
}  // namespace zeph::engine::testing
