#include "QelUtils/AssetHolders.h"
#include "QelUtils/ResourcesManager.h"
#include "QelUtils/prefs/EnginePrefsStore.h"
#include "QelUtils/prefs/PrefsJsonStore.h"
#include "SceneTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/prefs/Prefs.h"
#include "engine/res/Resources.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>

namespace zeph {
namespace {

using engine::GameObject;

class Assets : public testing::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        root_ = folder_.Path();
        std::filesystem::create_directories(root_ / "lists");
        engine::Resources::SetRoot(root_);
    }
    void TearDown() override {
        engine::Resources::SetRoot({});
        SceneTest::TearDown();
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root_ / "lists" / (name + ".json")) << text;
    }
    testsupport::TempFolder folder_{"qelutils-assets"};
    std::filesystem::path root_;
};

TEST_F(Assets, ListsReadByPathAndBadOnesReadEmpty) {
    Write("palette", R"({"colors": [[1, 0, 0, 1], [0, 0.5, 0, 1]]})");
    Write("spots", R"({"positions": [[0, 1, 2]]})");
    Write("sprites", R"({"sprites": ["ball_1", "ball_2"]})");
    Write("broken", R"({"colors": [[1, 0, 0]]})");
    EXPECT_EQ(ColorArray::Load("lists/palette").colors, (std::vector<Color>{{1, 0, 0, 1}, {0, 0.5f, 0, 1}}));
    EXPECT_EQ(PositionArray::Load("lists/spots").positions, (std::vector<Vector3>{{0, 1, 2}}));
    EXPECT_EQ(ScriptableSpriteList::Load("lists/sprites").sprites,
              (std::vector<std::string>{"ball_1", "ball_2"}));
    engine::log::Capture capture;
    EXPECT_TRUE(ColorArray::Load("lists/broken").colors.empty());
    EXPECT_TRUE(capture.HasPart("is not a list of 4 numbers"));
    EXPECT_TRUE(PositionArray::Load("lists/missing").positions.empty());
    EXPECT_TRUE(PositionArray::Load("lists/palette").positions.empty());
}

TEST_F(Assets, FindByNameGivesTheEarlierOfTwoAndNullForNone) {
    engine::Templates::Register("objs/first",
                                [](engine::Transform* p) { return GameObject::Create("Dup", p); });
    engine::Templates::Register("objs/second",
                                [](engine::Transform* p) { return GameObject::Create("Dup", p); });
    engine::Templates::Register("objs/other",
                                [](engine::Transform* p) { return GameObject::Create("Other", p); });
    Write("objects", R"({"objectList": ["objs/other", "objs/first", "objs/second", "objs/none"]})");
    engine::log::Capture capture;
    const ScriptableObjectList list = ScriptableObjectList::Load("lists/objects");
    ASSERT_EQ(list.objectList.size(), 3u);
    EXPECT_TRUE(capture.HasPart("no object template \"objs/none\""));
    EXPECT_EQ(list.FindByName("Dup"), list.objectList[1].Get());
    EXPECT_EQ(list.FindByName("Other"), list.objectList[0].Get());
    EXPECT_EQ(list.FindByName("dup"), nullptr);
    // Templates held by a list never run.
    EXPECT_FALSE(list.objectList[0]->ActiveInHierarchy());
}

TEST_F(Assets, ResourcesManagerIsASingletonComponent) {
    EXPECT_EQ(ResourcesManager::Instance().gameObject()->Name(), "[ResourcesManager]");
    EXPECT_EQ(ResourcesManager::AtlasPicPath, "atlas/pic");
}

struct SavedLevel {
    int lv = 0;
    static constexpr std::string_view FullName = "Zeph.SavedLevel";
    static constexpr auto Fields() { return std::tuple{Field("lv", &SavedLevel::lv)}; }
};

TEST(EnginePrefs, RecordsGoToTheEnginePreferenceStore) {
    const testsupport::TempFolder folder("qelutils-prefs");
    const auto file = folder / "prefs.sqlite";
    ASSERT_TRUE(engine::Prefs::Open(file));
    UseEnginePrefs();
    PrefsJsonStore::Instance().Save("GAME", SavedLevel{7});
    EXPECT_EQ(engine::Prefs::GetString("GAMEZeph.SavedLevel"), R"({"lv":7})");
    ASSERT_TRUE(PrefsJsonStore::Instance().Store()->Save());
    ASSERT_TRUE(engine::Prefs::Close());
    ASSERT_TRUE(engine::Prefs::Open(file));
    SavedLevel loaded;
    PrefsJsonStore::Instance().Load("GAME", loaded);
    EXPECT_EQ(loaded.lv, 7);
    PrefsJsonStore::Instance().Store()->DeleteKey("GAMEZeph.SavedLevel");
    EXPECT_FALSE(PrefsJsonStore::Instance().Store()->HasKey("GAMEZeph.SavedLevel"));
    PrefsJsonStore::Instance().SetStore(nullptr);
    engine::Prefs::Close();
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace zeph
