/*
 * Converts between instants and calendar dates, with signed 64-bit Unix milliseconds as the form
 * the conversions meet in. The current instant is either a pinned value or the system clock plus a
 * shift, and an optional UTC offset override is kept independently of both. These settings share
 * one state behind a mutex that is not recursive, so a method must release it before calling
 * another that locks.
 */
#include "engine/time/Clock.h"

#include <time.h>

#include <algorithm>
#include <mutex>

namespace zeph::engine {
namespace {

using namespace std::chrono;

struct ClockState {
    std::mutex mutex;
    bool fixed = false;
    std::int64_t fixedMs = 0;
    std::int64_t systemShiftMs = 0;
    // Empty means the system zone is asked for its offset at the instant in question.
    std::optional<minutes> offset;
};

ClockState& State() {
    static ClockState state;
    return state;
}

std::int64_t Clamp(std::int64_t ms) {
    return std::clamp(ms, Clock::kMinUnixMilliseconds, Clock::kMaxUnixMilliseconds);
}

std::int64_t SystemMilliseconds() {
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Floor division, so instants before 1970 land in the right second and day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // Division truncates toward zero, so -1 / 1000 gives 0 with remainder -1; the signs differ,
    // and the result is lowered to -1.
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

minutes SystemOffsetAt(std::int64_t unixMs) {
    // The offset is looked up for the given instant, not for today, so daylight saving follows the
    // date. If the lookup fails, the offset is zero.
    time_t seconds = static_cast<time_t>(FloorDiv(unixMs, 1000));
    tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return minutes{0};
    return duration_cast<minutes>(std::chrono::seconds{local.tm_gmtoff});
}

std::optional<minutes> OverrideOffset() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    return s.offset;
}

minutes OffsetAt(std::int64_t unixMs) {
    if (auto o = OverrideOffset()) return *o;
    return SystemOffsetAt(unixMs);
}

}  // namespace

std::int64_t DateTime::Ticks() const {
    if (!IsValid()) return 0;
    // The validity check must come first: converting a year_month_day that is not ok() to days
    // gives no dependable result.
    const sys_days days{year_month_day{std::chrono::year{year},
                                       std::chrono::month{static_cast<unsigned>(month)},
                                       std::chrono::day{static_cast<unsigned>(day)}}};
    const std::int64_t ms = duration_cast<milliseconds>(days.time_since_epoch()).count() +
                            ((static_cast<std::int64_t>(hour) * 60 + minute) * 60 + second) * 1000 +
                            millisecond;
    return Clock::kUnixEpochTicks + ms * Clock::kTicksPerMillisecond;
}

bool DateTime::IsValid() const {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    const year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                             std::chrono::day{static_cast<unsigned>(day)}};
    // ok() rejects days the month lacks, such as 29 February in a common year. Second 60 is
    // refused too; dayOfWeek and utcOffset are not checked.
    return ymd.ok() && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
           millisecond >= 0 && millisecond < 1000;
}

std::optional<std::int64_t> DateTime::UnixMilliseconds() const {
    if (!IsValid()) return std::nullopt;
    const std::int64_t wallMs = Clock::UnixMillisecondsFromTicks(Ticks());
    // 02:00 at an offset of +120 minutes names 00:00 UTC.
    return wallMs - duration_cast<milliseconds>(utcOffset).count();
}

std::int64_t Clock::UnixMilliseconds() {
    ClockState& s = State();
    std::int64_t shift = 0;
    {
        std::lock_guard lock(s.mutex);
        if (s.fixed) return s.fixedMs;
        shift = s.systemShiftMs;
    }
    return Clamp(SystemMilliseconds() + shift);
}

DateTime Clock::UtcNow() {
    return FromUnixMilliseconds(UnixMilliseconds());
}

DateTime Clock::LocalNow() {
    // One reading serves both the date and its offset, so the two cannot fall on different sides
    // of a zone change.
    const std::int64_t now = UnixMilliseconds();
    return FromUnixMilliseconds(now, OffsetAt(now));
}

std::int64_t Clock::Ticks() {
    return TicksFromUnixMilliseconds(UnixMilliseconds());
}

minutes Clock::UtcOffset() {
    return OffsetAt(UnixMilliseconds());
}

void Clock::SetUtcOffset(minutes offset) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    s.offset = offset;
}

void Clock::UseSystemUtcOffset() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    s.offset.reset();
}

void Clock::SetFixed(std::int64_t unixMilliseconds) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    // An earlier shift stays stored but has no effect while pinned; UseSystem clears it.
    s.fixed = true;
    s.fixedMs = Clamp(unixMilliseconds);
}

void Clock::Advance(std::int64_t milliseconds) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    // Saturating, so a huge step cannot wrap a pinned date into the past.
    auto step = [&](std::int64_t base) {
        // The limit is compared with the step already subtracted, because base + milliseconds
        // could overflow. With base 5 below the maximum and a step of 10, the test holds and the
        // maximum is returned.
        if (milliseconds > 0 && base > kMaxUnixMilliseconds - milliseconds) return kMaxUnixMilliseconds;
        if (milliseconds < 0 && base < kMinUnixMilliseconds - milliseconds) return kMinUnixMilliseconds;
        return base + milliseconds;
    };
    if (s.fixed) {
        s.fixedMs = step(s.fixedMs);
    } else {
        // Steps add up: +1000 then -400 leaves a shift of 600 while system time keeps running.
        s.systemShiftMs = std::clamp(step(s.systemShiftMs), kMinUnixMilliseconds - kMaxUnixMilliseconds,
                                     kMaxUnixMilliseconds - kMinUnixMilliseconds);
    }
}

void Clock::UseSystem() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    // The offset override survives this call; only UseSystemUtcOffset drops it.
    s.fixed = false;
    s.fixedMs = 0;
    s.systemShiftMs = 0;
}

bool Clock::IsFixed() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    return s.fixed;
}

DateTime Clock::FromUnixMilliseconds(std::int64_t unixMilliseconds, minutes utcOffset) {
    // The wall time is clamped after the offset is applied, so a local date never leaves the range either.
    const std::int64_t wallMs =
        Clamp(Clamp(unixMilliseconds) + duration_cast<milliseconds>(utcOffset).count());
    // Flooring keeps msOfDay in 0..86'399'999. For wallMs = -1 the day is -1 and msOfDay
    // 86'399'999, which reads 1969-12-31 23:59:59.999.
    const std::int64_t dayCount = FloorDiv(wallMs, 86'400'000);
    const std::int64_t msOfDay = wallMs - dayCount * 86'400'000;
    const sys_days days{std::chrono::days{dayCount}};
    const year_month_day ymd{days};
    DateTime d;
    d.year = static_cast<int>(ymd.year());
    d.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    d.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    d.hour = static_cast<int>(msOfDay / 3'600'000);
    d.minute = static_cast<int>(msOfDay / 60'000 % 60);
    d.second = static_cast<int>(msOfDay / 1000 % 60);
    d.millisecond = static_cast<int>(msOfDay % 1000);
    // c_encoding counts from Sunday as 0, so the DayOfWeek enumerators must keep their order.
    d.dayOfWeek = static_cast<DayOfWeek>(weekday{days}.c_encoding());
    d.utcOffset = utcOffset;
    return d;
}

DateTime Clock::FromTicks(std::int64_t ticks) {
    return FromUnixMilliseconds(UnixMillisecondsFromTicks(ticks));
}

std::int64_t Clock::TicksFromUnixMilliseconds(std::int64_t unixMilliseconds) {
    // Clamping first keeps the product and the sum within 64 bits.
    return kUnixEpochTicks + Clamp(unixMilliseconds) * kTicksPerMillisecond;
}

std::int64_t Clock::UnixMillisecondsFromTicks(std::int64_t ticks) {
    // Clamp before subtracting so no tick count, however wild, overflows.
    const std::int64_t minTicks = 0;
    // The upper bound is the last tick of the last representable millisecond, which still floors
    // to kMaxUnixMilliseconds.
    const std::int64_t maxTicks = kUnixEpochTicks + kMaxUnixMilliseconds * kTicksPerMillisecond + 9'999;
    return FloorDiv(std::clamp(ticks, minTicks, maxTicks) - kUnixEpochTicks, kTicksPerMillisecond);
}

}  // namespace zeph::engine
