#pragma once
// Records coloured debug lines in a list that a renderer or a debug view may draw later (nothing is
// drawn by the library itself). Main thread only.

#include "QelUtils/GizmoLine.h"

#include <vector>

namespace zeph {

class Gizmos {
  public:
    static constexpr Color kWhite{1, 1, 1, 1};

    [[nodiscard]] static Color GetColor();
    static void SetColor(Color color);
    static void DrawLine(Vector3 from, Vector3 to);
    static void DrawRay(Vector3 from, Vector3 direction) { DrawLine(from, from + direction); }
    // Every line drawn since the last Clear, in drawing order.
    [[nodiscard]] static const std::vector<GizmoLine>& Lines();
    static void Clear();
};

}  // namespace zeph
