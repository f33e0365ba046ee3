#include "QelUtils/MyRandom.h"

#include "engine/core/Log.h"
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <set>

namespace zeph {
namespace {

using engine::log::Capture;

std::vector<int> Draws(int seed, int count, int min = 0, int max = 100) {
    MyRandom::SetSeed(seed);
    std::vector<int> v;
    for (int i = 0; i < count; ++i) v.push_back(MyRandom::Range(min, max));
    return v;
}

TEST(MyRandom, SeedFiveGivesTheKnownSequence) {
    EXPECT_EQ(Draws(5, 10), (std::vector<int>{33, 28, 26, 62, 46, 92, 14, 95, 59, 11}));
}

TEST(MyRandom, TestLogsTheSeedThousandDraws) {
    Capture capture;
    MyRandom::Test();
    EXPECT_TRUE(capture.Has("16,24,75,1,69,46,96,13,69,3,"));
    // It stays seeded with 1000: the next draw continues that sequence.
    MyRandom::SetSeed(1000);
    for (int i = 0; i < 10; ++i) MyRandom::Range(1, 100);
    const int expected = MyRandom::Range(1, 100);
    MyRandom::Test();
    EXPECT_EQ(MyRandom::Range(1, 100), expected);
}

// Seeds that mirror each other, and the large seeds whose seeding arithmetic wraps at 32 bits.
struct SeedPair {
    int a;
    int b;
};
class MyRandomSeedPairs : public ::testing::TestWithParam<SeedPair> {};

TEST_P(MyRandomSeedPairs, GiveTheSameSequence) {
    EXPECT_EQ(Draws(GetParam().a, 20, 0, 1000000), Draws(GetParam().b, 20, 0, 1000000));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MyRandomSeedPairs,
                         ::testing::Values(SeedPair{5, -5}, SeedPair{1000, -1000},
                                           SeedPair{123456789, -123456789}, SeedPair{INT_MIN, INT_MAX},
                                           SeedPair{INT_MAX - 1, -(INT_MAX - 1)}));

TEST(MyRandom, LargeSeedsDrawInsideTheRange) {
    for (int seed : {INT_MAX, INT_MIN, 2000000000, -1999999999, 161803398, 161803399, 0}) {
        MyRandom::SetSeed(seed);
        for (int i = 0; i < 200; ++i) {
            const int v = MyRandom::Range(0, 100);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, 100);
        }
    }
}

TEST(MyRandom, DifferentSeedsDiffer) {
    EXPECT_NE(Draws(5, 10), Draws(6, 10));
}

// The unseeded state follows the engine's source: one engine seed (a run's --seed) replays it.
TEST(MyRandom, UnseededDrawsFollowTheEnginesSeededSource) {
    auto unseeded = [](std::uint64_t engineSeed) {
        engine::Random::Seed(engineSeed);
        MyRandom::ResetSeed();
        std::vector<int> v;
        for (int i = 0; i < 10; ++i) v.push_back(MyRandom::Range(0, 1000000));
        return v;
    };
    EXPECT_EQ(unseeded(7), unseeded(7));
    EXPECT_NE(unseeded(7), unseeded(8));
}

TEST(MyRandom, EqualBoundsGiveMinAndStillDraw) {
    MyRandom::SetSeed(5);
    EXPECT_EQ(MyRandom::Range(3, 3), 3);
    EXPECT_EQ(MyRandom::Range(0, 100), 28);  // the second value of seed 5
}

TEST(MyRandom, ReversedBoundsAreRefusedWithoutADraw) {
    MyRandom::SetSeed(5);
    Capture capture;
    EXPECT_EQ(MyRandom::Range(10, 2), 10);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(MyRandom::Range(0, 100), 33);
}

TEST(MyRandom, WideRangesStayInside) {
    MyRandom::SetSeed(7);
    for (int i = 0; i < 1000; ++i) {
        const int v = MyRandom::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(MyRandom, FloatRangeUsesTheUnitSampleOfTheSameDraw) {
    // The float form consumes exactly one draw, scaled over (max - min) and offset by min.
    MyRandom::SetSeed(5);
    const int first = MyRandom::Range(0, 100);
    MyRandom::SetSeed(5);
    const float f = MyRandom::Range(0.0f, 100.0f);
    EXPECT_EQ(static_cast<int>(f), first);
    EXPECT_EQ(MyRandom::Range(0, 100), 28);
    MyRandom::SetSeed(5);
    const float shifted = MyRandom::Range(-50.0f, 50.0f);
    EXPECT_FLOAT_EQ(shifted, f - 50.0f);
}

struct WeightCase {
    std::vector<int> weights;
    int limit;
    std::set<int> allowed;
};
class MyRandomWeightIndex : public ::testing::TestWithParam<WeightCase> {};

TEST_P(MyRandomWeightIndex, PicksOnlyAllowedIndexes) {
    const auto& c = GetParam();
    std::set<int> seen;
    for (int seed = 0; seed < 200; ++seed) {
        MyRandom::SetSeed(seed);
        seen.insert(MyRandom::WeightIndex(c.weights, c.limit));
    }
    EXPECT_EQ(seen, c.allowed);
}

INSTANTIATE_TEST_SUITE_P(Table, MyRandomWeightIndex,
                         ::testing::Values(WeightCase{{0, 0}, 0, {-1}}, WeightCase{{}, 0, {-1}},
                                           WeightCase{{0, 5}, 0, {1}}, WeightCase{{2, 2, 2}, 2, {0, 1}},
                                           WeightCase{{3, 1}, 0, {0, 1}}, WeightCase{{0, 3, 0, 1}, 0, {1, 3}},
                                           WeightCase{{1, 1, 1}, 5, {0, 1, 2}}));

TEST(MyRandom, WeightIndexConsumesOneDrawEvenWithoutWeights) {
    MyRandom::SetSeed(5);
    EXPECT_EQ(MyRandom::WeightIndex({}), -1);
    EXPECT_EQ(MyRandom::Range(0, 100), 28);
}

TEST(MyRandom, WeightIndexFollowsTheRunningTotal) {
    // Weights 3, 1: draws 1..3 give 0 and 4 gives 1, so about a quarter of picks are 1.
    int ones = 0;
    MyRandom::SetSeed(11);
    for (int i = 0; i < 4000; ++i) ones += MyRandom::WeightIndex({3, 1});
    EXPECT_GT(ones, 800);
    EXPECT_LT(ones, 1200);
}

TEST(MyRandom, SingleElementPicksDoNotDraw) {
    MyRandom::SetSeed(5);
    EXPECT_EQ(MyRandom::List(std::vector<int>{42}), 42);
    EXPECT_EQ(MyRandom::Array(std::vector<int>{7}), 7);
    EXPECT_EQ(MyRandom::ListWeight(std::vector<int>{9}, {1}), 9);
    EXPECT_EQ(MyRandom::List(std::vector<int>{}), 0);
    EXPECT_EQ(MyRandom::Range(0, 100), 33);
}

TEST(MyRandom, ListWeightFallsBackToTheLastElement) {
    MyRandom::SetSeed(5);
    EXPECT_EQ(MyRandom::ListWeight(std::vector<std::string>{"a", "b", "c"}, {0, 0, 0}), "c");
    EXPECT_EQ(MyRandom::ListWeight(std::vector<std::string>{"a", "b", "c"}, {0, 4}), "b");
}

TEST(MyRandom, ListMultWeightTakesCertainElementsWithoutDrawing) {
    MyRandom::SetSeed(5);
    EXPECT_EQ(MyRandom::ListMultWeight(std::vector<char>{'a', 'b', 'c'}, {100, 100, 5}, 2),
              (std::vector<char>{'a', 'b'}));
    EXPECT_EQ(MyRandom::Range(0, 100), 33);
    const auto all = MyRandom::ListMultWeight(std::vector<char>{'a', 'b', 'c', 'd'}, {100, 1, 0, 1}, 3);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], 'a');
    EXPECT_EQ(std::set<char>(all.begin(), all.end()).size(), 3u);
}

TEST(MyRandom, ListMultDrawsDistinctElements) {
    MyRandom::SetSeed(3);
    const std::vector<int> source{1, 2, 3, 4, 5};
    const auto picked = MyRandom::ListMult(source, 9);
    EXPECT_EQ(picked.size(), 5u);
    EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), 5u);
    EXPECT_EQ(MyRandom::ListMult(std::vector<int>{4}, 3), std::vector<int>{4});
}

TEST(MyRandom, ShuffleReachesEveryOrderAndKeepsTheElements) {
    const std::vector<char> abc{'a', 'b', 'c'};
    std::set<std::vector<char>> orders;
    for (int seed = 0; seed < 300; ++seed) {
        MyRandom::SetSeed(seed);
        orders.insert(MyRandom::Shuffle(abc));
    }
    EXPECT_EQ(orders.size(), 6u);
    std::vector<char> self = abc;
    MyRandom::ShuffleSelf(self);
    std::sort(self.begin(), self.end());
    EXPECT_EQ(self, abc);
}

TEST(MyRandom, SplitIntKeepsTheSumAndHalvesEachPart) {
    EXPECT_EQ(MyRandom::SplitInt(10, 1), std::vector<int>{10});
    for (int seed = 0; seed < 100; ++seed) {
        MyRandom::SetSeed(seed);
        const auto parts = MyRandom::SplitInt(10, 3);
        ASSERT_EQ(parts.size(), 3u);
        EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0), 10);
        EXPECT_TRUE(std::all_of(parts.begin(), parts.end(), [](int p) { return p >= 0; }));
        // parts = [remainder, drawn last, drawn first]; the first draw is at most half of 10.
        EXPECT_LE(parts[2], 5);
        EXPECT_LE(parts[1], (10 - parts[2]) / 2);
    }
}

// Draw orders pinned for seed 5, worked out by hand from its first samples (Range(0, 1000000) / 1e6):
//   s1 .338369  s2 .284418  s3 .262962  s4 .625375  s5 .463461  s6 .928373
// An int pick from n left is floor(s * n); a weight pick draws r = 1 + floor(s * sum) and takes the
// first running total >= r; a split part is ceil(s * half of the rest). Random levels and reward curves
// are built from these orders, so a change here changes the game.
TEST(MyRandom, SeedFiveDrawOrdersArePinned) {
    // Shuffle: floor(s1*5)=1 b | floor(s2*4)=1 c (of a c d e) | floor(s3*3)=0 a | floor(s4*2)=1 e | d,
    // the last element drawing too (s5), so the next draw is s6.
    MyRandom::SetSeed(5);
    EXPECT_EQ(MyRandom::Shuffle(std::vector<char>{'a', 'b', 'c', 'd', 'e'}),
              (std::vector<char>{'b', 'c', 'a', 'e', 'd'}));
    EXPECT_EQ(MyRandom::Range(0, 100), 92);

    // Multi-pick of 3 from 1..5: floor(s1*5)=1 → 2 | floor(s2*4)=1 → 3 (of 1 3 4 5) | floor(s3*3)=0 → 1.
    MyRandom::SetSeed(5);
    EXPECT_EQ(MyRandom::ListMult(std::vector<int>{1, 2, 3, 4, 5}, 3), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(MyRandom::Range(0, 100), 62);

    // Weighted multi-pick of 2 with weights 10 20 30 40: r = 1 + floor(s1*100) = 34 → c (totals 10 30 60);
    // then a b d with 10 20 40: r = 1 + floor(s2*70) = 20 → b.
    MyRandom::SetSeed(5);
    EXPECT_EQ(MyRandom::ListMultWeight(std::vector<char>{'a', 'b', 'c', 'd'}, {10, 20, 30, 40}, 2),
              (std::vector<char>{'c', 'b'}));
    EXPECT_EQ(MyRandom::Range(0, 100), 26);
    // Weight 100 is taken first without a draw; then a c d with 10 30 40: r = 1 + floor(s1*80) = 28 → c.
    MyRandom::SetSeed(5);
    EXPECT_EQ(MyRandom::ListMultWeight(std::vector<char>{'a', 'b', 'c', 'd'}, {10, 100, 30, 40}, 2),
              (std::vector<char>{'b', 'c'}));

    // Integer split of 100 in 4: ceil(s1*50)=17, ceil(s2*41)=12 (rest 83), ceil(s3*35)=10 (rest 71),
    // each put in front, and the remainder 61 first.
    MyRandom::SetSeed(5);
    EXPECT_EQ(MyRandom::SplitInt(100, 4), (std::vector<int>{61, 10, 12, 17}));
    EXPECT_EQ(MyRandom::Range(0, 100), 62);

    // Float split of 7 in 4: s1..s4 in reverse, each times 7 over their sum 1.511124.
    MyRandom::SetSeed(5);
    const auto parts = MyRandom::SplitFloat(7.0f, 4);
    ASSERT_EQ(parts.size(), 4u);
    const float expected[] = {2.89693f, 1.21812f, 1.31751f, 1.56743f};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(parts[i], expected[i], 1e-4f) << i;
}

TEST(MyRandom, SplitFloatKeepsTheSum) {
    EXPECT_EQ(MyRandom::SplitFloat(3.0f, 1), std::vector<float>{3.0f});
    MyRandom::SetSeed(9);
    const auto parts = MyRandom::SplitFloat(7.0f, 4);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_NEAR(std::accumulate(parts.begin(), parts.end(), 0.0f), 7.0f, 1e-4);
}

TEST(MyRandom, CircleAndRectPointsLieWhereAsked) {
    MyRandom::SetSeed(4);
    for (int i = 0; i < 50; ++i) {
        const Vector3 up = MyRandom::Circle3D(1, 1, {0, 1, 0});
        EXPECT_EQ(up.y, 0);
        EXPECT_NEAR(std::hypot(up.x, up.z), 1.0, 1e-5);
        const Vector3 flat = MyRandom::Circle3D(1, 1, {0, 0, 1});
        EXPECT_EQ(flat.z, 0);
        const Vector2 r = MyRandom::RectCenter2D(4, 2);
        EXPECT_LE(std::abs(r.x), 2);
        EXPECT_LE(std::abs(r.y), 1);
        const Vector2 c = MyRandom::Circle2D(2);
        EXPECT_LE(std::hypot(c.x, c.y), 2.0 + 1e-5);
    }
}

TEST(MyRandom, NoRepeatIdsAreDistinctAndNonZero) {
    MyRandom::SetSeed(1);
    const auto ids = MyRandom::GetNoRepeatIdList(5, -3, 3);
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 5u);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 0), 0);
}

TEST(MyRandom, NoRepeatIdsRefuseMoreThanTheRangeHolds) {
    // [0, 3) holds only 1 and 2 once 0 is left out: asking for 3 would draw forever.
    Capture capture;
    EXPECT_TRUE(MyRandom::GetNoRepeatIdList(3, 0, 3).empty());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(MyRandom::GetNoRepeatIdList(2, 0, 3).size(), 2u);
}

TEST(MyRandom, StringCodesUseTheAlphabet) {
    EXPECT_EQ(MyRandom::String(0), "");
    const std::string code = MyRandom::String(40);
    EXPECT_EQ(code.size(), 40u);
    EXPECT_EQ(code.find_first_of("oO"), std::string::npos);
}

}  // namespace
}  // namespace zeph
