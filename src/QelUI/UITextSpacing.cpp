#include "QelUI/UITextSpacing.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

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

// Character counts (code points) of the lines of `text`.
std::vector<int> LineLengths(const std::string& text) {
    std::vector<int> lengths{0};
    for (unsigned char c : text) {
        if (c == '\n') {
            lengths.push_back(0);
        } else if ((c & 0xC0) != 0x80) {
            ++lengths.back();
        }
    }
    return lengths;
}

}  // namespace

void UITextSpacing::ModifyMesh(UIVertexStream& vh) const {
    if (!IsActiveAndEnabled() || vh.stream.empty()) return;
    const auto* label = gameObject()->GetComponent<engine::Text>();
    if (!label) {
        engine::log::Error("Missing Text component");
        return;
    }
    const HorizontalAlignmentType align = Classify(label->alignment);
    const std::vector<int> lengths = LineLengths(label->text);
    int start = 0;
    for (std::size_t l = 0; l < lengths.size(); ++l) {
        const int m = lengths[l];
        // Each line owns its characters' slots and the slot of the line break after it.
        const Line line(start, m + (l + 1 < lengths.size() ? 1 : 0));
        for (int v = line._startVertexIndex; v <= line._endVertexIndex; ++v) {
            if (v >= static_cast<int>(vh.stream.size())) break;
            const int k = (v - line._startVertexIndex) / 6;
            float offset = Spacing * static_cast<float>(k);
            if (align == HorizontalAlignmentType::Center) {
                offset = Spacing * (static_cast<float>(k) - static_cast<float>(m - 1) / 2.0f);
            } else if (align == HorizontalAlignmentType::Right) {
                offset = Spacing * static_cast<float>(k - (m - 1));
            }
            engine::Vec3& vertex = vh.stream[static_cast<std::size_t>(v)];
            vertex.x += offset;
            const int corner = v % 6;
            int meshIndex = -1;
            if (corner <= 2) meshIndex = 4 * (v / 6) + corner;
            if (corner == 4) meshIndex = 4 * (v / 6) + 3;
            if (meshIndex >= 0 && meshIndex < static_cast<int>(vh.mesh.size())) {
                vh.mesh[static_cast<std::size_t>(meshIndex)] = vertex;
            }
        }
        start = line._endVertexIndex + 1;
    }
}

}  // namespace zeph
