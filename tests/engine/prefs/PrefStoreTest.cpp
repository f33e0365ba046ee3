/*
 * Runs PrefStore against real SQLite files in a temporary folder. Most tests write through one
 * store inside a block, let it go out of scope and open the same path again, so the answers of the
 * second store come from the file and not from the first one's memory. Others go behind the
 * store's back with a second SQLite connection, raw bytes, file modes or symbolic links, and then
 * look at the rows, the folder and the captured log lines. Where opening itself should log
 * something, the log::Capture is made before the store.
 */
#include "engine/prefs/PrefStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <variant>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace zeph::engine {
namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

using Value = std::variant<int, float, std::string>;

class PrefStoreTest : public ::testing::Test {
  protected:
    fs::path StorePath() const { return folder_ / "prefs.sqlite"; }

    // The type held by the variant picks the setter, so the C++ type of a table entry decides: 0
    // goes to SetInt, 0.1f to SetFloat and a std::string to SetString.
    static void SetValue(PrefStore& store, const std::string& key, const Value& value) {
        if (auto* i = std::get_if<int>(&value))
            store.SetInt(key, *i);
        else if (auto* f = std::get_if<float>(&value))
            store.SetFloat(key, *f);
        else
            store.SetString(key, std::get<std::string>(value));
    }

    // Compares floats by their bits, so -0 and NaN are checked exactly too.
    static void ExpectValue(const PrefStore& store, const std::string& key, const Value& value) {
        // A failed ASSERT returns from this helper but not from its caller, so the loop over the
        // cases goes on with the next key.
        ASSERT_TRUE(store.HasKey(key)) << key;
        if (auto* i = std::get_if<int>(&value)) {
            // The default is the bitwise complement of the expected number and so can never equal
            // it: -1 for 0, int min for int max. A getter that fell back to its default would fail
            // here.
            EXPECT_EQ(store.GetInt(key, ~*i), *i) << key;
        } else if (auto* f = std::get_if<float>(&value)) {
            const float got = store.GetFloat(key, 12345.0f);
            // NaN is not equal even to itself, so any NaN that comes back is accepted.
            if (std::isnan(*f)) {
                EXPECT_TRUE(std::isnan(got)) << key;
            } else {
                // An == would take 0.0f for -0.0f; the bytes differ in the sign bit, so memcmp
                // tells them apart.
                EXPECT_EQ(std::memcmp(&got, f, sizeof got), 0) << key << ": " << got << " != " << *f;
            }
        } else {
            // The default is not empty, because the "string empty" case would otherwise pass even
            // if the value had been lost.
            EXPECT_EQ(store.GetString(key, "<default>"), std::get<std::string>(value)) << key;
        }
    }

    // GoogleTest builds a new fixture object for each test, so every test starts with its own
    // folder.
    TempFolder folder_;
};

// The names serve as keys in one store and must stay distinct. The string with nul bytes is built
// with its length, 4, because a plain literal would end at the first nul and leave just "a".
std::vector<std::pair<std::string, Value>> RoundTripCases() {
    return {
        {"int zero", 0},
        {"int negative", -42},
        {"int max", std::numeric_limits<int>::max()},
        {"int min", std::numeric_limits<int>::min()},
        {"float tenth", 0.1f},
        {"float negative zero", -0.0f},
        {"float max", std::numeric_limits<float>::max()},
        {"float denormal", std::numeric_limits<float>::denorm_min()},
        {"float infinity", std::numeric_limits<float>::infinity()},
        {"float minus infinity", -std::numeric_limits<float>::infinity()},
        {"float nan", std::numeric_limits<float>::quiet_NaN()},
        {"string empty", std::string()},
        {"string plain", std::string("hello")},
        {"string utf8", std::string("ภาษาไทย 日本語 émoji 🎱")},
        {"string with nul", std::string("a\0b\0", 4)},
        {"string long", std::string(100000, 'x')},
        {"string json", std::string(R"({"token":"abc","n":[1,2]})")},
    };
}

TEST_F(PrefStoreTest, EachTypeRoundTripsInMemoryAndThroughTheFile) {
    const auto cases = RoundTripCases();
    {
        PrefStore store(StorePath());
        ASSERT_TRUE(store.OnDisk());
        // All keys are set before the first one is read, so a set that disturbed another key's
        // value would show.
        for (const auto& [key, value] : cases) SetValue(store, key, value);
        for (const auto& [key, value] : cases) ExpectValue(store, key, value);  // unsaved sets are readable
        ASSERT_TRUE(store.Save());
    }
    PrefStore reopened(StorePath());
    for (const auto& [key, value] : cases) ExpectValue(reopened, key, value);
}

TEST_F(PrefStoreTest, WrongGetterGivesTheDefaultEvenAfterReopen) {
    {
        PrefStore store(StorePath());
        store.SetInt("i", 7);
        store.SetFloat("f", 2.5f);
        // The text consists of digits on purpose: SQLite can convert such text to a number, and
        // the type must still be string after the reopen.
        store.SetString("s", "12");
        ASSERT_TRUE(store.Save());
    }
    PrefStore store(StorePath());
    // Each default passed here differs from the stored value and from the type's zero, so the
    // result can only be the caller's default.
    EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetString("f", "d"), "d");
    EXPECT_EQ(store.GetInt("s", -1), -1);  // a number in a string is still a string
    EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);
    // With no default given, the getters fall back to 0, 0.0f and an empty string.
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetString("missing"), "");
}

TEST_F(PrefStoreTest, SettingAnotherTypeReplacesTheValue) {
    {
        PrefStore store(StorePath());
        store.SetInt("k", 3);
        ASSERT_TRUE(store.Save());
        // The int is already in the file, so the next Save has to replace a stored row with one of
        // another type. In memory the change of type counts at once, as the next line checks.
        store.SetString("k", "three");
        EXPECT_EQ(store.GetInt("k", -1), -1);
        ASSERT_TRUE(store.Save());
    }
    PrefStore store(StorePath());
    EXPECT_EQ(store.GetString("k"), "three");
    EXPECT_EQ(store.GetInt("k", -1), -1);
}

TEST_F(PrefStoreTest, DeletesReachTheFileAtSave) {
    {
        PrefStore store(StorePath());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("b");
        // Deleting a key that was never set must do no harm: the Save below still has to succeed.
        store.DeleteKey("never-set");
        // Set and deleted between two saves, this key must leave no trace in the file.
        store.SetInt("unsaved", 4);
        store.DeleteKey("unsaved");
        EXPECT_FALSE(store.HasKey("b"));
        ASSERT_TRUE(store.Save());
    }
    {
        PrefStore store(StorePath());
        EXPECT_TRUE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_TRUE(store.HasKey("c"));
        EXPECT_FALSE(store.HasKey("unsaved"));
        store.DeleteAll();
        store.SetInt("after", 5);  // a set after DeleteAll survives the same Save
        // The delete is visible in memory before any Save, just as a set is.
        EXPECT_FALSE(store.HasKey("a"));
        ASSERT_TRUE(store.Save());
    }
    {
        PrefStore store(StorePath());
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("c"));
        EXPECT_EQ(store.GetInt("after"), 5);
        // This time nothing is set after DeleteAll, so the Save has only the clearing to write.
        store.DeleteAll();
        ASSERT_TRUE(store.Save());
    }
    PrefStore store(StorePath());
    EXPECT_FALSE(store.HasKey("after"));
}

TEST_F(PrefStoreTest, SetsNotSavedAreLostUnlessClosed) {
    {
        PrefStore store(StorePath());
        store.SetInt("saved", 1);
        ASSERT_TRUE(store.Save());
        // The file holds 1 and memory holds 2 from here on. Reading 1 after the reopen shows that
        // the last Save counts, not the last set.
        store.SetInt("saved", 2);
        store.SetInt("unsaved", 3);
    }  // dropped without Save, as a crash would
    {
        PrefStore store(StorePath());
        EXPECT_EQ(store.GetInt("saved"), 1);
        EXPECT_FALSE(store.HasKey("unsaved"));
        store.SetInt("closed", 4);
        // No Save was called for "closed", so Close itself must write what is pending. Afterwards
        // the store has no file, which is why the Save below returns false.
        EXPECT_TRUE(store.Close());
        EXPECT_FALSE(store.OnDisk());
        EXPECT_EQ(store.GetInt("closed"), 4);  // still answers from memory
        EXPECT_FALSE(store.Save());
    }
    PrefStore store(StorePath());
    EXPECT_EQ(store.GetInt("closed"), 4);
}

// Proves a Save writes only what changed: a row edited behind the store's back is left alone.
TEST_F(PrefStoreTest, SaveRewritesOnlyChangedKeys) {
    PrefStore store(StorePath());
    store.SetInt("mine", 1);
    store.SetInt("theirs", 1);
    ASSERT_TRUE(store.Save());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(StorePath().c_str(), &other), SQLITE_OK);
    // Run outside an explicit transaction, the update is committed at once. The file now has 99
    // for "theirs", while the open store last set it to 1.
    ASSERT_EQ(
        sqlite3_exec(other, "UPDATE prefs SET value = 99 WHERE key = 'theirs'", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(other);

    // Only "mine" changes. A Save that wrote every key again would put 1 back over the 99.
    store.SetInt("mine", 2);
    ASSERT_TRUE(store.Save());
    PrefStore reopened(StorePath());
    EXPECT_EQ(reopened.GetInt("mine"), 2);
    EXPECT_EQ(reopened.GetInt("theirs"), 99);
}

TEST_F(PrefStoreTest, FailedSaveReportsFalseAndKeepsChangesForTheNextSave) {
    PrefStore store(StorePath());
    store.SetInt("base", 1);
    ASSERT_TRUE(store.Save());

    // Another connection holding the write lock makes the store's transaction fail.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(StorePath().c_str(), &other), SQLITE_OK);
    // SQLite allows one writer at a time, and BEGIN IMMEDIATE takes that place right away instead
    // of waiting for the first write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // One set and one delete are pending, so both kinds of change have to outlive the failed Save.
    store.SetInt("pending", 2);
    store.DeleteKey("base");
    {
        // The capture covers just the failing Save, which must log exactly one error.
        log::Capture capture;
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    }
    // Rolling back frees the lock and leaves the rows as the first Save wrote them. The next Save
    // then succeeds without any value being set again.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store.Save());
    PrefStore reopened(StorePath());
    EXPECT_EQ(reopened.GetInt("pending"), 2);
    EXPECT_FALSE(reopened.HasKey("base"));
}

TEST_F(PrefStoreTest, FileIsPrivateAndMissingFoldersAreMadePrivate) {
    const fs::path nested = folder_ / "a" / "b" / "prefs.sqlite";
    // With this mask, files and folders made with the usual modes would come out as 0644 and 0755,
    // so the 0600 and 0700 expected below have to be the store's own doing.
    const mode_t oldMask = ::umask(022);
    {
        PrefStore store(nested);
        ASSERT_TRUE(store.OnDisk());
        store.SetString("token", "secret");
        ASSERT_TRUE(store.Save());
        // The modes are read while the store is open, because SQLite normally removes the -wal
        // file when the last connection closes. That file holds saved values too and must be just
        // as private.
        for (const fs::path& file : {nested, fs::path(nested.string() + "-wal")}) {
            struct stat st {};
            ASSERT_EQ(::stat(file.c_str(), &st), 0) << file;
            EXPECT_EQ(st.st_mode & 0777, 0600u) << file;
        }
    }
    ::umask(oldMask);
    for (const fs::path& dir : {folder_ / "a", folder_ / "a" / "b"}) {
        struct stat st {};
        ASSERT_EQ(::stat(dir.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << dir;
    }
    // A store left readable by others is made private when opened.
    ASSERT_EQ(::chmod(nested.c_str(), 0644), 0);
    // Opening alone has to bring 0644 back to 0600; no Save follows. The token shows that the
    // content was kept.
    PrefStore reopened(nested);
    EXPECT_EQ(reopened.GetString("token"), "secret");
    struct stat st {};
    ASSERT_EQ(::stat(nested.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(PrefStoreTest, KeysAndValuesThatLookLikeSqlAreStoredLiterally) {
    // Quotes, LIKE wildcards and SQLite's parameter forms would change the meaning of a statement
    // if keys were pasted into its text. The empty key and a key with a nul inside count as
    // ordinary keys; the last one is given its length, 7, so that it is not cut to "nul".
    const std::vector<std::string> keys = {
        "'; DROP TABLE prefs; --",
        "\"quoted\"",
        "it's",
        "%",
        "_",
        "?1",
        ":name",
        "@x",
        "$y",
        "a' OR '1'='1",
        "key with spaces",
        "ключ",
        "",
        std::string("nul\0key", 7),
    };
    {
        PrefStore store(StorePath());
        // Each value repeats its key and index, for example "% value 3", so two keys that got
        // mixed up would be noticed.
        for (std::size_t i = 0; i < keys.size(); ++i)
            store.SetString(keys[i], keys[i] + " value " + std::to_string(i));
        store.SetString("plain", "x'); DELETE FROM prefs; --");
        ASSERT_TRUE(store.Save());
        store.DeleteKey("%");  // a LIKE pattern must not delete more than itself
        ASSERT_TRUE(store.Save());
    }
    PrefStore store(StorePath());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == "%") {
            EXPECT_FALSE(store.HasKey(keys[i]));
            continue;
        }
        EXPECT_EQ(store.GetString(keys[i]), keys[i] + " value " + std::to_string(i)) << keys[i];
    }
    EXPECT_EQ(store.GetString("plain"), "x'); DELETE FROM prefs; --");
    // Had the last key been cut at its nul byte, it would be found under this name.
    EXPECT_FALSE(store.HasKey("nul"));
}

// ---- [bad files]

std::string SqliteFile(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    // Closing the last connection makes SQLite move what is still in a -wal file into the main
    // file, so the bytes read next hold all the changes.
    sqlite3_close(db);
    return ReadFile(path);
}

// A real store of ours with a page of its table overwritten.
std::string DamagedStore(const fs::path& path) {
    {
        PrefStore store(path);
        // 300 values of 100 characters are at least 30000 bytes, enough to reach well past the
        // range overwritten below.
        for (int i = 0; i < 300; ++i)
            store.SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
        // Close writes the 300 sets; no Save is called.
        store.Close();
    }
    std::string bytes = ReadFile(path);
    // The size check keeps the fill inside the string. It overwrites the 200 bytes from 12338 up
    // to 12538 and leaves the start of the file, with its SQLite header, intact, so the damage
    // cannot be seen from the header.
    if (bytes.size() > 4096 * 3 + 300)
        std::fill(bytes.begin() + 4096 * 3 + 50, bytes.begin() + 4096 * 3 + 250, '\xff');
    return bytes;
}

// One way to spoil a store. The function returns the bytes to test; it gets the path because some
// cases must first build a real SQLite file there, while the plain noise cases ignore it.
struct BadFile {
    const char* name;
    std::string (*make)(const fs::path&);
};

const BadFile kBadFiles[] = {
    {"short text", [](const fs::path&) { return std::string("not a database"); }},
    {"page of noise",
     [](const fs::path&) {
         std::string bytes(4096, '\0');
         // Arithmetic instead of random numbers gives the same noise in each run: byte 0 is 0,
         // byte 1 is 7919 % 251 = 138.
         for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7919 % 251);
         return bytes;
     }},
    {"sqlite header then noise",
     [](const fs::path&) { return std::string("SQLite format 3\0", 16) + std::string(4080, '\x5a'); }},
    {"foreign schema",
     [](const fs::path& p) { return SqliteFile(p, "CREATE TABLE scores(name TEXT, points INT)"); }},
    {"foreign table named prefs",
     [](const fs::path& p) { return SqliteFile(p, "CREATE TABLE prefs(key TEXT, value TEXT)"); }},
    {"our schema, future version",
     [](const fs::path& p) {
         SqliteFile(p, "");
         { PrefStore store(p); }
         // The store made and dropped just before has left its own schema in the file, so this
         // case differs from a good store by its version number.
         return SqliteFile(p, "PRAGMA user_version = 2");
     }},
    {"damaged page", DamagedStore},
};

TEST_F(PrefStoreTest, BadFileIsMovedAsideWithOneWarningAndReplaced) {
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.name);
        // Each case has its own folder, so exactly one moved file can be expected in it.
        TempFolder folder;
        const fs::path path = folder / "prefs.sqlite";
        const std::string bytes = bad.make(path);
        // SQLite would read a leftover -wal file together with the main file, so it goes first and
        // the bytes alone decide. Removing a file that is not there is no error.
        fs::remove(fs::path(path.string() + "-wal"));
        WriteFile(path, bytes);

        log::Capture capture;
        {
            PrefStore store(path);
            ASSERT_TRUE(store.OnDisk());
            // The damaged store had a "key1", so finding it here would mean that the old file was
            // still in use.
            EXPECT_FALSE(store.HasKey("key1"));
            store.SetInt("fresh", 1);
            ASSERT_TRUE(store.Save());
        }
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-"))
                aside.push_back(entry.path());
        }
        // This has to be an ASSERT, since aside[0] is read below.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), bytes);

        const auto lines = capture.Lines();
        // The search below dereferences its result without a check and relies on this ASSERT
        // having found a warning.
        ASSERT_EQ(capture.Count(LogLevel::Warning), 1u);
        EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
        const std::string& warning = std::find_if(lines.begin(), lines.end(), [](const LogLine& l) {
                                         return l.level == LogLevel::Warning;
                                     })->text;
        // The space after the path matters: in the moved file's name the path is followed by
        // ".corrupt-", so that name alone cannot satisfy this check.
        EXPECT_NE(warning.find(path.string() + " "), std::string::npos) << warning;
        EXPECT_NE(warning.find(aside[0].string()), std::string::npos) << warning;

        PrefStore reopened(path);
        EXPECT_EQ(reopened.GetInt("fresh"), 1);
    }
}

TEST_F(PrefStoreTest, SecondBadFileNeverOverwritesTheFirstMovedAside) {
    WriteFile(StorePath(), "first garbage");
    { PrefStore store(StorePath()); }
    // This overwrites the fresh store that replaced the first garbage. The two opens follow each
    // other closely, so a name made from the time in whole seconds could come out the same twice.
    WriteFile(StorePath(), "second garbage");
    { PrefStore store(StorePath()); }

    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(folder_.Path())) {
        if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-"))
            kept.push_back(ReadFile(entry.path()));
    }
    // A directory is listed in no fixed order, so the contents are sorted before they are
    // compared.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first garbage", "second garbage"}));
}

TEST_F(PrefStoreTest, EmptyFileBecomesAStoreWithoutWarning) {
    // SQLite takes a file of zero bytes for an empty database, so it is filled in place and not
    // moved aside.
    WriteFile(StorePath(), "");
    log::Capture capture;
    PrefStore store(StorePath());
    EXPECT_TRUE(store.OnDisk());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);
    for (const auto& entry : fs::directory_iterator(folder_.Path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.sqlite.corrupt-"));
    }
}

// ---- [unreachable paths]

TEST_F(PrefStoreTest, UnreachablePathLogsAnErrorAndWorksInMemory) {
    WriteFile(folder_ / "file", "x");
    fs::create_directory(folder_ / "dir");
    fs::create_directory(folder_ / "locked");
    ::chmod((folder_ / "locked").c_str(), 0500);
    struct Case {
        const char* name;
        fs::path path;
        bool needsNonRoot;  // root writes into a read-only folder regardless
    };
    // Three cases fail for root as well: a plain file cannot hold a folder, a folder is no
    // database, and /proc lets nobody create entries.
    const Case cases[] = {
        {"folder is a file", folder_ / "file" / "prefs.sqlite", false},
        {"path is a folder", folder_ / "dir", false},
        {"read-only file system", "/proc/zeph-prefs-test/prefs.sqlite", false},
        {"read-only folder", folder_ / "locked" / "prefs.sqlite", true},
    };
    for (const Case& c : cases) {
        if (c.needsNonRoot && ::geteuid() == 0) continue;
        SCOPED_TRACE(c.name);
        log::Capture capture;
        PrefStore store(c.path);
        EXPECT_FALSE(store.OnDisk());
        // The errors are counted before Save and Close run, so this one line comes from opening.
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(capture.HasPart("in memory only"));
        store.SetInt("k", 5);
        EXPECT_EQ(store.GetInt("k"), 5);
        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.Close());
    }
    EXPECT_TRUE(fs::is_directory(folder_ / "dir"));  // never moved aside as a bad store
    EXPECT_EQ(ReadFile(folder_ / "file"), "x");
    ::chmod((folder_ / "locked").c_str(), 0700);
}

TEST_F(PrefStoreTest, ALinkInTheStoresPlaceIsAnUnusableStoreAndItsTargetIsLeftAlone) {
    const fs::path target = folder_ / "elsewhere.txt";
    WriteFile(target, "not yours");
    ::chmod(target.c_str(), 0644);
    const struct {
        const char* name;
        fs::path to;
    } cases[] = {{"link to a file", target}, {"dangling link", folder_ / "nothing-here"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // create_symlink fails if the name exists, so the link of the round before goes first.
        // fs::remove takes away the link itself and not its target.
        fs::remove(StorePath());
        fs::create_symlink(c.to, StorePath());
        log::Capture capture;
        PrefStore store(StorePath());
        EXPECT_FALSE(store.OnDisk());
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(capture.HasPart("is a symbolic link"));
        store.SetInt("k", 5);
        EXPECT_FALSE(store.Save());
        // The link is neither replaced nor moved aside as a bad file would be.
        EXPECT_TRUE(fs::is_symlink(StorePath()));
    }
    // Creating a database through the dangling link would have made this file.
    EXPECT_FALSE(fs::exists(folder_ / "nothing-here"));
    EXPECT_EQ(ReadFile(target), "not yours");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // chmod follows links, so making the store private through this one would have turned the
    // target's 0644 into 0600.
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

}  // namespace
}  // namespace zeph::engine
