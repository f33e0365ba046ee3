/*
 * Maps, snaps, wraps and averages plain numbers, each result depending on the arguments alone. The
 * integer forms compute in a wider or real type and convert back at the end, so that intermediate
 * values do not overflow int.
 */
#include "QelUtils/MathTool.h"

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"

#include <cmath>
#include <cstdint>
#include <numeric>

namespace zeph {

// Linear and not clamped: Map(15, 0, 10, 0, 100) gives 150. xMin and xMax must differ.
float MathTool::Map(float x, float xMin, float xMax, float yMin, float yMax) {
    return (x - xMin) * (yMax - yMin) / (xMax - xMin) + yMin;
}

int MathTool::Map(int x, int xMin, int xMax, int yMin, int yMax) {
    return engine::RoundToInt(
        static_cast<double>(Map(static_cast<float>(x), static_cast<float>(xMin), static_cast<float>(xMax),
                                static_cast<float>(yMin), static_cast<float>(yMax))));
}

double MathTool::Lerp(double a, double b, double t) {
    if (t < 0 || t > 1) t = 0;
    return a + (b - a) * t;
}

// The smallest power of two not below value: 5 gives 8, 8 stays 8, and zero or less gives 1.
int MathTool::GetNextPowerOfTwo(int value) {
    constexpr int kLargest = 1 << 30;
    if (value > kLargest) {
        engine::log::Warn("MathTool.GetNextPowerOfTwo: {} has no power of two in int", value);
        return kLargest;
    }
    int p = 1;
    while (p < value) p *= 2;
    return p;
}

// Opposite inputs give reciprocal scales: 2 gives 3, -2 gives 1/3, and 0 gives 1.
float MathTool::MapScaler(float value) {
    return value > 0 ? value + 1 : 1 / (std::abs(value) + 1);
}

// Grid points lie at start + n * gap: SnapTo(7, 5, 1) rounds 1.2 to 1 and gives 6.
float MathTool::SnapTo(float input, float gap, float start) {
    if (gap == 0) return input;
    return static_cast<float>(engine::RoundHalfEven(static_cast<double>((input - start) / gap))) * gap +
           start;
}

float MathTool::SnapToFloor(float input, float gap, float start) {
    if (gap == 0) return input;
    return std::floor((input - start) / gap) * gap + start;
}

float MathTool::SnapToCeil(float input, float gap, float start) {
    if (gap == 0) return input;
    return std::ceil((input - start) / gap) * gap + start;
}

int MathTool::Wrap(int value, int min, int max) {
    const std::int64_t range = static_cast<std::int64_t>(max) - min;
    if (range < 1) return 0;
    std::int64_t r = (static_cast<std::int64_t>(value) - min) % range;
    // % keeps the sign of the dividend: Wrap(-1, 0, 5) has r = -1 here and becomes 4.
    if (r < 0) r += range;
    return static_cast<int>(r + min);
}

float MathTool::Percent(float a, float b, float start) {
    if (a > b) return 1;
    if (start > b) return 1;
    if (a < start) return 0;
    return (a - start) / b;
}

float MathTool::Average(const std::vector<float>& arr) {
    float sum = 0;
    for (float v : arr) sum += v;
    return sum / static_cast<float>(arr.size());
}

int MathTool::Average(const std::vector<int>& arr) {
    if (arr.empty()) return 0;
    const std::int64_t sum = std::accumulate(arr.begin(), arr.end(), std::int64_t{0});
    // Integer division drops the fraction towards zero: {1, 2} averages to 1.
    return static_cast<int>(sum / static_cast<std::int64_t>(arr.size()));
}

}  // namespace zeph
