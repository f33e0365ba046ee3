#pragma once
// One coloured debug line that Gizmos records.

namespace zeph::engine {

struct GizmoLine {
    Vector3 from;
    Vector3 to;
    Color color;
};

}  // namespace zeph::engine
