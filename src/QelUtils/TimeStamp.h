#pragma once
// Stamps and day numbers of the local wall clock.

#include "QelUtils/DateTime.h"

#include <chrono>
#include <cstdint>

namespace zeph {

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
