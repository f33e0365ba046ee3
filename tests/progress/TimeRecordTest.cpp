/*
 * Checks how a start-up on a pinned clock decides whether a new local day has begun and which of
 * the seven signing days is open. SetLocal() fixes the time and zone, then StartUp() saves, drops
 * and re-initialises the holder as a new process would. These decisions are made in Init(), so the
 * clock has to be set before StartUp(), and a later change shows at the following one. Two time
 * scales meet here: lastGameTicks holds local ticks, nextSignTime holds Unix milliseconds.
 */
#include "progress/TimeRecord.h"

#include "QelUtils/prefs/MemoryPrefsStore.h"
#include "QelUtils/prefs/PrefsJsonStore.h"
#include "QelUtils/records/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "progress/RecordFlushRegistry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zeph {
namespace {

using engine::Clock;
using engine::DateTime;
using std::chrono::minutes;

constexpr std::int64_t kMinute = 60'000;

// Wall-clock time to the minute; SetLocal() leaves the seconds at zero, so distances to midnight
// come out exact.
struct Local {
    int year, month, day, hour, minute;
};

class TimeRecordTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FreshInstall();
        RecordFlushRegistry::Clear();
    }
    void TearDown() override {
        TimeRecord::Destroy();
        RecordFlushRegistry::Clear();
        PrefsJsonStore::Instance().SetStore(nullptr);
        Clock::UseSystem();
        Clock::UseSystemUtcOffset();
    }
    static TimeRecord& R() { return TimeRecord::Instance(); }
    // A device with nothing stored.
    void FreshInstall() {
        store = std::make_shared<MemoryPrefsStore>();
        PrefsJsonStore::Instance().SetStore(store);
        TimeRecord::Destroy();
    }
    std::string Stored() const { return store->GetString("TimeRecordTimeData"); }

    // Pins the clock at a local wall-clock time in a zone `offset` minutes from UTC; returns its Unix ms.
    static std::int64_t SetLocal(Local t, int offset = 0) {
        DateTime local{};
        local.year = t.year;
        local.month = t.month;
        local.day = t.day;
        local.hour = t.hour;
        local.minute = t.minute;
        local.utcOffset = minutes{offset};
        const std::int64_t ms = local.UnixMilliseconds().value();
        Clock::SetUtcOffset(minutes{offset});
        Clock::SetFixed(ms);
        return ms;
    }
    // A new process: the previous one wrote its record on its last frame.
    static void StartUp() {
        // Instance() may create the holder here. A new one is clean until it loads, so it does not
        // write over text that a test has just put in the store.
        if (TimeRecord::Instance().IsDirty()) TimeRecord::Instance().CheckSave();
        TimeRecord::Destroy();
        TimeRecord::Instance().Init();
    }
    // GetSignState() gives 0 for a day still to come, 1 for a signed one, 2 for the one open now
    // and 3 for a day outside the cycle.
    static std::vector<int> States() {
        std::vector<int> states;
        for (int day = 0; day < TimeRecord::signMaxDay; ++day) states.push_back(R().GetSignState(day));
        return states;
    }

    std::shared_ptr<MemoryPrefsStore> store;
};

TEST_F(TimeRecordTest, FirstStartUpEverOpensDayOneAndIsWrittenOnTheNextTick) {
    const std::int64_t ms = SetLocal({2026, 6, 5, 9, 30}, 8 * 60);
    StartUp();
    EXPECT_TRUE(R().IsFirstLoginToday());
    EXPECT_FALSE(R().IsSignedToday());
    // The first day counts as 0, so gameDays is the number of new days since then.
    EXPECT_EQ(R().Data().gameDays, 0);
    EXPECT_EQ(States(), (std::vector<int>{2, 0, 0, 0, 0, 0, 0}));
    // Local ticks: the UTC instant moved by the zone's offset.
    const std::int64_t localTicks =
        Clock::TicksFromUnixMilliseconds(ms) + 8LL * 60 * kMinute * Clock::kTicksPerMillisecond;
    EXPECT_EQ(R().Data().lastGameTicks, localTicks);
    EXPECT_EQ(Stored(), "");
    R().CheckSave();
    EXPECT_EQ(Stored(), R"({"lastGameTicks":)" + std::to_string(localTicks) +
                            R"(,"gameDays":0,"nextSignTime":-1,"signDays":-1})");
    EXPECT_FALSE(R().IsDirty());
}

TEST_F(TimeRecordTest, NewDayFollowsTheLocalCalendarDate) {
    struct Case {
        const char* name;
        Local before;
        Local after;
        int offset;
        bool newDay;
    };
    // A new day needs a later local date, not just a different one or enough hours: two minutes
    // over the year end count, while 23 hours and 40 minutes within one date, or a clock set back,
    // do not.
    const Case cases[] = {
        {"same day", {2026, 6, 5, 0, 10}, {2026, 6, 5, 23, 50}, 0, false},
        {"year end", {2026, 12, 31, 23, 59}, {2027, 1, 1, 0, 1}, 0, true},
        // 23:00 local under UTC+8 is 15:00 UTC: the UTC date does not change, the local one does.
        {"local midnight, same UTC date", {2026, 3, 10, 9, 0}, {2026, 3, 10, 23, 0}, 8 * 60, false},
        {"local midnight crossed", {2026, 3, 10, 23, 0}, {2026, 3, 11, 1, 0}, 8 * 60, true},
        {"clock set back a day", {2026, 6, 5, 10, 0}, {2026, 6, 4, 10, 0}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshInstall();
        SetLocal(c.before, c.offset);
        StartUp();
        ASSERT_EQ(R().Data().gameDays, 0);
        SetLocal(c.after, c.offset);
        StartUp();
        EXPECT_EQ(R().IsFirstLoginToday(), c.newDay);
        EXPECT_EQ(R().Data().gameDays, c.newDay ? 1 : 0);
        // Either way the last start-up is now.
        EXPECT_EQ(R().Data().lastGameTicks, Clock::LocalNow().Ticks());
        // Dirty even without a new day, as the time of the last start-up has moved.
        EXPECT_TRUE(R().IsDirty());
    }
}

TEST_F(TimeRecordTest, SevenSigningDaysThenTheCycleRestarts) {
    for (int day = 0; day < TimeRecord::signMaxDay; ++day) {
        SCOPED_TRACE(day);
        SetLocal({2026, 7, 1 + day, 12, 0});
        StartUp();
        EXPECT_FALSE(R().IsSignedToday());
        EXPECT_EQ(R().GetSignState(day), 2);
        R().SignDirty();
        EXPECT_EQ(R().signDays(), day);
        EXPECT_EQ(R().GetSignState(day), 1);
        EXPECT_EQ(R().GetSignState(day + 1), day + 1 < TimeRecord::signMaxDay ? 0 : 3);
    }
    SetLocal({2026, 7, 8, 12, 0});
    StartUp();
    // With day 6 signed, the start-up on the next day puts signDays back to -1 and opens the first
    // day again.
    EXPECT_EQ(R().signDays(), -1);
    EXPECT_EQ(States(), (std::vector<int>{2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(R().Data().gameDays, 7);
}

TEST_F(TimeRecordTest, SigningOpensTheNextDayAtTheComingLocalMidnight) {
    // Local 23:30 is 15:30 UTC at +8 hours and 04:30 UTC of the next day at -5, so a midnight
    // taken from UTC would be wrong in both.
    for (const int offset : {8 * 60, -5 * 60}) {
        SCOPED_TRACE(offset);
        FreshInstall();
        const std::int64_t signedAt = SetLocal({2026, 12, 31, 23, 30}, offset);
        StartUp();
        R().SignDirty();
        const std::int64_t midnight = signedAt + 30 * kMinute;
        EXPECT_EQ(R().Data().nextSignTime, midnight);
        // Past midnight in the same run nothing changes until the next start-up.
        Clock::Advance(40 * kMinute);
        // The clock now reads 00:10 local, but the open day is settled in Init().
        EXPECT_EQ(R().GetSignState(1), 0);

        // One millisecond short, the day stays closed; at exactly midnight it opens, so the bound
        // is inclusive.
        Clock::SetFixed(midnight - 1);
        StartUp();
        EXPECT_TRUE(R().IsSignedToday());
        EXPECT_EQ(R().GetSignState(1), 0);

        Clock::SetFixed(midnight);
        StartUp();
        EXPECT_FALSE(R().IsSignedToday());
        EXPECT_EQ(R().GetSignState(0), 1);
        EXPECT_EQ(R().GetSignState(1), 2);
    }
}

TEST_F(TimeRecordTest, ClockSetBackThreeDaysWaitsForTheStoredMidnight) {
    SetLocal({2026, 6, 10, 12, 0});
    StartUp();
    R().SignDirty();
    const std::int64_t next = R().Data().nextSignTime;

    SetLocal({2026, 6, 7, 12, 0});
    StartUp();
    EXPECT_FALSE(R().IsFirstLoginToday());
    EXPECT_TRUE(R().IsSignedToday());
    EXPECT_EQ(R().GetSignState(1), 0);
    // The last start-up moves back with the clock, so the next day of the set-back calendar is a new day.
    SetLocal({2026, 6, 8, 12, 0});
    StartUp();
    EXPECT_TRUE(R().IsFirstLoginToday());
    // The two answers are independent: the login compares local dates with the last start-up,
    // while signing waits for the stored nextSignTime, the midnight that begins 11 June.
    EXPECT_TRUE(R().IsSignedToday());

    Clock::SetFixed(next);
    StartUp();
    EXPECT_FALSE(R().IsSignedToday());
    EXPECT_EQ(R().GetSignState(1), 2);
}

TEST_F(TimeRecordTest, DaysPastTheCycleAreOutsideIt) {
    SetLocal({2026, 7, 1, 12, 0});
    // signDays is the index of the last signed day, so 5 leaves day 6 open; nextSignTime -1 lies
    // in the past and holds nothing back.
    store->SetString("TimeRecordTimeData",
                     R"({"lastGameTicks":-1,"gameDays":-1,"nextSignTime":-1,"signDays":5})");
    StartUp();
    EXPECT_EQ(R().GetSignState(6), 2);
    EXPECT_EQ(R().GetSignState(8), 3);
    R().SignDirty();
    EXPECT_EQ(R().signDays(), 6);
    EXPECT_EQ(R().GetSignState(7), 3);
}

TEST_F(TimeRecordTest, StoredSignedDayOutsideTheCycleIsClampedOnLoad) {
    struct Case {
        int stored;
        int loaded;
    };
    // Valid values run from -1, nothing signed, to 6, the last day: -5 becomes -1, 7 and 42 become
    // 6, and 3 stays.
    for (const Case c : {Case{-5, -1}, Case{7, 6}, Case{42, 6}, Case{3, 3}}) {
        SCOPED_TRACE(c.stored);
        TimeRecord::Destroy();
        store->SetString("TimeRecordTimeData",
                         R"({"lastGameTicks":-1,"gameDays":-1,"nextSignTime":-1,"signDays":)" +
                             std::to_string(c.stored) + "}");
        engine::log::Capture log;
        // Load() is called and not Init(), which would also set the start-up time and so dirty the
        // record in every case.
        R().Load();
        EXPECT_EQ(R().signDays(), c.loaded);
        EXPECT_EQ(R().IsDirty(), c.stored != c.loaded);
        EXPECT_EQ(log.HasPart("signDays " + std::to_string(c.stored) + " is out of range"),
                  c.stored != c.loaded);
    }
    // Clamped past the last day, the cycle restarts at the next start-up.
    SetLocal({2026, 7, 1, 12, 0});
    // The last case, 3, loaded cleanly, so StartUp() has nothing to write over this text. 42
    // becomes 6 on load, then the start-up resets it and opens day 0.
    store->SetString("TimeRecordTimeData",
                     R"({"lastGameTicks":-1,"gameDays":-1,"nextSignTime":-1,"signDays":42})");
    StartUp();
    EXPECT_EQ(R().GetSignState(0), 2);
}

TEST_F(TimeRecordTest, UnreadableRecordIsKeptAsideAndStartsAfresh) {
    const char* damaged[] = {
        R"({"lastGameTicks":6390,"gameDays":)",  // not JSON
        R"({"signDays":"three"})",               // wrong type
    };
    SetLocal({2026, 7, 1, 12, 0});
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        TimeRecord::Destroy();
        store->SetString("TimeRecordTimeData", text);
        engine::log::Capture log;
        R().Init();  // must not throw
        EXPECT_TRUE(log.HasPart("TimeRecordTimeData cannot be read"));
        EXPECT_EQ(store->GetString("TimeRecordTimeData.damaged"), text);
        EXPECT_TRUE(R().IsFirstLoginToday());
        EXPECT_EQ(R().Data().gameDays, 0);
        EXPECT_EQ(R().GetSignState(0), 2);
        // The flush hook writes the fresh record.
        EXPECT_TRUE(RecordFlushRegistry::Flush());
        // Beyond the start-up time and the first day, the record must match a default TimeData.
        TimeData expected;
        expected.lastGameTicks = Clock::LocalNow().Ticks();
        expected.gameDays = 0;
        EXPECT_EQ(Stored(), ToJson(expected));
    }
}

}  // namespace
}  // namespace zeph
