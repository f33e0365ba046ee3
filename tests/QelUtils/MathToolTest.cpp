/*
 * Pins the numeric edge cases of the rounding, scalar and geometry helpers. Most checks are small
 * tables of inputs and results, chosen at ties, empty ranges, int limits and degenerate shapes.
 * Integer mapping and snapping share the half-to-even rule tested first, so a change in rounding
 * shows up in several tests.
 */
#include "QelUtils/Math3d.h"
#include "QelUtils/MathTool.h"
#include "engine/core/Rounding.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace zeph {
namespace {

// Ties go to the even side, so 2.5 gives 2 but 3.5 gives 4. The last value is 2^52 + 1, where
// doubles have no fraction left: rounding by adding 0.5 would move it to the next even number. The
// sign of zero is not checked, as -0.0 equals 0.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, double> cases[] = {{2.5, 2},
                                               {3.5, 4},
                                               {-2.5, -2},
                                               {-3.5, -4},
                                               {0.5, 0},
                                               {1.5, 2},
                                               {2.4, 2},
                                               {2.6, 3},
                                               {-0.5, -0},
                                               {1e300, 1e300},
                                               {4503599627370497.0, 4503599627370497.0}};
    for (const auto& [in, out] : cases) EXPECT_EQ(engine::RoundHalfEven(in), out) << in;
    // Values beyond int stop at its limits and NaN becomes 0, since converting them directly is
    // undefined behaviour.
    EXPECT_EQ(engine::RoundToInt(1e20), INT_MAX);
    EXPECT_EQ(engine::RoundToInt(-1e20), INT_MIN);
    EXPECT_EQ(engine::RoundToInt(std::nan("")), 0);
}

TEST(MathTool, ScalarTable) {
    EXPECT_FLOAT_EQ(MathTool::Map(5.0f, 0.0f, 10.0f, 0.0f, 100.0f), 50);
    EXPECT_FLOAT_EQ(MathTool::Map(20.0f, 0.0f, 10.0f, 0.0f, 100.0f), 200);
    EXPECT_EQ(MathTool::Map(1, 0, 4, 0, 10), 2);        // 2.5 to even
    EXPECT_EQ(MathTool::Map(3, 0, 4, 0, 10), 8);        // 7.5 to even
    EXPECT_EQ(MathTool::Map(1, 2, 2, 0, 10), INT_MIN);  // an empty input range: no undefined conversion
    // A t outside 0 to 1 is not clamped to the nearer end: 1.5 gives 0, not 10.
    const struct { double t, r; } lerps[] = {{0.5, 5}, {1, 10}, {1.5, 0}, {-1, 0}, {0, 0}};
    for (const auto& l : lerps) EXPECT_EQ(MathTool::Lerp(0, 10, l.t), l.r) << l.t;
    // The result is the smallest power of two not below the input, and 1 for zero and negative
    // input. 1 << 30 is the largest one an int can hold, so bigger inputs stop there.
    const std::pair<int, int> powers[] = {{0, 1}, {1, 1}, {5, 8}, {8, 8}, {-3, 1}, {1 << 30, 1 << 30}};
    for (const auto& [v, p] : powers) EXPECT_EQ(MathTool::GetNextPowerOfTwo(v), p) << v;
    EXPECT_EQ(MathTool::GetNextPowerOfTwo(INT_MAX), 1 << 30);  // no endless doubling
    // Opposite inputs give reciprocal scales: 1 doubles and -1 halves.
    EXPECT_FLOAT_EQ(MathTool::MapScaler(0), 1);
    EXPECT_FLOAT_EQ(MathTool::MapScaler(1), 2);
    EXPECT_FLOAT_EQ(MathTool::MapScaler(-1), 0.5f);
}

TEST(MathTool, SnappingAndWrapping) {
    EXPECT_FLOAT_EQ(MathTool::SnapTo(7, 5), 5);
    // 7.5 / 5 is 1.5, which rounds to 2 steps and gives 10. A step of 0 would divide by zero, so
    // the value comes back unchanged.
    EXPECT_FLOAT_EQ(MathTool::SnapTo(7.5f, 5), 10);
    EXPECT_FLOAT_EQ(MathTool::SnapTo(12.5f, 5), 10);  // 2.5 to even
    EXPECT_FLOAT_EQ(MathTool::SnapTo(7, 0), 7);
    // The third argument shifts the grid: step 5 from 2 has the points 2, 7 and 12, so 9 goes down
    // to 7 and 8 goes up to 12.
    EXPECT_FLOAT_EQ(MathTool::SnapToFloor(9, 5, 2), 7);
    EXPECT_FLOAT_EQ(MathTool::SnapToCeil(8, 5, 2), 12);
    // The range includes min and excludes max, so 10 in [0, 10) becomes 0 and -1 becomes 9. An
    // empty range gives 0. In the last two rows max - min does not fit in an int, so the width
    // needs a wider type.
    const struct {
        int v, min, max, r;
    } wraps[] = {{10, 0, 10, 0},
                 {-1, 0, 10, 9},
                 {3, 5, 5, 0},
                 {7, 5, 8, 7},
                 {INT_MIN, INT_MIN, INT_MAX, INT_MIN},
                 {INT_MAX, -1, INT_MAX, -1}};
    for (const auto& w : wraps) EXPECT_EQ(MathTool::Wrap(w.v, w.min, w.max), w.r) << w.v;
}

TEST(MathTool, PercentAndAverage) {
    EXPECT_FLOAT_EQ(MathTool::Percent(5, 10), 0.5f);
    EXPECT_FLOAT_EQ(MathTool::Percent(11, 10), 1);
    // The third argument is the start: below it the result is 0, and above it only the part past
    // the start counts, so 6 from 4 is 2 / 10. The divisor stays 10.
    EXPECT_FLOAT_EQ(MathTool::Percent(3, 10, 4), 0);
    EXPECT_FLOAT_EQ(MathTool::Percent(6, 10, 4), 0.2f);
    EXPECT_EQ(MathTool::Average(std::vector<int>{}), 0);
    // Integer averages drop the fraction toward zero, so 1.5 gives 1 and -1.5 gives -1. An empty
    // list gives 0 for int but NaN for float.
    EXPECT_EQ(MathTool::Average(std::vector<int>{1, 2}), 1);
    EXPECT_EQ(MathTool::Average(std::vector<int>{-1, -2}), -1);
    EXPECT_TRUE(std::isnan(MathTool::Average(std::vector<float>{})));
    EXPECT_FLOAT_EQ(MathTool::Average(std::vector<float>{1, 2}), 1.5f);
}

TEST(Math3d, SegmentsAndLines) {
    EXPECT_TRUE(Math3d::IsLineLineIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    EXPECT_FALSE(Math3d::IsLineLineIntersection({0, 0}, {2, 0}, {1, 0}, {3, 0}));  // collinear
    EXPECT_TRUE(Math3d::IsLineLineIntersection({0, 0}, {1, 1}, {1, 1}, {2, 0}));   // end point
    // The lines would meet at (1.5, 1.5), which lies past the first segment's end at (1, 1).
    EXPECT_FALSE(Math3d::IsLineLineIntersection({0, 0}, {1, 1}, {3, 0}, {0, 3}));

    EXPECT_EQ(Math3d::LineLineIntersectionPoint({0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}),
              (Vector3{1, 1, 0}));
    EXPECT_EQ(Math3d::LineLineIntersectionPoint({1, -1, 0}, {1, 3, 0}, {0, 2, 0}, {4, 2, 0}),
              (Vector3{1, 2, 0}));
    // The zero vector stands for no crossing, so callers cannot tell it from a real crossing at
    // the origin. Here the segments are parallel; in the next check the lines meet at (2, 2),
    // beyond the first segment.
    EXPECT_EQ(Math3d::LineLineIntersectionPoint({1, 0, 0}, {1, 3, 0}, {2, 0, 0}, {2, 3, 0}), (Vector3{}));
    EXPECT_EQ(Math3d::LineLineIntersectionPoint({0, 0, 0}, {1, 1, 0}, {0, 4, 0}, {4, 0, 0}), (Vector3{}));

    const Vector3 p1{0, 0, 0}, p2{2, 0, 0};
    // 0 means on the segment, 1 on the side of p1 and 2 past p2. The ends differ: p1 itself counts
    // as outside, while p2 counts as on it.
    EXPECT_EQ(Math3d::PointOnWhichSideOfLineSegment(p1, p2, p1), 1);
    EXPECT_EQ(Math3d::PointOnWhichSideOfLineSegment(p1, p2, p2), 0);
    EXPECT_EQ(Math3d::PointOnWhichSideOfLineSegment(p1, p2, {3, 0, 0}), 2);
    EXPECT_EQ(Math3d::ProjectPointOnLineSegment(p1, p2, {5, 1, 0}), p2);
    EXPECT_EQ(Math3d::ProjectPointOnLineSegment(p1, p2, {-5, 1, 0}), p1);
    EXPECT_EQ(Math3d::ProjectPointOnLineSegment(p1, p2, {1, 3, 0}), (Vector3{1, 0, 0}));
    EXPECT_EQ(Math3d::GetNormalPointOnLine({1, 5, 0}, p1, p2), (Vector3{1, 0, 0}));
    // A line of zero length has no direction to project on, so its single point is the answer.
    EXPECT_EQ(Math3d::GetNormalPointOnLine({1, 5, 0}, p1, p1), p1);
    EXPECT_TRUE(Math3d::IsInsideLine({1, 1, 1}, {2, 2, 2}, {0, 0, 0}));
    EXPECT_FALSE(Math3d::IsInsideLine({1, 1, 3}, {2, 2, 2}, {0, 0, 0}));
}

TEST(Math3d, RotationsAndDisc) {
    // The offset (1, 0, 0) from the pivot turns into (0, 1, 0), giving (1, 1, 0) up to rounding. A
    // zero axis, checked below, leaves the point where it was.
    const Vector3 r = Math3d::RotateRound({2, 0, 0}, {1, 0, 0}, {0, 0, 1}, 90);
    EXPECT_NEAR(r.x, 1, 1e-6);
    EXPECT_NEAR(r.y, 1, 1e-6);
    EXPECT_EQ(Math3d::RotateRound({2, 0, 0}, {1, 0, 0}, {}, 90), (Vector3{2, 0, 0}));
    // The square's corner is sqrt(2) from the centre and must land on the unit circle.
    const Vector2 corner = Math3d::SquareToCircle({1, 1});
    EXPECT_NEAR(std::hypot(corner.x, corner.y), 1, 1e-6);
}

}  // namespace
}  // namespace zeph
