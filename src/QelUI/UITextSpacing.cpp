/*
 * Adds horizontal space between a label's characters by shifting their vertices. ModifyQuads
 * prepares a zeroed scratch stream, has ModifyMesh add offsets to it, and moves each glyph quad by
 * the x read back from its slot. LineLengths and Classify supply the line sizes and the alignment
 * that decide each offset. The scratch buffers are members overwritten on each call, so two calls
 * on one object must not overlap.
 */
#include "QelUI/UITextSpacing.h"

#include "engine/core/Log.h"
#include "engine/ui/graphics/Text.h"

#include <algorithm>
#include <string>

namespace zeph {

namespace {

UITextSpacing::HorizontalAlignmentType Classify(engine::Text::Anchor a) {
    using A = engine::Text::Anchor;
    using H = UITextSpacing::HorizontalAlignmentType;
    if (a == A::UpperLeft || a == A::MiddleLeft || a == A::LowerLeft) return H::Left;
    if (a == A::UpperCenter || a == A::MiddleCenter || a == A::LowerCenter) return H::Center;
    return H::Right;
}

// Character counts of the lines of the label, split at its line breaks (not where it wraps): the
// characters of its layout, which are the slots its glyph quads are numbered by.
void LineLengths(const engine::Text& label, std::vector<int>& lengths) {
    const engine::TextLayout& layout = label.Layout();
    // Starts with one line of length 0, so the result is never empty, even for a layout without
    // lines.
    lengths.assign(1, 0);
    for (const engine::TextLine& line : layout.lines) {
        lengths.back() += line.charCount;
        // A line that merely wraps does not end in a line break, so the next one adds to the same
        // count. Layout lines of "ab\n" and "cd" give 2 and 2.
        const bool broken = line.charCount > 0 && line.endByte > 0 &&
                            line.endByte <= static_cast<int>(layout.plainText.size()) &&
                            layout.plainText[static_cast<std::size_t>(line.endByte - 1)] == '\n';
        if (broken) {
            --lengths.back();  // the break's slot is counted by the line, not as one of its characters
            lengths.push_back(0);
        }
    }
}

}  // namespace

void UITextSpacing::ModifyMesh(UIVertexStream& vh) const {
    // When disabled, the scratch stream stays zero and ModifyQuads shifts nothing.
    if (!IsActiveAndEnabled() || vh.stream.empty()) return;
    const auto* label = gameObject()->GetComponent<engine::Text>();
    if (!label) {
        engine::log::Error("Missing Text component");
        return;
    }
    const HorizontalAlignmentType align = Classify(label->alignment);
    std::vector<int>& lengths = lineLengths_;
    LineLengths(*label, lengths);
    int start = 0;
    for (std::size_t l = 0; l < lengths.size(); ++l) {
        const int m = lengths[l];
        // Each line owns its characters' slots and the slot of the line break after it.
        const Line line(start, m + (l + 1 < lengths.size() ? 1 : 0));
        for (int v = line._startVertexIndex; v <= line._endVertexIndex; ++v) {
            if (v >= static_cast<int>(vh.stream.size())) break;
            // Six stream vertices make one character, so vertices 0 to 5 of a line get k = 0 and 6
            // to 11 get k = 1.
            const int k = (v - line._startVertexIndex) / 6;
            float offset = Spacing * static_cast<float>(k);
            // With Spacing 10 and three characters, left gives 0, 10, 20; centre gives -10, 0, 10;
            // right gives -20, -10, 0. The line therefore grows away from its aligned side.
            if (align == HorizontalAlignmentType::Center) {
                offset = Spacing * (static_cast<float>(k) - static_cast<float>(m - 1) / 2.0f);
            } else if (align == HorizontalAlignmentType::Right) {
                offset = Spacing * static_cast<float>(k - (m - 1));
            }
            engine::Vec3& vertex = vh.stream[static_cast<std::size_t>(v)];
            vertex.x += offset;
            const int corner = v % 6;
            int meshIndex = -1;
            // The stream holds two triangles per quad, the mesh four corners. Corners 0, 1, 2 and
            // 4 map to mesh corners 0 to 3, while 3 and 5 repeat shared ones and are skipped.
            // Vertex 10 has corner 4 in quad 1, so it writes mesh vertex 7.
            if (corner <= 2) meshIndex = 4 * (v / 6) + corner;
            if (corner == 4) meshIndex = 4 * (v / 6) + 3;
            if (meshIndex >= 0 && meshIndex < static_cast<int>(vh.mesh.size())) {
                vh.mesh[static_cast<std::size_t>(meshIndex)] = vertex;
            }
        }
        // The end index is inclusive, so the next line starts one past it.
        start = line._endVertexIndex + 1;
    }
}

void UITextSpacing::ModifyQuads(const engine::Text&, const engine::TextLayout& layout,
                                std::vector<engine::GlyphQuad>& quads) {
    const auto slots = static_cast<std::size_t>(std::max(0, layout.characterCount));
    // Zeros matter here: ModifyMesh adds to x, so what is read back afterwards is the offset
    // alone.
    slots_.stream.assign(slots * 6, engine::Vec3{});
    slots_.mesh.assign(slots * 4, engine::Vec3{});
    ModifyMesh(slots_);
    for (engine::GlyphQuad& q : quads) {
        // A quad whose character has no slot keeps its place.
        if (q.charIndex < 0 || static_cast<std::size_t>(q.charIndex) >= slots) continue;
        // All six vertices of a slot get the same offset, so the first one is enough.
        const float dx = slots_.stream[static_cast<std::size_t>(q.charIndex) * 6].x;
        for (engine::Vec2& corner : q.corners) corner.x += dx;
    }
}

}  // namespace zeph
