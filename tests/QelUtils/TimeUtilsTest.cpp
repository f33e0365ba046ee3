/*
 * Checks the conversions between DateTime, TimeSpan and Unix milliseconds, including those that
 * depend on the process's time zone. The fixture saves TZ, lets a test switch zones and puts the
 * old value back afterwards, so a zone does not leak into later tests. The other tests use UTC
 * values, plain counts or the running clock.
 */
#include "QelUtils/DateTime.h"
#include "QelUtils/TimeStamp.h"
#include "QelUtils/TimeUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace zeph {
namespace {

// Pins the local zone for the conversions that read it.
class LocalZone : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        saved_ = tz ? tz : "";
        hadTz_ = tz != nullptr;
    }
    void TearDown() override {
        if (hadTz_)
            setenv("TZ", saved_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static void Use(const char* zone) {
        setenv("TZ", zone, 1);
        // The C library keeps the zone it has parsed, so a changed TZ needs this call to take
        // effect reliably.
        tzset();
    }

  private:
    std::string saved_;
    // Tells an unset TZ from an empty one: saved_ is empty for both, but the first must be unset
    // again.
    bool hadTz_ = false;
};

TEST_F(LocalZone, UnixMillisecondsOfUtcAndLocalDates) {
    Use("UTC0");
    EXPECT_EQ(TimeUtils::ToUnixMilliseconds(DateTime::FromCivil(1970, 1, 1, 0, 0, 1, 0, DateTimeKind::Utc)),
              1000);
    EXPECT_EQ(
        TimeUtils::ToUnixMilliseconds(DateTime::FromCivil(2024, 2, 29, 12, 0, 0, 250, DateTimeKind::Utc)),
        1709208000250);
    Use("JST-9");  // UTC+9, no daylight time
    const DateTime local = DateTime::FromCivil(1970, 1, 1, 9, 0, 1, 0, DateTimeKind::Local);
    EXPECT_EQ(TimeUtils::ToUnixMilliseconds(local), 1000);
    // With no kind given the date is read as local: 09:00:01 at UTC+9 is 00:00:01 UTC, hence 1000.
    const DateTime unspecified = DateTime::FromCivil(1970, 1, 1, 9, 0, 1);
    EXPECT_EQ(TimeUtils::ToUnixMilliseconds(unspecified), 1000);
    Use("EST5EDT,M3.2.0,M11.1.0");  // daylight time in July
    EXPECT_EQ(TimeUtils::ToUnixMilliseconds(DateTime::FromCivil(2023, 7, 1, 8, 0, 0, 0, DateTimeKind::Local)),
              TimeUtils::ToUnixMilliseconds(DateTime::FromCivil(2023, 7, 1, 12, 0, 0, 0, DateTimeKind::Utc)));
}

TEST(TimeUtils, SubMillisecondTicksRoundHalfToEven) {
    // 10000 ticks make a millisecond: 15000 is 1.5 and goes to 2, and 25000 is 2.5 and also goes
    // to 2.
    const struct {
        std::int64_t ticks;
        std::int64_t ms;
    } cases[] = {{5000, 0},  {15000, 2}, {14999, 1},   {15001, 2},
                 {25000, 2}, {-5000, 0}, {-15000, -2}, {-15001, -2}};
    for (const auto& c : cases)
        EXPECT_EQ(TimeUtils::ToUnixMilliseconds({TimeSpan(c.ticks), DateTimeKind::Utc}), c.ms) << c.ticks;
}

TEST(TimeStamp, Conversions) {
    EXPECT_EQ(TimeStamp::GetDateTime(TimeStamp::MillisecondPerDay), DateTime::FromCivil(1970, 1, 2));
    EXPECT_EQ(TimeStamp::GetTimeSpan(1500), TimeSpan(15000000));
    const std::int64_t now = TimeStamp::Now();
    EXPECT_GE(TimeStamp::GetTimeStampOffsetNow(now), 0);
    // The tolerance of a day covers a midnight passing between the two clock reads.
    EXPECT_NEAR(static_cast<double>(TimeStamp::Days()),
                static_cast<double>(now / TimeStamp::MillisecondPerDay), 1.0);
}

}  // namespace
}  // namespace zeph
