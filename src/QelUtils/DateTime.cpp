/*
 * Builds clock readings as tick counts, from calendar fields or from the system clock. Now adds
 * the zone's offset to the UTC count, so a local value holds what the wall clock shows and not a
 * moment comparable with a UTC one.
 */
#include "QelUtils/DateTime.h"

#include <ctime>

namespace zeph {

namespace {

using namespace std::chrono;

std::int64_t LocalOffsetAtUtc(std::int64_t utcSeconds) {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // The offset belongs to the given moment, so daylight saving is included; a failed conversion
    // counts as no offset.
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind) {
    const sys_days date =
        year_month_day(std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                       std::chrono::day(static_cast<unsigned>(day)));
    // Time fields are plain sums, so hour 25 runs into the next day.
    const auto since =
        date.time_since_epoch() + hours(hour) + minutes(minute) + seconds(second) + milliseconds(millisecond);
    return {duration_cast<TimeSpan>(since), kind};
}

DateTime DateTime::UtcNow() {
    return {duration_cast<TimeSpan>(system_clock::now().time_since_epoch()), DateTimeKind::Utc};
}

DateTime DateTime::Now() {
    const TimeSpan utc = duration_cast<TimeSpan>(system_clock::now().time_since_epoch());
    const std::int64_t offset = LocalOffsetAtUtc(duration_cast<seconds>(utc).count());
    return {utc + duration_cast<TimeSpan>(seconds(offset)), DateTimeKind::Local};
}

}  // namespace zeph
