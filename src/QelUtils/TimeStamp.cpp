/*
 * Converts between 100-nanosecond local clock ticks, milliseconds and day numbers.
 */
#include "QelUtils/TimeStamp.h"

#include "QelUtils/DateTime.h"
#include "QelUtils/TimeUtils.h"

#include <ctime>

namespace zeph {

using namespace std::chrono;

std::int64_t TimeStamp::Now() {
    return TimeUtils::TicksToMilliseconds(DateTime::Now().sinceEpoch.count());
}

std::int64_t TimeStamp::Days() {
    // Integer division drops the started day: a day is 864,000,000,000 ticks.
    return DateTime::Now().sinceEpoch.count() / (MillisecondPerDay * 10000);
}

TimeSpan TimeStamp::GetTimeSpan(std::int64_t timeStampMS) {
    return duration_cast<TimeSpan>(milliseconds(timeStampMS));
}

DateTime TimeStamp::GetDateTime(std::int64_t timeStampMS) {
    return {GetTimeSpan(timeStampMS), DateTimeKind::Unspecified};
}

// Positive for past stamps; the stamp must come from the same local clock as Now().
std::int64_t TimeStamp::GetTimeStampOffsetNow(std::int64_t timeStamp) {
    return Now() - timeStamp;
}

}  // namespace zeph
