/*
 * Turns one shared generator into ranges, points, weighted picks, splits and strings. Every draw
 * goes through Range to Sample and on to Next, which advances the state held by the singleton. A
 * seed therefore fixes results only together with the number and order of draws: adding, dropping
 * or swapping one changes everything drawn after it. Call SetSeed before the draws that must
 * repeat, and ResetSeed to leave that sequence.
 */
#include "QelUtils/MyRandom.h"

#include "engine/core/Log.h"
#include "engine/random/Random.h"

#include <algorithm>
#include <cmath>

namespace zeph {

namespace {

// The modulus, which is also INT32_MAX: negative differences get it added back.
constexpr std::int32_t kMBig = 2147483647;
constexpr std::int32_t kMSeed = 161803398;

// 32-bit two's-complement wrap-around, as the generator was defined on.
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// Drawn from the engine's source, which the runner seeds from --seed for a replay and from the system
// otherwise: a run with a seed repeats its unseeded draws too.
std::int32_t UnpredictableSeed() {
    return static_cast<std::int32_t>(engine::Random::Bits());
}

}  // namespace

SubtractiveGenerator::SubtractiveGenerator(std::int32_t seed) {
    // INT32_MIN has no positive counterpart in 32 bits, so it is mapped by hand. Other seeds lose
    // their sign: 5 and -5 give the same sequence.
    const std::int32_t m = seed == INT32_MIN ? kMBig : (seed < 0 ? -seed : seed);
    std::int32_t mj = WrapSub(kMSeed, m);
    seedArray_[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i = 1..54 reaches each of the slots 1..54 once (21, 42, 8,
        // ...). Slot 0 stays unused.
        const int ii = (21 * i) % 55;
        seedArray_[static_cast<std::size_t>(ii)] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk = WrapAdd(mk, kMBig);
        mj = seedArray_[static_cast<std::size_t>(ii)];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            auto& cell = seedArray_[static_cast<std::size_t>(i)];
            // Works in place, so order matters: i = 24 reads slot 55 before this pass changes it,
            // while i = 25 reads slot 1 after.
            cell = WrapSub(cell, seedArray_[static_cast<std::size_t>(1 + (i + 30) % 55)]);
            if (cell < 0) cell = WrapAdd(cell, kMBig);
        }
    }
    inext_ = 0;
    inextp_ = 21;
}

// Two indices walk the ring 1..55, 21 slots apart, and the difference of their cells replaces the
// first one. They step before reading, so the first draw uses slots 1 and 22.
std::int32_t SubtractiveGenerator::Next() {
    if (++inext_ >= 56) inext_ = 1;
    if (++inextp_ >= 56) inextp_ = 1;
    std::int32_t r =
        WrapSub(seedArray_[static_cast<std::size_t>(inext_)], seedArray_[static_cast<std::size_t>(inextp_)]);
    // Keeps the result below kMBig, and so Sample below 1.
    if (r == kMBig) --r;
    if (r < 0) r = WrapAdd(r, kMBig);
    seedArray_[static_cast<std::size_t>(inext_)] = r;
    return r;
}

MyRandom::MyRandom() : random_(UnpredictableSeed()) {}

void MyRandom::SetSeed(std::int32_t speed) {
    Instance().random_ = SubtractiveGenerator(speed);
}

void MyRandom::ResetSeed() {
    Instance().random_ = SubtractiveGenerator(UnpredictableSeed());
}

// Leaves the shared generator seeded with 1000, so later draws continue from that sequence.
void MyRandom::Test() {
    SetSeed(1000);
    std::string line;
    for (int i = 0; i < 10; ++i) line += std::to_string(Range(1, 100)) + ",";
    engine::log::Info(line);
}

// Range(1, 100) gives 1 to 99. Equal bounds give min but still use up a draw.
int MyRandom::Range(int min, int max) {
    if (min > max) {
        engine::log::Error("MyRandom.Range: min {} is greater than max {}", min, max);
        return min;
    }
    // 64-bit difference and product: wide ranges stay defined and inside [min, max).
    const std::int64_t range = static_cast<std::int64_t>(max) - min;
    return static_cast<int>(min + static_cast<std::int64_t>(Gen().Sample() * static_cast<double>(range)));
}

// Rounding to float can make a draw close to 1 come out as max itself.
float MyRandom::Range(float min, float max) {
    const float diff = max - min;
    return static_cast<float>(Gen().Sample() * static_cast<double>(diff) + static_cast<double>(min));
}

bool MyRandom::Bool() {
    return Range(0.0f, 1.0f) > 0.5f;
}

Vector2 MyRandom::Circle2D(float radius) {
    return Circle2D(0.0f, radius);
}

// The radius is drawn evenly, not the area, so points lie denser towards the centre. Radius comes
// first, then angle.
Vector2 MyRandom::Circle2D(float rMin, float rMax) {
    const float r = Range(rMin, rMax);
    const float angle = Range(0.0f, 6.2831855f);
    return {r * std::cos(angle), r * std::sin(angle)};
}

Vector2 MyRandom::RectCenter2D(float width, float height) {
    const float x = Range(-0.5f * width, 0.5f * width);
    const float y = Range(-0.5f * height, 0.5f * height);
    return {x, y};
}

Vector3 MyRandom::Circle3D(float rMin, float rMax, Vector3 direction) {
    const Vector2 p = Circle2D(rMin, rMax);
    // Up or down lays the ring in the xz plane; other directions, slanted ones included, leave it
    // in xy.
    if (direction == Vector3{0, 1, 0} || direction == Vector3{0, -1, 0}) return {p.x, 0, p.y};
    return {p.x, p.y, 0};
}

// Returns the first index whose running total reaches r. With {10, 30, 60}, r = 10 picks 0, 11
// picks 1 and 41 picks 2. Empty or all-zero weights give -1, after a draw.
int MyRandom::WeightIndex(const std::vector<int>& weights, int limitCount) {
    const int count = static_cast<int>(weights.size());
    const int n = (limitCount >= 1 && limitCount < count) ? limitCount : count;
    std::int64_t sum = 0;
    for (int i = 0; i < n; ++i) sum += weights[static_cast<std::size_t>(i)];
    // The upper limit leaves room for the + 1 below to fit in int.
    const int clampedSum = static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT32_MAX - 1));
    const int r = Range(1, clampedSum + 1);
    std::int64_t running = 0;
    for (int i = 0; i < n; ++i) {
        running += weights[static_cast<std::size_t>(i)];
        if (running >= r) return i;
    }
    return -1;
}

std::vector<int> MyRandom::GetNoRepeatIdList(int size, int min, int max) {
    std::vector<int> result;
    if (size <= 0) return result;
    std::int64_t available = max > min ? static_cast<std::int64_t>(max) - min : 0;
    if (min <= 0 && 0 < max) --available;  // 0 is never taken
    // [0, 3) holds only 1 and 2 here, so a size of 3 is refused.
    if (size > available) {
        engine::log::Error(
            "MyRandom.GetNoRepeatIdList: {} distinct values asked from [{}, {}), which holds {}", size, min,
            max, available);
        return result;
    }
    result.reserve(static_cast<std::size_t>(size));
    while (static_cast<int>(result.size()) < size) {
        const int v = Range(min, max);
        if (v == 0 || std::find(result.begin(), result.end(), v) != result.end()) continue;
        result.push_back(v);
    }
    return result;
}

// Each part takes a random share of at most about half the rest, and the remainder goes in front,
// which keeps the total exact. For sum 10 in 3 pieces with draws of 0.5: 3, then 2, remainder 5,
// giving {5, 2, 3}.
std::vector<int> MyRandom::SplitInt(int sum, int piece) {
    std::vector<int> result;
    int rest = sum;
    int taken = 0;
    for (int i = 0; i < piece - 1; ++i) {
        const int half = rest / 2;
        const int part = static_cast<int>(std::ceil(Range(0.0f, 1.0f) * static_cast<float>(half)));
        result.insert(result.begin(), part);
        rest -= part;
        taken += part;
    }
    result.insert(result.begin(), sum - taken);
    return result;
}

std::vector<float> MyRandom::SplitFloat(float sum, int piece) {
    if (piece < 2) return {sum};
    std::vector<float> result;
    float total = 0;
    for (int i = 0; i < piece; ++i) {
        const float v = Range(0.0f, 1.0f);
        result.insert(result.begin(), v);
        total += v;
    }
    // Scales the raw draws to the wanted total: {0.6, 0.2} with sum 4 becomes {3, 1}, up to
    // rounding.
    for (float& v : result) v = v * sum / total;
    return result;
}

std::string MyRandom::String(int codeLength) {
    // The code alphabet leaves out o and O (easily read as 0) and holds P twice.
    static constexpr std::string_view kCodes =
        "0123456789abcdefghijklmnpqrstuvwxyzABCDEFGHIJKLMNPPQRSTUVWXYZ";
    std::string code;
    // One draw per character; a length of zero or less gives an empty string.
    for (int i = 0; i < codeLength; ++i)
        code += kCodes[static_cast<std::size_t>(Range(0, static_cast<int>(kCodes.size())))];
    return code;
}

}  // namespace zeph
