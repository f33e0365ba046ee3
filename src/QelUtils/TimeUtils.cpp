/*
 * Computes Unix milliseconds in integer ticks. Values not marked UTC first have the local zone's
 * offset removed, which is found by asking the C library what UTC second a local reading stands
 * for.
 */
#include "QelUtils/TimeUtils.h"

#include "QelUtils/DateTime.h"

#include <ctime>

namespace zeph {

std::int64_t TimeUtils::TicksToMilliseconds(std::int64_t ticks) {
    std::int64_t q = ticks / 10000;
    std::int64_t r = ticks % 10000;
    // Makes the remainder non-negative so that one rounding rule serves both signs: -15000 gives q
    // = -2 and r = 5000, and the even -2 stays. Likewise 25000 gives 2 and 35000 gives 4.
    if (r < 0) {
        r += 10000;
        --q;
    }
    if (r > 5000 || (r == 5000 && q % 2 != 0)) ++q;
    return q;
}

namespace {

using namespace std::chrono;

// Seconds of the UTC offset of the local zone at the local wall-clock second `localSeconds`.
std::int64_t LocalOffsetAtLocal(std::int64_t localSeconds) {
    // Division rounded down, so second -1 belongs to day -1 and secondOfDay becomes 86399 instead
    // of negative.
    const sys_days day =
        sys_days{} + days(localSeconds >= 0 ? localSeconds / 86400 : (localSeconds - 86399) / 86400);
    const year_month_day ymd(day);
    const std::int64_t secondOfDay = localSeconds - (day.time_since_epoch().count() * std::int64_t{86400});
    std::tm tm{};
    tm.tm_year = static_cast<int>(ymd.year()) - 1900;
    tm.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    tm.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    tm.tm_hour = static_cast<int>(secondOfDay / 3600);
    tm.tm_min = static_cast<int>(secondOfDay / 60 % 60);
    tm.tm_sec = static_cast<int>(secondOfDay % 60);
    // Lets mktime decide whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    const std::time_t utc = std::mktime(&tm);
    if (utc == static_cast<std::time_t>(-1)) return 0;
    return localSeconds - static_cast<std::int64_t>(utc);
}

}  // namespace

std::int64_t TimeUtils::ToUnixMilliseconds(const DateTime& dateTime) {
    TimeSpan utc = dateTime.sinceEpoch;
    if (dateTime.kind != DateTimeKind::Utc) {
        const auto wholeSeconds = floor<seconds>(dateTime.sinceEpoch).count();
        utc -= duration_cast<TimeSpan>(seconds(LocalOffsetAtLocal(wholeSeconds)));
    }
    return TicksToMilliseconds(utc.count());
}

}  // namespace zeph
