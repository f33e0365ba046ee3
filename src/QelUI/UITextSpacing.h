#pragma once
// Letter spacing for a label: shifts the vertices of each character's quad along x so that neighbours
// sit `Spacing` further apart, keeping a line's left edge, centre or last character in place by the
// label's alignment. It works on the label's mesh as a stream of 6 vertices per character slot (two
// triangles) beside the mesh's 4 vertices per slot; each line break has a slot of its own. The slots are
// the characters of the label's plain text (tags removed, a cluster of marks counting as one), so the
// same rule moves the label's glyph quads each time it draws (a Text mesh effect).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/graphics/TextMeshEffect.h"

#include <vector>

namespace zeph {

// A label's mesh while an effect rewrites it.
struct UIVertexStream {
    std::vector<engine::Vec3> stream;  // 6 per slot
    std::vector<engine::Vec3> mesh;    // 4 per slot
};

class UITextSpacing : public engine::ComponentT<UITextSpacing>, public engine::ITextMeshEffect {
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
    // Moves the label's glyph quads by the offsets ModifyMesh gives their characters' slots.
    void ModifyQuads(const engine::Text& text, const engine::TextLayout& layout,
                     std::vector<engine::GlyphQuad>& quads) override;

  private:
    // Kept so that a steady frame reuses their storage.
    UIVertexStream slots_;
    mutable std::vector<int> lineLengths_;
};

}  // namespace zeph
