/*
 * Declares static geometry helpers that need no object; angles are in degrees, and the segment
 * tests count end points as inside.
 */
#pragma once
// Points, segments and lines in 2-D and 3-D. No state; safe on any thread.

#include "QelUtils/Geometry.h"

namespace zeph {

class Math3d {
  public:
    static Vector2 SquareToCircle(Vector2 input);
    static Vector3 RotateRound(Vector3 position, Vector3 center, Vector3 axis, float angle);
    static bool IsLineLineIntersection(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2);
    // Gives {} when the segments do not meet; otherwise z is 0.
    static Vector3 LineLineIntersectionPoint(Vector3 lineAStart, Vector3 lineAEnd, Vector3 lineBStart,
                                             Vector3 lineBEnd);
    static bool IsInsideLine(Vector3 p, Vector3 start, Vector3 end);
    static Vector3 GetNormalPointOnLine(Vector3 point, Vector3 pathStart, Vector3 pathEnd);
    static Vector3 ProjectPointOnLine(Vector3 linePoint, Vector3 lineVec, Vector3 point);
    // 0 is between the ends, 1 at or before linePoint1, 2 farther from linePoint1 than linePoint2
    // is.
    static int PointOnWhichSideOfLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point);
    static Vector3 ProjectPointOnLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point);
};

}  // namespace zeph
