#pragma once
// Text in the world. The text is laid out in a box of `boxSize` world units at `pixelsPerUnit` layout
// pixels per unit (so settings.size 32 at 100 pixels per unit is 0.32 units tall), with the box's pivot
// on the object. With no font in the settings, the font of `language` is used ("EN", "RU", "ZH", "TW",
// "JP", "KO", "TH", ...). Layout runs again only when the text, settings, box or language change.

#include "engine/render/TextLayout.h"
#include "engine/scene/Renderer.h"

#include <string>
#include <string_view>

namespace zeph::engine {

class TextMesh : public ComponentT<TextMesh, Renderer> {
  public:
    TextMesh() = default;
    explicit TextMesh(std::string text) : text_(std::move(text)) {}

    [[nodiscard]] const std::string& Text() const { return text_; }
    void SetText(std::string text);
    [[nodiscard]] const TextSettings& Settings() const { return settings_; }
    void SetSettings(const TextSettings& settings);
    [[nodiscard]] const std::string& Language() const { return language_; }
    void SetLanguage(std::string code);
    [[nodiscard]] Vec2 BoxSize() const { return box_; }
    void SetBoxSize(Vec2 box);
    [[nodiscard]] Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }
    [[nodiscard]] float PixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(float ppu);
    float alpha = 1.0f;

    // The last layout (empty until the text has been drawn once).
    [[nodiscard]] const TextLayout& Layout() const { return layout_; }

    void Collect(DrawList& list, const RenderView& view) override;

  private:
    std::string text_;
    TextSettings settings_;
    std::string language_ = "EN";
    Vec2 box_{4.0f, 1.0f};
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    TextLayout layout_;
    bool dirty_ = true;
    std::uint64_t layoutGeneration_ = 0;
};

}  // namespace zeph::engine
