#pragma once
// Dates and millisecond stamps: TimeUtils (the Unix millisecond stamp of a date and time, used to stamp
// requests and load times) and TimeStamp (stamps and day numbers of the local wall clock). A DateTime is
// a count of 100-nanosecond ticks from 1970-01-01 00:00:00 plus a kind saying which clock it reads.

#include <chrono>
#include <cstdint>

namespace zeph {

// 100-nanosecond ticks; a millisecond is 10000 ticks.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

enum class DateTimeKind { Unspecified, Utc, Local };

struct DateTime {
    TimeSpan sinceEpoch{};
    DateTimeKind kind = DateTimeKind::Unspecified;

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime UtcNow();
    static DateTime Now();  // local wall-clock time

    // Same wall-clock reading; the kind is not compared.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.sinceEpoch == b.sinceEpoch; }
};

class TimeUtils {
  public:
    // The moment converted to UTC (a local or unspecified value is taken as local time) minus the epoch,
    // in milliseconds, halves to even.
    static std::int64_t ToUnixMilliseconds(const DateTime& dateTime);
};

class TimeStamp {
  public:
    static constexpr std::int64_t MillisecondPerDay = 86400000;
    static constexpr std::int64_t MillisecondPerHour = 3600000;
    static constexpr std::int64_t MillisecondPerMinute = 60000;
    static constexpr std::int64_t MillisecondPerSecond = 1000;

    // Milliseconds from the epoch to the local wall-clock reading: the zone offset is included, so this
    // is not a UTC stamp.
    static std::int64_t Now();
    static std::int64_t Days();
    static TimeSpan GetTimeSpan(std::int64_t timeStampMS);
    static DateTime GetDateTime(std::int64_t timeStampMS);
    static std::int64_t GetTimeStampOffsetNow(std::int64_t timeStamp);
};

}  // namespace zeph
