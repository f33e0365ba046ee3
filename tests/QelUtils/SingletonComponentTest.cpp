/*
 * Checks the lifetime of three kinds of single instance: components that outlive scene loads,
 * components that go with their scene, and configuration objects read from JSON. Instance()
 * creates what is missing, so a test that wants to know whether an instance is gone asks
 * HasInstance() first. Object names and resource paths are built from the short type name, which
 * the last test checks by itself.
 */
#include "QelUtils/SceneSingletonComponent.h"
#include "QelUtils/SingletonComponent.h"
#include "QelUtils/SingletonScriptable.h"
#include "SceneTestSupport.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Resources.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>

namespace zeph {
namespace game {

// Sits in a nested namespace on purpose: the object must be called "[Manager]", without the
// zeph::game part.
class Manager : public SingletonComponent<Manager> {};
class SceneManagerOfLevel : public SceneSingletonComponent<SceneManagerOfLevel> {};

}  // namespace game

namespace {

using engine::GameObject;
using game::Manager;
using game::SceneManagerOfLevel;

// Counts living root objects of that name in the active and the persistent scene together, so a
// duplicate shows up wherever it was made. Each match adds 1, as the condition converts to 0 or 1.
int CountNamed(const std::string& name) {
    int n = 0;
    for (auto* scene : {&engine::SceneManager::ActiveScene(), &engine::SceneManager::PersistentScene()}) {
        for (GameObject* go : scene->GetRootGameObjects()) n += go->Name() == name && go->IsAlive();
    }
    return n;
}

class Singletons : public testing::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::SceneManager::RegisterScene("Next", [](engine::Scene&) {});
    }
    void LoadNext() {
        engine::SceneManager::LoadScene("Next");
        // The frame lets the load finish before the caller looks at the result.
        Frames();
    }
};

TEST_F(Singletons, FirstUseMakesOneBracketedObjectThatSurvivesLoads) {
    Manager& m = Manager::Instance();
    EXPECT_EQ(m.gameObject()->Name(), "[Manager]");
    EXPECT_EQ(m.gameObject()->ComponentCount(), 1);
    EXPECT_EQ(&Manager::Instance(), &m);
    EXPECT_EQ(CountNamed("[Manager]"), 1);
    LoadNext();
    EXPECT_EQ(&Manager::Instance(), &m);
    EXPECT_EQ(CountNamed("[Manager]"), 1);
}

TEST_F(Singletons, DestroyingTheInstanceMakesTheNextUseCreateAnother) {
    Manager* first = &Manager::Instance();
    engine::Destroy(first->gameObject());
    Frames();
    EXPECT_FALSE(Manager::HasInstance());
    Manager* second = &Manager::Instance();
    EXPECT_TRUE(second->IsAlive());
    EXPECT_EQ(second->gameObject()->Name(), "[Manager]");
    EXPECT_EQ(CountNamed("[Manager]"), 1);
}

TEST_F(Singletons, DestroyingAHandPlacedOneKeepsTheInstance) {
    Manager* instance = &Manager::Instance();
    auto* placed = GameObject::Create("placed");
    // Comes after the real instance exists. Destroying this one must not clear the stored
    // instance, or the next use would create a second "[Manager]".
    auto* extra = placed->AddComponent<Manager>();
    EXPECT_NE(extra, instance);  // a hand-placed component is not the instance
    engine::Destroy(placed);
    Frames();
    EXPECT_EQ(&Manager::Instance(), instance);
    EXPECT_EQ(CountNamed("[Manager]"), 1);
}

TEST_F(Singletons, SceneSingletonGoesWithItsScene) {
    SceneManagerOfLevel* first = &SceneManagerOfLevel::Instance();
    EXPECT_EQ(first->gameObject()->Name(), "[SceneManagerOfLevel]");
    LoadNext();
    EXPECT_FALSE(SceneManagerOfLevel::HasInstance());
    EXPECT_NE(&SceneManagerOfLevel::Instance(), nullptr);
    EXPECT_EQ(CountNamed("[SceneManagerOfLevel]"), 1);
}

// A configuration asset.
struct GameConfig : SingletonScriptable<GameConfig> {
    // Keeps this value when no file is found, so the text tells which source was used.
    std::string source = "default";
    static constexpr auto Fields() { return std::tuple{Field("source", &GameConfig::source)}; }
};

TEST(SingletonScriptableTest, AndroidVariantFirstThenPlainThenEmpty) {
    const testsupport::TempFolder folder("qelutils-scriptable");
    const auto& root = folder.Path();
    struct Case {
        bool android;
        bool plain;
        const char* expected;
    };
    // With both files present the Android one wins; with neither, the object is still created,
    // with its defaults.
    const Case cases[] = {{true, true, "android"}, {false, true, "plain"}, {false, false, "default"}};
    for (const Case& c : cases) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "config");
        if (c.android) std::ofstream(root / "config/GameConfig_Android.json") << R"({"source":"android"})";
        if (c.plain) std::ofstream(root / "config/GameConfig.json") << R"({"source":"plain"})";
        engine::Resources::SetRoot(root);
        // Drops the instance cached by the previous case; otherwise Instance() would return it
        // without reading the new files.
        GameConfig::Destroy();
        EXPECT_EQ(GameConfig::GetPath(), "config/GameConfig");
        GameConfig& first = GameConfig::Instance();
        EXPECT_EQ(first.source, c.expected);
        EXPECT_EQ(&GameConfig::Instance(), &first);
    }
    // Keeps the configuration read from the temporary folder from staying cached after the test.
    GameConfig::Destroy();
    engine::Resources::SetRoot({});
}

TEST(TypeNameTest, IsTheShortName) {
    EXPECT_EQ(TypeName<game::Manager>(), "Manager");
    EXPECT_EQ(TypeName<std::vector<zeph::game::Manager>>(), "vector");
    // Template arguments go first, leaving "a::b", and then the namespace. Cutting at the last
    // "::" of the whole text would give "d>".
    EXPECT_EQ(detail::ShortName("a::b<c::d>"), "b");
}

}  // namespace
}  // namespace zeph
