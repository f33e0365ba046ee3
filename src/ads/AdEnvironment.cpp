/*
 * Serves the ad layer's time, ids and `lastC` through three replaceable functions held in one
 * shared state. An empty function means the built-in source, so setting a null one restores the
 * default for that value alone.
 */
#include "ads/AdEnvironment.h"

#include "QelUtils/DateTime.h"
#include "QelUtils/TimeUtils.h"
#include "engine/random/Random.h"

#include <fmt/format.h>

#include <utility>

namespace zeph {

namespace {

struct State {
    std::function<std::int64_t()> clock;
    std::function<std::string()> guids;
    std::function<std::string()> lastC;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

std::int64_t AdEnvironment::NowMs() {
    if (S().clock) return S().clock();
    return TimeUtils::ToUnixMilliseconds(DateTime::UtcNow());
}

// The four draws give 128 bits, six of which are overwritten by the version and variant. For
// example b = 0x12345678 yields the groups 1234 and 4678, and the fourth group starts with 8, 9, a
// or b.
std::string AdEnvironment::NewGuid() {
    if (S().guids) return S().guids();
    const std::uint32_t a = engine::Random::Bits();
    const std::uint32_t b = engine::Random::Bits();
    const std::uint32_t c = engine::Random::Bits();
    const std::uint32_t d = engine::Random::Bits();
    // Version 4, variant 10xx, as a random GUID is written.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", a, b >> 16, (b & 0x0fffu) | 0x4000u,
                       ((c >> 16) & 0x3fffu) | 0x8000u, c & 0xffffu, d);
}

std::string AdEnvironment::LastC() {
    return S().lastC ? S().lastC() : std::string();
}

void AdEnvironment::SetClock(std::function<std::int64_t()> clock) {
    S().clock = std::move(clock);
}

void AdEnvironment::SetGuids(std::function<std::string()> guids) {
    S().guids = std::move(guids);
}

void AdEnvironment::SetLastC(std::function<std::string()> lastC) {
    S().lastC = std::move(lastC);
}

void AdEnvironment::Reset() {
    S() = State{};
}

}  // namespace zeph
