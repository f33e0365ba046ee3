#pragma once
// The wall clock: UTC and local dates, Unix milliseconds and 100-ns ticks since 0001-01-01 UTC (the
// count the game stores in its records). Tests and headless replays pin it with SetFixed and step it with
// Advance, so that date-dependent code runs the same way every time. Safe to read from any thread.

#include <chrono>
#include <cstdint>
#include <optional>

namespace zeph::engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day as shown on a wall clock at `utcOffset` from UTC (0 for UTC dates).
struct DateTime {
    int year = 1;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    DayOfWeek dayOfWeek = DayOfWeek::Monday;  // 0001-01-01 was a Monday
    std::chrono::minutes utcOffset{0};

    // Ticks of the wall-clock fields, offset not applied (a local date counts local time); 0 for fields
    // that name no date.
    [[nodiscard]] std::int64_t Ticks() const;
    // The instant this date names: the fields less the offset. Empty for fields that name no date.
    [[nodiscard]] std::optional<std::int64_t> UnixMilliseconds() const;
    [[nodiscard]] bool IsValid() const;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

class Clock {
  public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    // Ticks at 1970-01-01 00:00:00 UTC.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    // The representable range: 0001-01-01 00:00:00.000 to 9999-12-31 23:59:59.999.
    static constexpr std::int64_t kMinUnixMilliseconds = -62'135'596'800'000;
    static constexpr std::int64_t kMaxUnixMilliseconds = 253'402'300'799'999;

    [[nodiscard]] static DateTime UtcNow();
    [[nodiscard]] static DateTime LocalNow();
    [[nodiscard]] static std::int64_t UnixMilliseconds();
    [[nodiscard]] static std::int64_t Ticks();  // UtcNow().Ticks()

    // The local zone's offset from UTC at the current instant (the system zone unless overridden).
    [[nodiscard]] static std::chrono::minutes UtcOffset();
    static void SetUtcOffset(std::chrono::minutes offset);
    static void UseSystemUtcOffset();

    // SetFixed pins the clock at an instant. Advance steps it: a pinned clock moves to the new instant, the
    // system clock runs on shifted by the sum of the steps. UseSystem drops both.
    static void SetFixed(std::int64_t unixMilliseconds);
    static void Advance(std::int64_t milliseconds);
    static void UseSystem();
    [[nodiscard]] static bool IsFixed();

    // Conversions. Instants outside the representable range are clamped to it (this module sits below the
    // log, so the clamp is silent; the range covers every date a device can hold).
    [[nodiscard]] static DateTime FromUnixMilliseconds(std::int64_t unixMilliseconds,
                                                       std::chrono::minutes utcOffset = std::chrono::minutes{
                                                           0});
    [[nodiscard]] static DateTime FromTicks(std::int64_t ticks);  // a UTC date
    [[nodiscard]] static std::int64_t TicksFromUnixMilliseconds(std::int64_t unixMilliseconds);
    [[nodiscard]] static std::int64_t UnixMillisecondsFromTicks(std::int64_t ticks);
};

}  // namespace zeph::engine
