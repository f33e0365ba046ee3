#pragma once
// Stateless maths of the foundation library: MathTool (scalar mapping, snapping, wrapping, averaging)
// and Math3d (points, segments and lines in 2-D and 3-D). Every real-to-integer rounding sends halves to
// the even neighbour. No state; safe on any thread.

#include "QelUtils/Geometry.h"

#include <vector>

namespace zeph {

class MathTool {
  public:
    static float Map(float x, float xMin, float xMax, float yMin, float yMax);
    static int Map(int x, int xMin, int xMax, int yMin, int yMax);
    // t outside [0, 1] counts as 0.
    static double Lerp(double a, double b, double t);
    // Values above 2^30 have no power of two in int: they are logged and give 2^30.
    static int GetNextPowerOfTwo(int value);
    static float MapScaler(float value);
    static float SnapTo(float input, float gap, float start = 0);
    static float SnapToFloor(float input, float gap, float start = 0);
    static float SnapToCeil(float input, float gap, float start = 0);
    static int Wrap(int value, int min, int max);
    static float Percent(float a, float b, float start = 0);
    static float Average(const std::vector<float>& arr);
    static int Average(const std::vector<int>& arr);
};

class Math3d {
  public:
    static Vector2 SquareToCircle(Vector2 input);
    static Vector3 RotateRound(Vector3 position, Vector3 center, Vector3 axis, float angle);
    static bool IsLineLineIntersection(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2);
    static Vector3 LineLineIntersectionPoint(Vector3 lineAStart, Vector3 lineAEnd, Vector3 lineBStart,
                                             Vector3 lineBEnd);
    static bool IsInsideLine(Vector3 p, Vector3 start, Vector3 end);
    static Vector3 GetNormalPointOnLine(Vector3 point, Vector3 pathStart, Vector3 pathEnd);
    static Vector3 ProjectPointOnLine(Vector3 linePoint, Vector3 lineVec, Vector3 point);
    static int PointOnWhichSideOfLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point);
    static Vector3 ProjectPointOnLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point);
};

}  // namespace zeph
