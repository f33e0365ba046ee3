#include "QelUtils/TimeUtils.h"
#include "QelUtils/DateTime.h"
#include "QelUtils/TimeStamp.h"

#include <ctime>

namespace zeph {

namespace {

using namespace std::chrono;

// Milliseconds of a tick count, halves to even (a tick count is exact, so this works in integers).
std::int64_t TicksToMilliseconds(std::int64_t ticks) {
    std::int64_t q = ticks / 10000;
    std::int64_t r = ticks % 10000;
    if (r < 0) {
        r += 10000;
        --q;
    }
    if (r > 5000 || (r == 5000 && q % 2 != 0)) ++q;
    return q;
}

// Seconds of the UTC offset of the local zone at the local wall-clock second `localSeconds`.
std::int64_t LocalOffsetAtLocal(std::int64_t localSeconds) {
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
    tm.tm_isdst = -1;
    const std::time_t utc = std::mktime(&tm);
    if (utc == static_cast<std::time_t>(-1)) return 0;
    return localSeconds - static_cast<std::int64_t>(utc);
}

std::int64_t LocalOffsetAtUtc(std::int64_t utcSeconds) {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind) {
    const sys_days date =
        year_month_day(std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                       std::chrono::day(static_cast<unsigned>(day)));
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

std::int64_t TimeUtils::ToUnixMilliseconds(const DateTime& dateTime) {
    TimeSpan utc = dateTime.sinceEpoch;
    if (dateTime.kind != DateTimeKind::Utc) {
        const auto wholeSeconds = floor<seconds>(dateTime.sinceEpoch).count();
        utc -= duration_cast<TimeSpan>(seconds(LocalOffsetAtLocal(wholeSeconds)));
    }
    return TicksToMilliseconds(utc.count());
}

std::int64_t TimeStamp::Now() {
    return TicksToMilliseconds(DateTime::Now().sinceEpoch.count());
}

std::int64_t TimeStamp::Days() {
    return DateTime::Now().sinceEpoch.count() / (MillisecondPerDay * 10000);
}

TimeSpan TimeStamp::GetTimeSpan(std::int64_t timeStampMS) {
    return duration_cast<TimeSpan>(milliseconds(timeStampMS));
}

DateTime TimeStamp::GetDateTime(std::int64_t timeStampMS) {
    return {GetTimeSpan(timeStampMS), DateTimeKind::Unspecified};
}

std::int64_t TimeStamp::GetTimeStampOffsetNow(std::int64_t timeStamp) {
    return Now() - timeStamp;
}

}  // namespace zeph
