/*
 * Checks that records are saved as JSON text in a key-value store and read back, with a key made
 * of a caller's prefix followed by the record type's FullName. The sample records list their
 * members in Fields(), which drives both writing and reading. The fixture puts an in-memory store
 * into the shared PrefsJsonStore, so tests can inspect the stored text or plant their own. The
 * later tests cover damaged text, a store that is not set, and the dictionary type that is
 * serialised as two lists.
 */
#include "QelUtils/prefs/PrefsJsonStore.h"

#include "QelUtils/prefs/MemoryPrefsStore.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace zeph {
namespace prefs_json_test {

using engine::log::Capture;

// Stored as its number, so renumbering a value would change the meaning of text that is already
// saved.
enum class PropType { Bomb = 0, Laser = 1, Colouring = 2, Flash = 3 };

// A nested record without a FullName, since it is only written inside another record and never
// under a key of its own.
struct ItemData {
    PropType prop = PropType::Bomb;
    int count = 0;
    friend bool operator==(const ItemData&, const ItemData&) = default;
    static constexpr auto Fields() {
        return std::tuple{Field("prop", &ItemData::prop), Field("count", &ItemData::count)};
    }
};

// The member defaults matter: loading gives them to members that the text lacks.
struct OSDataSave {
    static constexpr std::string_view FullName = "OSDataSave";
    std::string token = "none";
    int lv = 1;
    long long stamp = 0;
    float money = 0.5f;
    bool isLogin = false;
    std::vector<int> stars;
    ItemData item;
    std::vector<ItemData> items;
    SerializableDictionary<std::string, int> counters;
    // Compares every member, so one EXPECT_EQ covers the whole record and a newly added member is
    // included automatically.
    friend bool operator==(const OSDataSave&, const OSDataSave&) = default;
    // Pairs each JSON name with its member. The order here is the order in the text, and a member
    // left out would be neither saved nor loaded.
    static constexpr auto Fields() {
        return std::tuple{Field("token", &OSDataSave::token),      Field("lv", &OSDataSave::lv),
                          Field("stamp", &OSDataSave::stamp),      Field("money", &OSDataSave::money),
                          Field("isLogin", &OSDataSave::isLogin),  Field("stars", &OSDataSave::stars),
                          Field("item", &OSDataSave::item),        Field("items", &OSDataSave::items),
                          Field("counters", &OSDataSave::counters)};
    }
};

struct TaskSave {
    static constexpr std::string_view FullName = "Zeph.TaskSave";
    int day = 0;
    friend bool operator==(const TaskSave&, const TaskSave&) = default;
    static constexpr auto Fields() { return std::tuple{Field("day", &TaskSave::day)}; }
};

class PrefsJson : public ::testing::Test {
  protected:
    // The store under test is a shared instance, so every test installs a fresh, empty backing
    // store.
    void SetUp() override {
        store = std::make_shared<MemoryPrefsStore>();
        PrefsJsonStore::Instance().SetStore(store);
    }
    // Detaches the backing store so that nothing carries over into the next test.
    void TearDown() override { PrefsJsonStore::Instance().SetStore(nullptr); }

    // Every member differs from its default, so a member that was not saved or loaded makes the
    // comparison fail.
    static OSDataSave Sample() {
        OSDataSave r;
        // The embedded quote has to be escaped in the JSON text and restored on loading.
        r.token = "tok\"en";
        r.lv = 42;
        // Too large for 32 bits, so a narrowing on the way would be noticed.
        r.stamp = 1700000000123LL;
        // Exactly representable in binary, which lets the round trip be compared with plain
        // equality.
        r.money = 12.25f;
        r.isLogin = true;
        r.stars = {3, 2};
        r.item = {PropType::Flash, 4};
        r.items = {{PropType::Laser, 1}, {PropType::Colouring, 9}};
        // Inserted as b, then a, so that insertion order can be told from sorted order.
        r.counters["b"] = 2;
        r.counters["a"] = 1;
        return r;
    }

    std::shared_ptr<MemoryPrefsStore> store;
};

TEST_F(PrefsJson, RoundTripsUnderPrefixAndFullName) {
    const OSDataSave saved = Sample();
    PrefsJsonStore::Instance().Save("OS", saved);
    // "OS" followed by "OSDataSave", with no separator between them.
    EXPECT_TRUE(store->HasKey("OSOSDataSave"));
    OSDataSave loaded;
    PrefsJsonStore::Instance().Load("OS", loaded);
    EXPECT_EQ(loaded, saved);

    TaskSave task{7};
    PrefsJsonStore::Instance().Save("TaskManager", task);
    EXPECT_TRUE(store->HasKey("TaskManagerZeph.TaskSave"));
}

TEST_F(PrefsJson, WritesFieldsInDeclarationOrderAndDictionariesAsTwoArrays) {
    PrefsJsonStore::Instance().Save("OS", Sample());
    const std::string text = store->GetString("OSOSDataSave");
    // ordered_json keeps members in text order; the plain json type would sort them and hide a
    // wrong order.
    const auto json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> names;
    for (const auto& [key, value] : json.items()) names.push_back(key);
    EXPECT_EQ(names, (std::vector<std::string>{"token", "lv", "stamp", "money", "isLogin", "stars", "item",
                                               "items", "counters"}));
    // Insertion order is kept, and the values list below runs parallel to it: b goes with 2, a
    // with 1.
    EXPECT_EQ(json["counters"]["keys"], nlohmann::ordered_json::parse(R"(["b","a"])"));
    EXPECT_EQ(json["counters"]["values"], nlohmann::ordered_json::parse("[2,1]"));
    EXPECT_EQ(json["item"]["prop"], 3);
}

// An absent key is no error: the record keeps the values it had, and the log line ends after the
// colon.
TEST_F(PrefsJson, NothingStoredLeavesTheRecordAndLogsAnEmptyText) {
    OSDataSave record = Sample();
    Capture capture;
    PrefsJsonStore::Instance().Load("game", record);
    EXPECT_EQ(record, Sample());
    EXPECT_TRUE(capture.Has("LOAD JSON:gameOSDataSave:"));
}

TEST_F(PrefsJson, LogsTheLoadedText) {
    store->SetString("GAMEZeph.TaskSave", R"({"day":3})");
    Capture capture;
    TaskSave t;
    PrefsJsonStore::Instance().Load("GAME", t);
    EXPECT_EQ(t.day, 3);
    EXPECT_TRUE(capture.Has(R"(LOAD JSON:GAMEZeph.TaskSave:{"day":3})"));
}

// Missing members get the defaults of the record type, not the values the record held before. The
// record starts with lv 42 and prop Flash; afterwards lv is 5 from the text and prop is Bomb
// again, also inside the nested item.
TEST_F(PrefsJson, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    store->SetString("OSOSDataSave", R"({"lv":5,"unknown":{"deep":[1,2]},"item":{"count":2}})");
    OSDataSave record = Sample();
    PrefsJsonStore::Instance().Load("OS", record);
    OSDataSave expected;
    expected.lv = 5;
    expected.item.count = 2;
    EXPECT_EQ(record, expected);
}

// The type name in the key keeps them apart: "GAMEOSDataSave" and "GAMEZeph.TaskSave".
TEST_F(PrefsJson, TwoRecordTypesUnderOnePrefixStayApart) {
    PrefsJsonStore::Instance().Save("GAME", Sample());
    PrefsJsonStore::Instance().Save("GAME", TaskSave{9});
    OSDataSave a;
    TaskSave b;
    PrefsJsonStore::Instance().Load("GAME", a);
    PrefsJsonStore::Instance().Load("GAME", b);
    EXPECT_EQ(a, Sample());
    EXPECT_EQ(b.day, 9);
}

// Three keys and two values give two pairs; the surplus key z is dropped without an exception.
TEST_F(PrefsJson, DictionaryPairsUpToTheShorterList) {
    store->SetString("OSOSDataSave", R"({"counters":{"keys":["x","y","z"],"values":[1,2]}})");
    OSDataSave record;
    PrefsJsonStore::Instance().Load("OS", record);
    EXPECT_EQ(record.counters.Count(), 2u);
    EXPECT_EQ(record.counters.TryGetValue("y"), 2);
    EXPECT_FALSE(record.counters.ContainsKey("z"));
}

// Texts the record cannot be read from: each throws the typed error, carrying key and raw text, and
// leaves the record as it was, with no "LOAD JSON:" line.
class PrefsJsonBadText : public PrefsJson, public ::testing::WithParamInterface<const char*> {};

TEST_P(PrefsJsonBadText, RaisesTheTypedErrorAndKeepsTheRecord) {
    store->SetString("OSOSDataSave", GetParam());
    // Starts from a filled record, so a load that fails halfway, for example at the second element
    // of stars, would show as a difference.
    OSDataSave record = Sample();
    Capture capture;
    try {
        PrefsJsonStore::Instance().Load("OS", record);
        // Reached only if Load returns normally; otherwise a missing exception would go unnoticed.
        FAIL() << "no error for " << GetParam();
    } catch (const JsonRecordError& e) {
        EXPECT_EQ(e.Key(), "OSOSDataSave");
        EXPECT_EQ(e.Text(), GetParam());
    }
    EXPECT_EQ(record, Sample());
    EXPECT_FALSE(capture.HasPart("LOAD JSON:"));
}

// Covers broken syntax, roots that are not objects, a repeated dictionary key, and values that do
// not fit their member. 1e20 exceeds an int, 2.5 is not whole, 1e300 exceeds a float, and 1 is not
// accepted as a bool.
INSTANTIATE_TEST_SUITE_P(Texts, PrefsJsonBadText,
                         ::testing::Values("not json", R"({"lv":5)", "[1,2]", "null",
                                           R"({"counters":{"keys":["a","a"],"values":[1,2]}})",
                                           R"({"lv":"five"})", R"({"lv":1e20})", R"({"lv":2.5})",
                                           R"({"money":1e300})", R"({"stars":[1,"x"]})", R"({"isLogin":1})",
                                           R"({"item":[]})"));

TEST_F(PrefsJson, WithoutAStoreNothingHappensButALogLine) {
    PrefsJsonStore::Instance().SetStore(nullptr);
    Capture capture;
    OSDataSave record = Sample();
    PrefsJsonStore::Instance().Save("OS", record);
    PrefsJsonStore::Instance().Load("OS", record);
    EXPECT_EQ(record, Sample());
    // One error from Save and one from Load; neither throws.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
}

TEST(SerializableDictionary, ListsFollowTheLastSerialisation) {
    SerializableDictionary<std::string, int> d;
    d["a"] = 1;
    d["b"] = 2;
    // Copies the live entries into the two lists; until it runs again, the lists do not follow
    // changes.
    d.OnBeforeSerialize();
    EXPECT_EQ(d.keys, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(d.values, (std::vector<int>{1, 2}));
    d["c"] = 3;
    EXPECT_EQ(d.ToDictionary().size(), 2u);  // reflects the lists, not later changes
    // Add refuses an existing key and keeps its value, while the index operator above inserts.
    EXPECT_FALSE(d.Add("a", 5));
    EXPECT_EQ(d.TryGetValue("a"), 1);
}

TEST(SerializableDictionary, ToDictionaryReportsRepeatedKeysAndShortValues) {
    SerializableDictionary<std::string, int> d;
    // The first a pairs with 1, the second a is a repeat, and b has no value left. Only a=1
    // survives: the first entry wins.
    d.keys = {"a", "a", "b"};
    d.values = {1, 2};
    Capture capture;
    // Starts as true, so the false below must come from the call.
    bool complete = true;
    const auto map = d.ToDictionary(&complete);
    EXPECT_FALSE(complete);
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(map.at("a"), 1);
    // The repeated key and the missing value together produce a single warning.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
}

}  // namespace prefs_json_test
}  // namespace zeph
