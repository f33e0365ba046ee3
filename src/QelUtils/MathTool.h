#pragma once
// Stateless scalar maths of the foundation library: mapping, snapping, wrapping, averaging (Math3d has
// the points, segments and lines). Every real-to-integer rounding sends halves to the even neighbour. No
// state; safe on any thread.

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

}  // namespace zeph
