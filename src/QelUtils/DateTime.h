#pragma once
// A count of 100-nanosecond ticks from 1970-01-01 00:00:00 plus a kind saying which clock it reads.

#include <chrono>
#include <cstdint>
#include <ratio>

namespace zeph {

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

}  // namespace zeph
