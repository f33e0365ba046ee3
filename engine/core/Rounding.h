#pragma once
// The one rule for turning reals into integers: to the nearest integer, an exact half going to the even
// neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). std::round sends halves away from zero, and the rounding
// mode of std::rint/nearbyint is global state, so neither is used.

#include <cmath>
#include <cstdint>
#include <limits>

namespace zeph::engine {

[[nodiscard]] inline double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5) return floor + 1.0;
    if (diff < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

// Saturating: values beyond the integer range give its ends, NaN gives 0, so no conversion is undefined.
template <class Int = int>
[[nodiscard]] Int RoundToInt(double value) {
    const double r = RoundHalfEven(value);
    if (std::isnan(r)) return 0;
    if (r <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    if (r >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    return static_cast<Int>(r);
}

}  // namespace zeph::engine
