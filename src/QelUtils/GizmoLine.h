#pragma once
// One coloured debug line that Gizmos records.

#include "QelUtils/Geometry.h"

namespace zeph {

struct GizmoLine {
    Vector3 from;
    Vector3 to;
    Color color;
};

}  // namespace zeph
