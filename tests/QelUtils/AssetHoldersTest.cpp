/*
 * Checks asset lists read from JSON, plain record types, object references, and saved records in
 * the engine's preference store. The Assets fixture points the resource root at a temporary
 * folder; tests write list files there and load them by path without the extension. Entries that
 * can't be used are expected to be left out and logged, not to fail the load. The preference test
 * works without the fixture and opens, reopens and closes its own database.
 */
#include "QelUtils/AssetHolders.h"
#include "QelUtils/ResourcesManager.h"
#include "QelUtils/prefs/EnginePrefsStore.h"
#include "QelUtils/prefs/PrefsJsonStore.h"
#include "QelUtils/records/FlagsRecord.h"
#include "QelUtils/records/IntPairRecord.h"
#include "QelUtils/records/IntPairRecord2.h"
#include "QelUtils/records/NineRefsRecord.h"
#include "QelUtils/records/ObjectRefsRecord.h"
#include "SceneTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/prefs/Prefs.h"
#include "engine/res/Resources.h"
#include "engine/scene/AtlasCache.h"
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
        // The root is reset before the base class tears the scene down. folder_ is a member and
        // lives until the fixture itself is destroyed, so the root does not outlast it.
        engine::Resources::SetRoot({});
        SceneTest::TearDown();
    }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before any Load. The lists folder must exist by then, because a file stream
        // does not create folders.
        std::ofstream(root_ / "lists" / (name + ".json")) << text;
    }
    testsupport::TempFolder folder_{"qelutils-assets"};
    std::filesystem::path root_;
};

TEST_F(Assets, ListsReadByPathAndBadOnesReadEmpty) {
    Write("palette", R"({"colors": [[1, 0, 0, 1], [0, 0.5, 0, 1]]})");
    Write("spots", R"({"positions": [[0, 1, 2]]})");
    Write("broken", R"({"colors": [[1, 0, 0]]})");
    EXPECT_EQ(ColorArray::Load("lists/palette").colors, (std::vector<Color>{{1, 0, 0, 1}, {0, 0.5f, 0, 1}}));
    EXPECT_EQ(PositionArray::Load("lists/spots").positions, (std::vector<Vector3>{{0, 1, 2}}));
    engine::log::Capture capture;
    EXPECT_TRUE(ColorArray::Load("lists/broken").colors.empty());
    EXPECT_TRUE(capture.HasPart("is not a list of 4 numbers"));
    EXPECT_TRUE(PositionArray::Load("lists/missing").positions.empty());
    // The file exists and is valid but has no "positions" key, which reads as an empty list too.
    EXPECT_TRUE(PositionArray::Load("lists/palette").positions.empty());
}

// The list holds the atlas sprites themselves, drawable without their atlas; unusable entries are left
// out with a line each.
TEST_F(Assets, SpriteListHoldsTheAtlasSprites) {
    const std::filesystem::path assets = std::filesystem::path(ZEPH_SOURCE_DIR) / "assets";
    std::filesystem::create_directories(root_ / "art");
    for (const char* ext : {".png", ".json"})
        std::filesystem::copy_file(assets / "art" / (std::string("balls") + ext),
                                   root_ / "art" / (std::string("balls") + ext));
    // The two literals join into one JSON text with six entries, of which the first and last are
    // usable. An entry splits at its last slash: "art/balls/ball_red" is sprite ball_red in atlas
    // art/balls. The others fail for a missing sprite, no slash, a missing atlas and not being a
    // string.
    Write("sprites", R"({"sprites": ["art/balls/ball_red", "art/balls/nothing", "ball_red", "art/none/x", 3,)"
                     R"( "art/balls/ball_orange"]})");
    engine::log::Capture capture;
    const ScriptableSpriteList list = ScriptableSpriteList::Load("lists/sprites");
    // The atlases are unloaded before the sprites are looked at, so sprites that leaned on the
    // cache would fail the checks below.
    engine::AtlasCache::UnloadAll();
    ASSERT_EQ(list.sprites.size(), 2u);
    EXPECT_EQ(list.sprites[0].name, "ball_red");
    EXPECT_EQ(list.sprites[1].name, "ball_orange");
    EXPECT_TRUE(list.sprites[0].Valid());
    EXPECT_EQ(list.sprites[0].rect.w, 128.0f);
    EXPECT_TRUE(capture.HasPart("\"ball_red\" is not an atlas path and a sprite name"));
    EXPECT_TRUE(capture.HasPart("3 is not an atlas path"));
    EXPECT_TRUE(capture.HasPart("nothing"));
    EXPECT_TRUE(capture.HasPart("art/none"));
    EXPECT_TRUE(ScriptableSpriteList::Load("lists/missing").sprites.empty());
}

// Plain records start empty; the two pair kinds are separate types.
TEST(SmallRecords, StartEmpty) {
    static_assert(!std::is_same_v<IntPairRecord, IntPairRecord2>);
    // A const object without an initializer compiles only if its type sets its own starting
    // values, so these declarations are part of the check.
    const IntPairRecord pair;
    const IntPairRecord2 pair2;
    EXPECT_EQ(pair.first + pair.second + pair2.first + pair2.second, 0);
    const FlagsRecord flags;
    EXPECT_FALSE(flags.flag1 || flags.flag2 || flags.flag3);
    EXPECT_EQ(flags.value + flags.value2, 0);
    const NineRefsRecord nine;
    EXPECT_EQ(nine.ref1, nullptr);
    EXPECT_EQ(nine.ref9, nullptr);
}

// A record's object references read null once the object is gone.
TEST_F(Assets, ObjectRefsReadNullOnceTheObjectIsDestroyed) {
    ObjectRefsRecord refs;
    EXPECT_FALSE(refs.obj1 || refs.obj5);
    GameObject* go = GameObject::Create("held");
    refs.obj1 = go;
    refs.obj5 = GameObject::Create("child", go);  // goes with its parent
    EXPECT_EQ(refs.obj1.Get(), go);
    engine::DestroyImmediate(go);
    EXPECT_EQ(refs.obj1.Get(), nullptr);
    EXPECT_EQ(refs.obj5.Get(), nullptr);
}

TEST_F(Assets, FindByNameGivesTheEarlierOfTwoAndNullForNone) {
    engine::Templates::Register("objs/first",
                                [](engine::Transform* p) { return GameObject::Create("Dup", p); });
    engine::Templates::Register("objs/second",
                                [](engine::Transform* p) { return GameObject::Create("Dup", p); });
    engine::Templates::Register("objs/other",
                                [](engine::Transform* p) { return GameObject::Create("Other", p); });
    // "objs/none" was not registered, so it is logged and left out, and the list keeps three
    // objects in file order. Both "Dup" objects match by name, and index 1, from objs/first, wins.
    // The search is case-sensitive.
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
    // Nothing here creates the manager beforehand: asking for the instance is enough to get one on
    // its own game object.
    EXPECT_EQ(ResourcesManager::Instance().gameObject()->Name(), "[ResourcesManager]");
    EXPECT_EQ(ResourcesManager::AtlasPicPath, "atlas/pic");
}

struct SavedLevel {
    int lv = 0;
    // FullName becomes part of the storage key: the prefix "GAME" plus this name gives
    // "GAMEZeph.SavedLevel". Changing it would leave earlier saves under the old key.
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
    // The store is saved, closed and opened again before loading, so the 7 has to come from the
    // file and not from memory. loaded starts at 0, which makes a load that does nothing visible.
    ASSERT_TRUE(PrefsJsonStore::Instance().Store()->Save());
    ASSERT_TRUE(engine::Prefs::Close());
    ASSERT_TRUE(engine::Prefs::Open(file));
    SavedLevel loaded;
    PrefsJsonStore::Instance().Load("GAME", loaded);
    EXPECT_EQ(loaded.lv, 7);
    PrefsJsonStore::Instance().Store()->DeleteKey("GAMEZeph.SavedLevel");
    EXPECT_FALSE(PrefsJsonStore::Instance().Store()->HasKey("GAMEZeph.SavedLevel"));
    // The store object is shared by the whole process, so it is detached from the engine
    // preferences before they close; otherwise later tests would still write to them. The file is
    // removed last, once the database no longer holds it open.
    PrefsJsonStore::Instance().SetStore(nullptr);
    engine::Prefs::Close();
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace zeph
