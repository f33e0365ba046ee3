/*
 * Rotates points, intersects segments and projects points onto lines, each call working from its
 * arguments alone. Intersection comes in two forms: a yes-or-no test by cross products, and a
 * point found from slopes, which works in x and y and ignores z. Projection is layered: the
 * segment version projects onto the endless line, asks where along the segment the foot landed,
 * then falls back to an end if it lies outside.
 */
#include "QelUtils/Math3d.h"

#include <cmath>

namespace zeph {

namespace {

// The bounds may come in either order and both count as inside. NaN fails every comparison, which
// the slope code relies on.
bool Between(float v, float p, float q) {
    return (p <= v && v <= q) || (q <= v && v <= p);
}

bool IsInsideLine2(Vector3 start, Vector3 end, float x, float y) {
    return Between(x, start.x, end.x) && Between(y, start.y, end.y);
}

}  // namespace

// Components are meant to lie in [-1, 1]: the corner (1, 1) becomes about (0.707, 0.707), on the
// unit circle.
Vector2 Math3d::SquareToCircle(Vector2 input) {
    return {input.x * std::sqrt(1 - input.y * input.y / 2), input.y * std::sqrt(1 - input.x * input.x / 2)};
}

Vector3 Math3d::RotateRound(Vector3 position, Vector3 center, Vector3 axis, float angle) {
    // Rodrigues' rotation about the unit axis; a zero axis is no rotation.
    const Vector3 k = axis.Normalized();
    const Vector3 v = position - center;
    if (k == Vector3{}) return position;
    const double rad = static_cast<double>(angle) * 3.14159265358979323846 / 180.0;
    const auto c = static_cast<float>(std::cos(rad));
    const auto s = static_cast<float>(std::sin(rad));
    const Vector3 rotated = v * c + Vector3::Cross(k, v) * s + k * (Vector3::Dot(k, v) * (1 - c));
    return center + rotated;
}

bool Math3d::IsLineLineIntersection(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2) {
    const float d = (a2.x - a1.x) * (b2.y - b1.y) - (a2.y - a1.y) * (b2.x - b1.x);
    // Parallel segments, overlapping ones included, and zero-length ones give 0 here and count as
    // not crossing.
    if (d == 0) return false;
    // s is the fraction along b and t the one along a; both must lie in [0, 1], so touching at an
    // end counts.
    const float s = ((a2.x - a1.x) * (a1.y - b1.y) - (a2.y - a1.y) * (a1.x - b1.x)) / d;
    if (s < 0 || s > 1) return false;
    const float t = ((a1.y - b1.y) * (b2.x - b1.x) - (a1.x - b1.x) * (b2.y - b1.y)) / d;
    return t >= 0 && t <= 1;
}

Vector3 Math3d::LineLineIntersectionPoint(Vector3 aStart, Vector3 aEnd, Vector3 bStart, Vector3 bEnd) {
    const bool aVertical = aStart.x == aEnd.x;
    const bool bVertical = bStart.x == bEnd.x;
    if ((aVertical && bVertical) || (aStart.y == aEnd.y && bStart.y == bEnd.y)) return {};
    float x = 0;
    float y = 0;
    if (aVertical) {
        const float mB = (bEnd.y - bStart.y) / (bEnd.x - bStart.x);
        x = aStart.x;
        y = mB * x + (bStart.y - bStart.x * mB);
    } else {
        const float mA = (aEnd.y - aStart.y) / (aEnd.x - aStart.x);
        if (bVertical) {
            x = bStart.x;
            y = mA * x + (aStart.y - aStart.x * mA);
        } else {
            const float mB = (bEnd.y - bStart.y) / (bEnd.x - bStart.x);
            const float cA = aStart.y - aStart.x * mA;
            const float cB = bStart.y - bStart.x * mB;
            // Equal slopes that got past the check above divide by zero here; the infinite or NaN
            // result then fails the range test below and ends as {}.
            x = (cA - cB) / (mB - mA);
            y = mB * x + cB;
        }
    }
    if (IsInsideLine2(aStart, aEnd, x, y) && IsInsideLine2(bStart, bEnd, x, y)) return {x, y, 0};
    return {};
}

bool Math3d::IsInsideLine(Vector3 p, Vector3 start, Vector3 end) {
    return Between(p.x, start.x, end.x) && Between(p.y, start.y, end.y) && Between(p.z, start.z, end.z);
}

Vector3 Math3d::GetNormalPointOnLine(Vector3 point, Vector3 pathStart, Vector3 pathEnd) {
    const Vector3 dir = (pathEnd - pathStart).Normalized();
    return pathStart + dir * Vector3::Dot(point - pathStart, dir);
}

// lineVec must have unit length: with (2, 0, 0) a point 3 units along the line would land at 12.
Vector3 Math3d::ProjectPointOnLine(Vector3 linePoint, Vector3 lineVec, Vector3 point) {
    return linePoint + lineVec * Vector3::Dot(point - linePoint, lineVec);
}

int Math3d::PointOnWhichSideOfLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point) {
    const Vector3 lineVec = linePoint2 - linePoint1;
    const Vector3 pointVec = point - linePoint1;
    if (Vector3::Dot(pointVec, lineVec) <= 0) return 1;
    return pointVec.Magnitude() <= lineVec.Magnitude() ? 0 : 2;
}

Vector3 Math3d::ProjectPointOnLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point) {
    const Vector3 p = ProjectPointOnLine(linePoint1, (linePoint2 - linePoint1).Normalized(), point);
    switch (PointOnWhichSideOfLineSegment(linePoint1, linePoint2, p)) {
        case 0:
            return p;
        case 1:
            return linePoint1;
        default:
            return linePoint2;
    }
}

}  // namespace zeph
