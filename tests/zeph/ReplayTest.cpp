// A run with one seed replays exactly: the demo and the behaviour demo, each run twice headless with the
// same seed as the program starts them, end with every object's transform the same.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "demo/BehaviourDemo.h"
#include "demo/DemoScene.h"
#include "engine/app/Runner.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "startup/GameStartup.h"
#include "tests/support/TempFolder.h"

namespace zeph {
namespace {

// FNV-1a over each object's name and local transform, depth first.
class TransformHash {
  public:
    void Add(const engine::Scene& scene) {
        for (engine::GameObject* root : scene.GetRootGameObjects()) Add(*root->transform());
    }
    [[nodiscard]] std::uint64_t Value() const { return hash_; }
    [[nodiscard]] int Objects() const { return objects_; }

  private:
    void Add(const engine::Transform& transform) {
        ++objects_;
        Bytes(transform.gameObject()->Name().data(), transform.gameObject()->Name().size());
        const engine::Vec3 p = transform.LocalPosition();
        const engine::Quat r = transform.LocalRotation();
        const engine::Vec3 s = transform.LocalScale();
        const float values[] = {p.x, p.y, p.z, r.x, r.y, r.z, r.w, s.x, s.y, s.z};
        Bytes(values, sizeof values);
        for (int i = 0; i < transform.ChildCount(); ++i) Add(*transform.GetChild(i));
    }
    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
    }
    std::uint64_t hash_ = 14695981039346656037ull;
    int objects_ = 0;
};

struct Ending {
    std::uint64_t hash = 0;
    int objects = 0;
    std::string scene;
};

Ending RunScene(const std::string& scene, std::uint64_t seed, int frames) {
    const testsupport::TempFolder folder("zeph-replay");
    const std::filesystem::path settings = folder / "settings.json";
    std::ofstream(settings) << R"({"prefs": {"path": ")" << (folder / "prefs.sqlite").string() << R"("}})";
    engine::RunOptions options;
    options.settingsFile = settings.string();
    options.headless = true;
    options.frames = frames;
    options.seed = seed;
    options.scene = scene;
    options.onStart = [] {
        GameStartup::Run();
        RegisterDemoScenes();
        RegisterBehaviourDemo();
    };
    Ending ending;
    int frame = 0;
    // The last frame's state, before the runner ends the world.
    options.onFrame = [&] {
        if (++frame != frames) return;
        TransformHash hash;
        hash.Add(engine::SceneManager::ActiveScene());
        hash.Add(engine::SceneManager::PersistentScene());
        ending = {hash.Value(), hash.Objects(), engine::SceneManager::ActiveScene().Name()};
    };
    const engine::RunResult result = engine::RunHeadless(options);
    EXPECT_EQ(result.exitCode, 0);
    engine::Application::Reset();
    return ending;
}

TEST(Replay, OneSeedGivesTheSameEndingTwice) {
    const struct {
        const char* scene;
        int frames;
    } cases[] = {{"Demo", 120}, {"behaviour_demo", 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        const Ending first = RunScene(c.scene, 11, c.frames);
        const Ending second = RunScene(c.scene, 11, c.frames);
        EXPECT_GT(first.objects, 1);
        EXPECT_EQ(first.objects, second.objects);
        EXPECT_EQ(first.scene, second.scene);
        EXPECT_EQ(first.hash, second.hash);
    }
    // The hash sees what a seed changes: the behaviour demo's balls fall from places the seed chose.
    EXPECT_NE(RunScene("behaviour_demo", 11, 150).hash, RunScene("behaviour_demo", 12, 150).hash);
}

}  // namespace
}  // namespace zeph
