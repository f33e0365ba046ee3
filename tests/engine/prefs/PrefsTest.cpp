/*
 * Drives the static Prefs calls, which share one current store across the process, and checks
 * which file that store uses and when its changes are written. Because the state is shared, the
 * fixture closes the store before and after each test, and the tests steer paths either with
 * Prefs::Open or by changing environment variables for one scope. Opening another store, closing
 * and the timed save are each checked by what can be read afterwards.
 */
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <optional>

#include "tests/support/TempFolder.h"

namespace zeph::engine {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one scope, or unsets it for nullptr.
class EnvVar {
  public:
    // The old value is copied into a string, since setenv may invalidate the pointer getenv
    // returned. The name is kept as a pointer and must outlive the object; the tests pass
    // literals.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // An empty old_ means the variable was not set before, so it is unset again instead of being
    // left empty.
    ~EnvVar() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override { Prefs::Close(); }
    // Runs before folder_ is destroyed, so the store is closed while its folder still exists.
    void TearDown() override { Prefs::Close(); }
    testsupport::TempFolder folder_;
};

TEST_F(PrefsTest, DefaultPathFollowsTheUserDataFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An absolute XDG_DATA_HOME wins; an unset, empty or relative one falls back to .local/share
    // under HOME.
    const Case cases[] = {
        {"/data/xdg", "/home/u", "/data/xdg/zeph/prefs.sqlite"},
        {nullptr, "/home/u", "/home/u/.local/share/zeph/prefs.sqlite"},
        {"", "/home/u", "/home/u/.local/share/zeph/prefs.sqlite"},
        {"relative/xdg", "/home/u", "/home/u/.local/share/zeph/prefs.sqlite"},  // not absolute: ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EnvVar home("HOME", c.home);
        EXPECT_EQ(Prefs::DefaultPath(), fs::path(c.expected));
    }
}

TEST_F(PrefsTest, FirstUseOpensTheDefaultStoreInAPrivateFolder) {
    EnvVar xdg("XDG_DATA_HOME", folder_.Path().c_str());
    const fs::path expected = folder_ / "zeph" / "prefs.sqlite";
    Prefs::SetInt("coins", 250);
    EXPECT_EQ(Prefs::Store().Path(), expected);
    EXPECT_TRUE(Prefs::Save());
    struct stat st {};
    ASSERT_EQ(::stat((folder_ / "zeph").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // The variable set above is still in force, so the next call opens the same default file and
    // finds the saved coins.
    EXPECT_TRUE(Prefs::Close());
    EXPECT_EQ(Prefs::GetInt("coins"), 250);  // reopened the default store on use
}

TEST_F(PrefsTest, OpeningAnotherStoreSavesTheFirst) {
    const fs::path first = folder_ / "first.sqlite";
    const fs::path second = folder_ / "second.sqlite";
    ASSERT_TRUE(Prefs::Open(first));
    Prefs::SetString("name", "ada");
    Prefs::SetFloat("volume", 0.75f);
    ASSERT_TRUE(Prefs::Open(second));
    EXPECT_FALSE(Prefs::HasKey("name"));
    Prefs::SetInt("level", 3);
    // This clears the second store only; the values of the first were written when the second was
    // opened.
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("level"));
    ASSERT_TRUE(Prefs::Open(first));
    EXPECT_EQ(Prefs::GetString("name"), "ada");
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.75f);
    Prefs::DeleteKey("name");
    EXPECT_TRUE(Prefs::Close());
    ASSERT_TRUE(Prefs::Open(first));
    EXPECT_FALSE(Prefs::HasKey("name"));
}

TEST_F(PrefsTest, UnwritablePathReportsFalseButKeepsValues) {
    testsupport::WriteFile(folder_ / "file", "x");
    EXPECT_FALSE(Prefs::Open(folder_ / "file" / "prefs.sqlite"));
    Prefs::SetInt("k", 1);
    // Even after Open returned false, sets and gets work from memory, while Save and Close report
    // that nothing reached a file.
    EXPECT_EQ(Prefs::GetInt("k"), 1);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_FALSE(Prefs::Close());
}

TEST_F(PrefsTest, SaveIfDueSavesAFirstChangeAtOnceAndThenAtMostOnceASecond) {
    const fs::path path = folder_ / "due.sqlite";
    ASSERT_TRUE(Prefs::Open(path));
    Prefs::SaveIfDue();  // nothing changed: nothing to do
    Prefs::SetInt("level", 1);
    EXPECT_TRUE(Prefs::Store().HasUnsaved());
    Prefs::SaveIfDue();
    EXPECT_FALSE(Prefs::Store().HasUnsaved());
    // Within the second after that save a change waits; an explicit Save does not.
    Prefs::SetInt("level", 2);
    // This relies on running less than a second after the save above, so the change to 2 stays
    // pending and the reader below still sees 1.
    Prefs::SaveIfDue();
    EXPECT_TRUE(Prefs::Store().HasUnsaved());
    {
        PrefStore reader(path);  // another connection sees only what was committed
        EXPECT_EQ(reader.GetInt("level"), 1);
    }
    EXPECT_TRUE(Prefs::Save());
    EXPECT_FALSE(Prefs::Store().HasUnsaved());
    // Opening another store starts afresh: its first change is saved at once too.
    ASSERT_TRUE(Prefs::Open(folder_ / "other.sqlite"));
    Prefs::SetInt("level", 3);
    Prefs::SaveIfDue();
    EXPECT_FALSE(Prefs::Store().HasUnsaved());
}

}  // namespace
}  // namespace zeph::engine
