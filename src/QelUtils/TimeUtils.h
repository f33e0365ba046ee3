#pragma once
// TimeUtils: the Unix millisecond stamp of a date and time, used to stamp requests and load times
// (TimeStamp reads the local wall clock; DateTime is the date type).

#include "QelUtils/DateTime.h"

#include <chrono>
#include <cstdint>

namespace zeph {

// 100-nanosecond ticks; a millisecond is 10000 ticks.
class TimeUtils {
  public:
    // The moment converted to UTC (a local or unspecified value is taken as local time) minus the epoch,
    // in milliseconds, halves to even.
    static std::int64_t ToUnixMilliseconds(const DateTime& dateTime);
    // Milliseconds of a tick count, halves to even (a tick count is exact, so this works in integers).
    static std::int64_t TicksToMilliseconds(std::int64_t ticks);
};

}  // namespace zeph
