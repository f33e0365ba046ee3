/*
 * Keeps the current colour and the recorded lines in one static object made on first use. A line
 * stores the colour current when it is drawn, so later colour changes leave it alone.
 */
#include "QelUtils/Gizmos.h"

#include "QelUtils/GizmoLine.h"

#include <numbers>

namespace zeph {

namespace {

struct GizmoState {
    Color color = Gizmos::kWhite;
    std::vector<GizmoLine> lines;
};

GizmoState& State() {
    static GizmoState state;
    return state;
}

}  // namespace

Color Gizmos::GetColor() {
    return State().color;
}

void Gizmos::SetColor(Color color) {
    State().color = color;
}

void Gizmos::DrawLine(Vector3 from, Vector3 to) {
    State().lines.push_back({from, to, State().color});
}

const std::vector<GizmoLine>& Gizmos::Lines() {
    return State().lines;
}

void Gizmos::Clear() {
    State().lines.clear();
}

}  // namespace zeph
