/*
 * Checks conversions between Unix milliseconds, ticks and calendar fields, and the ways to pin,
 * shift and offset the clock. The conversion tests run a table of dates in both directions; the
 * others set a fixed instant and read it back through the UTC, local and tick views. Clock
 * settings are shared across the process, including its threads, so the fixture undoes them after
 * each test.
 */
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

namespace zeph::engine {
namespace {

using std::chrono::minutes;

// Without this a pinned time or a set offset would leak into the next test, and
// SystemClockRunsAndAdvanceShiftsIt expects to start on the system clock.
class ClockTest : public ::testing::Test {
  protected:
    void TearDown() override {
        Clock::UseSystem();
        Clock::UseSystemUtcOffset();
    }
};

// One instant in three forms. Ticks count from 0001-01-01 at 10,000 per millisecond, so unixMs -1
// lies exactly 10,000 ticks below the value for 0.
struct KnownDate {
    std::int64_t unixMs;
    std::int64_t ticks;
    DateTime utc;
};

// Dates checked against an independent calendar; DateTime fields: y, m, d, h, min, s, ms, weekday.
const std::array kKnownDates = {
    KnownDate{0, 621'355'968'000'000'000, {1970, 1, 1, 0, 0, 0, 0, DayOfWeek::Thursday}},
    KnownDate{-1, 621'355'967'999'990'000, {1969, 12, 31, 23, 59, 59, 999, DayOfWeek::Wednesday}},
    KnownDate{951'782'400'000, 630'873'792'000'000'000, {2000, 2, 29, 0, 0, 0, 0, DayOfWeek::Tuesday}},
    KnownDate{-2'203'891'200'000, 599'317'056'000'000'000, {1900, 3, 1, 0, 0, 0, 0, DayOfWeek::Thursday}},
    KnownDate{2'147'483'648'000, 642'830'804'480'000'000, {2038, 1, 19, 3, 14, 8, 0, DayOfWeek::Tuesday}},
    KnownDate{1'704'067'200'000, 638'396'640'000'000'000, {2024, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday}},
    KnownDate{4'107'542'399'999, 662'431'391'999'990'000, {2100, 2, 28, 23, 59, 59, 999, DayOfWeek::Sunday}},
    KnownDate{Clock::kMinUnixMilliseconds, 0, {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday}},
    KnownDate{Clock::kMaxUnixMilliseconds,
              3'155'378'975'999'990'000,
              {9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday}},
};

// Goes through each pair of forms in both directions. The rows include an instant before 1970, a
// leap day, and both ends of the supported range, where rounding or sign mistakes would show.
TEST_F(ClockTest, KnownDatesConvertBothWays) {
    for (const KnownDate& k : kKnownDates) {
        SCOPED_TRACE(k.unixMs);
        EXPECT_EQ(Clock::TicksFromUnixMilliseconds(k.unixMs), k.ticks);
        EXPECT_EQ(Clock::UnixMillisecondsFromTicks(k.ticks), k.unixMs);
        EXPECT_EQ(Clock::FromUnixMilliseconds(k.unixMs), k.utc);
        EXPECT_EQ(Clock::FromTicks(k.ticks), k.utc);
        EXPECT_EQ(k.utc.Ticks(), k.ticks);
        EXPECT_EQ(k.utc.UnixMilliseconds(), k.unixMs);
    }
}

// The first step is one millisecond short of a day: 951,782,400,000 + 86,399,999 =
// 951,868,799,999, still 29 February at 23:59:59.999. One more millisecond must carry into 1
// March.
TEST_F(ClockTest, FixedClockIsReadEverywhereAndSteps) {
    Clock::SetFixed(951'782'400'000);  // 2000-02-29
    Clock::Advance(86'400'000 - 1);
    EXPECT_TRUE(Clock::IsFixed());
    EXPECT_EQ(Clock::UnixMilliseconds(), 951'868'799'999);
    EXPECT_EQ(Clock::Ticks(), Clock::TicksFromUnixMilliseconds(951'868'799'999));
    const DateTime utc = Clock::UtcNow();
    EXPECT_EQ(utc.day, 29);
    EXPECT_EQ(utc.millisecond, 999);
    Clock::Advance(1);
    EXPECT_EQ(Clock::UtcNow().month, 3);
    EXPECT_EQ(Clock::UtcNow().day, 1);
}

// The local fields are the UTC instant plus the offset. Instant 0 at -300 minutes reads 19:00 on
// 31 December 1969, and the last millisecond of 2023 in UTC at +60 reads 00:59:59.999 on 1 January
// 2024.
TEST_F(ClockTest, LocalDateUsesOffsetAcrossDayAndYearBoundaries) {
    struct Case {
        std::int64_t unixMs;
        int offsetMinutes;
        DateTime local;
    };
    const std::array cases = {
        Case{0, -300, {1969, 12, 31, 19, 0, 0, 0, DayOfWeek::Wednesday, minutes{-300}}},
        Case{0, 330, {1970, 1, 1, 5, 30, 0, 0, DayOfWeek::Thursday, minutes{330}}},
        Case{1'704'067'200'000 - 1, 60, {2024, 1, 1, 0, 59, 59, 999, DayOfWeek::Monday, minutes{60}}},
        Case{2'147'483'648'000, -600, {2038, 1, 18, 17, 14, 8, 0, DayOfWeek::Monday, minutes{-600}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offsetMinutes);
        Clock::SetFixed(c.unixMs);
        Clock::SetUtcOffset(minutes{c.offsetMinutes});
        EXPECT_EQ(Clock::UtcOffset(), minutes{c.offsetMinutes});
        EXPECT_EQ(Clock::LocalNow(), c.local);
        // The instant survives the round trip; the local ticks count wall time, as the game stores them.
        EXPECT_EQ(c.local.UnixMilliseconds(), c.unixMs);
        EXPECT_EQ(c.local.Ticks(), Clock::TicksFromUnixMilliseconds(c.unixMs + c.offsetMinutes * 60'000LL));
        EXPECT_EQ(Clock::UtcNow(), Clock::FromUnixMilliseconds(c.unixMs));
    }
}

// No offset is set, so the machine's own time zone applies. The checks therefore compare values
// with each other and name no expected offset, which lets them hold in whatever zone the test
// runs.
TEST_F(ClockTest, SystemOffsetMatchesTheLocalDate) {
    Clock::SetFixed(1'704'067'200'000);
    const DateTime local = Clock::LocalNow();
    EXPECT_EQ(local.utcOffset, Clock::UtcOffset());
    EXPECT_EQ(local.UnixMilliseconds(), 1'704'067'200'000);
}

// Both Advance calls use extreme values: adding INT64_MAX to the upper limit would overflow a
// plain 64-bit sum, so the limit has to be applied before or during the addition.
TEST_F(ClockTest, OutOfRangeInstantsClampInsteadOfWrapping) {
    Clock::SetFixed(Clock::kMaxUnixMilliseconds);
    Clock::Advance(INT64_MAX);
    EXPECT_EQ(Clock::UnixMilliseconds(), Clock::kMaxUnixMilliseconds);
    Clock::Advance(INT64_MIN);
    EXPECT_EQ(Clock::UnixMilliseconds(), Clock::kMinUnixMilliseconds);
    EXPECT_EQ(Clock::FromTicks(INT64_MAX).year, 9999);
    EXPECT_EQ(Clock::FromTicks(-5).year, 1);
    EXPECT_EQ(Clock::UnixMillisecondsFromTicks(INT64_MIN), Clock::kMinUnixMilliseconds);
    // Ten hours added to the last instant would fall in year 10000, which has no valid date here,
    // so the result must stay in 9999.
    const DateTime late = Clock::FromUnixMilliseconds(Clock::kMaxUnixMilliseconds, minutes{600});
    EXPECT_EQ(late.year, 9999);
    EXPECT_TRUE(late.IsValid());
}

// Each entry breaks one field's range. 1900 is no leap year because a century must divide by 400.
// Ticks gives 0 for these, which is also the value of 0001-01-01, so callers must tell them apart
// by IsValid or by the empty UnixMilliseconds.
TEST_F(ClockTest, FieldsThatNameNoDateAreInvalid) {
    const std::array invalid = {
        DateTime{2023, 2, 29},          DateTime{1900, 2, 29}, DateTime{2024, 13, 1},
        DateTime{2024, 4, 31},          DateTime{0, 1, 1},     DateTime{2024, 1, 1, 24},
        DateTime{2024, 1, 1, 0, 0, 60}, DateTime{2024, 0, 1},
    };
    for (const DateTime& d : invalid) {
        SCOPED_TRACE(::testing::Message() << d.year << '-' << d.month << '-' << d.day << ' ' << d.hour);
        EXPECT_FALSE(d.IsValid());
        EXPECT_FALSE(d.UnixMilliseconds().has_value());
        EXPECT_EQ(d.Ticks(), 0);
    }
    EXPECT_TRUE((DateTime{2024, 2, 29}).IsValid());
}

// Advance works on the running clock too, as a shift on top of system time. UseSystem drops the
// shift, so the last reading falls back below a day ahead of the start.
TEST_F(ClockTest, SystemClockRunsAndAdvanceShiftsIt) {
    EXPECT_FALSE(Clock::IsFixed());
    const std::int64_t before = Clock::UnixMilliseconds();
    Clock::Advance(86'400'000);
    EXPECT_GE(Clock::UnixMilliseconds(), before + 86'400'000);
    Clock::UseSystem();
    EXPECT_LT(Clock::UnixMilliseconds(), before + 86'400'000);
}

// The join comes before the read, so the thread's write to seen is complete and visible.
TEST_F(ClockTest, PinnedClockIsSeenFromOtherThreads) {
    Clock::SetFixed(42);
    std::int64_t seen = 0;
    std::thread([&] { seen = Clock::UnixMilliseconds(); }).join();
    EXPECT_EQ(seen, 42);
}

}  // namespace
}  // namespace zeph::engine
