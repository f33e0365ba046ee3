/*
 * Checks the generator shared by Random's static calls; each test seeds it with a fixed number
 * first, so the draws repeat from run to run.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace zeph::engine {
namespace {

TEST(Random, SameSeedGivesSameSequence) {
    Random::Seed(42);
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 8; ++i) first.push_back(Random::Bits());
    Random::Seed(42);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Random::Bits(), first[i]) << i;
    Random::Seed(43);
    EXPECT_NE(Random::Bits(), first[0]);
}

TEST(Random, RangesStayInsideTheirBounds) {
    Random::Seed(7);
    for (int i = 0; i < 10000; ++i) {
        const int n = Random::Range(-3, 4);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 4);
        // The bounds are given in reverse, and unlike the int range, both ends are allowed.
        const float f = Random::Range(2.0f, -1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 2.0f);
        float x, y;
        Random::InsideUnitCircle(x, y);
        ASSERT_LE(x * x + y * y, 1.0f + 1e-5f);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed int range gives its first argument.
    EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(Random, IntegerRangeCoversEveryValueOfAFullSpan) {
    Random::Seed(1);
    int minSeen = 0, maxSeen = 0;
    for (int i = 0; i < 1000; ++i) {
        // The lowest int is written as a difference because 2147483648 does not fit an int. The
        // span of this range does not fit one either.
        const int n = Random::Range(-2147483647 - 1, 2147483647);
        minSeen = std::min(minSeen, n);
        maxSeen = std::max(maxSeen, n);
    }
    EXPECT_LT(minSeen, -1000000000);
    EXPECT_GT(maxSeen, 1000000000);
}

}  // namespace
}  // namespace zeph::engine
