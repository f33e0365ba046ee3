/*
 * Reads a world text's settings into the form the shared rules work on and writes the outcome back
 * in one SetSettings call. Setup stores the original settings and key before it applies any font
 * entry, and Refresh later replaces only the string.
 */
#include "i18n/I18NTextMesh.h"

namespace zeph {
namespace {

I18NTextSettings FromMesh(const engine::TextSettings& s) {
    return I18NTextSettings{s.font,    s.lineSpacing, s.size,
                            s.maxSize, s.alignment,   I18NTextRules::StyleOf(s.bold, s.italic)};
}

}  // namespace

bool I18NTextMesh::Rebind() {
    mesh_ = GetComponent<engine::TextMesh>();
    if (mesh_) return true;
    engine::log::Warn("{}: Text component was not found!", Describe("I18NTextMesh"));
    return false;
}

bool I18NTextMesh::Setup() {
    if (!Rebind()) return false;
    // Unlike the UI text's snapshot this one includes the real font, so an entry without a font
    // brings the mesh's original back.
    cached_ = FromMesh(mesh_->Settings());
    key_ = mesh_->Text();
    ApplyLanguageFont();
    const I18N& i18n = I18N::Instance();
    if (i18n.useCustomFonts()) ApplyFont(i18n.customFont(), false);
    key_ = I18NTextRules::TextKey(mesh_->Text(), _customKey, false);
    return true;
}

void I18NTextMesh::Refresh() {
    engine::TextMesh* mesh = mesh_.Get();
    if (mesh == nullptr || key_.empty()) return;
    mesh->SetText(I18N::Instance().GetValue(key_, std::span<const std::string>(_params), ""));
}

void I18NTextMesh::ApplyFont(const I18NFonts* entry, bool force) {
    if (_dontOverwrite && !force) return;
    engine::TextMesh* mesh = mesh_.Get();
    if (mesh == nullptr) return;
    engine::TextSettings settings = mesh->Settings();
    I18NTextSettings result = I18NTextRules::ApplyFont(FromMesh(settings), cached_, entry);
    // The shared mapping leaves centred anchors where they are, so the side is worked out again
    // here: UpperCenter with right becomes UpperRight.
    if (entry != nullptr && entry->customAlignment)
        result.alignment = I18NTextRules::WithHorizontal(FromMesh(settings).alignment, entry->alignment);
    // The font carries what it is drawn with, so setting it is all a material change would do.
    settings.font = result.font;
    // result.maxSize is not copied back, so the mesh keeps its own maximum.
    settings.lineSpacing = result.lineSpacing;
    settings.size = result.fontSize;
    settings.alignment = result.alignment;
    settings.bold = I18NTextRules::IsBold(result.fontStyle);
    settings.italic = I18NTextRules::IsItalic(result.fontStyle);
    mesh->SetSettings(settings);
}

}  // namespace zeph
