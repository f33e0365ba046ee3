#pragma once
// Letter spacing for a label: shifts the vertices of each character's quad along x so that neighbours
// sit `Spacing` further apart, keeping a line's left edge, centre or last character in place by the
// label's alignment. It works on the label's mesh as a stream of 6 vertices per character slot (two
// triangles) beside the mesh's 4 vertices per slot; each line break has a slot of its own.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace zeph {

// A label's mesh while an effect rewrites it.
struct UIVertexStream {
    std::vector<engine::Vec3> stream;  // 6 per slot
    std::vector<engine::Vec3> mesh;    // 4 per slot
};

class UITextSpacing : public engine::ComponentT<UITextSpacing> {
  public:
    enum class HorizontalAlignmentType { Left = 0, Center = 1, Right = 2 };

    struct Line {
        Line(int startVertexIndex, int length)
            : _startVertexIndex(startVertexIndex),
              _endVertexIndex(startVertexIndex + 6 * length - 1),
              _vertexCount(6 * length) {}
        int _startVertexIndex;
        int _endVertexIndex;
        int _vertexCount;
    };

    float Spacing = 1.0f;

    // Rewrites `vh` for the label on this object; without a label it logs and changes nothing.
    void ModifyMesh(UIVertexStream& vh) const;
};

}  // namespace zeph
