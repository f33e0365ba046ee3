#include "engine/render/Font.h"

#include "engine/core/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace zeph::engine {
namespace {

struct FamilyFiles {
    const char* regular;
    const char* bold;
    const char* italic;      // nullptr: slant the regular face
    const char* boldItalic;  // nullptr: slant the bold face
    long faceIndex;
    const char* script;  // ISO 15924, as HarfBuzz takes it
};

const FamilyFiles& FilesOf(FontFamily family) {
    static const FamilyFiles kLatin{"NotoSans-Regular.ttf",
                                    "NotoSans-Bold.ttf",
                                    "NotoSans-Italic.ttf",
                                    "NotoSans-BoldItalic.ttf",
                                    0,
                                    "Latn"};
    static const FamilyFiles kSimplified{
        "NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", nullptr, nullptr, 2, "Hani"};
    static const FamilyFiles kTraditional{
        "NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", nullptr, nullptr, 3, "Hani"};
    static const FamilyFiles kJapanese{
        "NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", nullptr, nullptr, 0, "Hani"};
    static const FamilyFiles kKorean{
        "NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", nullptr, nullptr, 1, "Hang"};
    static const FamilyFiles kThai{
        "NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf", nullptr, nullptr, 0, "Thai"};
    switch (family) {
        case FontFamily::SimplifiedChinese:
            return kSimplified;
        case FontFamily::TraditionalChinese:
            return kTraditional;
        case FontFamily::Japanese:
            return kJapanese;
        case FontFamily::Korean:
            return kKorean;
        case FontFamily::Thai:
            return kThai;
        case FontFamily::Latin:
            break;
    }
    return kLatin;
}

std::uint32_t NextFaceId() {
    static std::atomic<std::uint32_t> next{0};
    return ++next;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    std::replace(out.begin(), out.end(), '_', '-');
    return out;
}

// SDL_ttf takes point sizes; at its default 72 dpi a point is a pixel. Sizes beyond this are refused so
// a bad size tag cannot ask FreeType for a gigantic face.
constexpr int kMaxSize = 512;
// A named font, then Latin, Chinese and Thai: the longest chain Covering walks.
constexpr int kMaxFallbacks = 3;

}  // namespace

FontFamily FontFamilyForLanguage(std::string_view code) {
    const std::string c = Lower(code);
    if (c == "zh" || c == "zh-hans" || c == "zh-cn" || c == "zh-sg" || c == "zh-hans-cn")
        return FontFamily::SimplifiedChinese;
    if (c == "tw" || c == "zh-hant" || c == "zh-tw" || c == "zh-hk" || c == "zh-mo" || c == "zh-hant-tw") {
        return FontFamily::TraditionalChinese;
    }
    if (c == "jp" || c == "ja" || c == "ja-jp") return FontFamily::Japanese;
    if (c == "ko" || c == "kr" || c == "ko-kr") return FontFamily::Korean;
    if (c == "th" || c == "th-th") return FontFamily::Thai;
    return FontFamily::Latin;
}

Font::Font(FontFamily family, std::string fontsDir) : family_(family), dir_(std::move(fontsDir)) {}

Font::Font(std::string assetName, std::string file, FontFamily family)
    : family_(family), asset_(std::move(assetName)), file_(std::move(file)) {}

Font::~Font() {
    for (auto& [key, face] : faces_) {
        if (face.font != nullptr) TTF_CloseFont(face.font);
    }
}

LineBreakRule Font::Breaks() const {
    switch (family_) {
        case FontFamily::SimplifiedChinese:
        case FontFamily::TraditionalChinese:
        case FontFamily::Japanese:
            return LineBreakRule::EveryCharacter;
        case FontFamily::Thai:
            return LineBreakRule::ThaiWords;
        case FontFamily::Korean:  // Korean sets spaces between words
        case FontFamily::Latin:
            break;
    }
    return LineBreakRule::Spaces;
}

const FontFace& Font::Face(int size, bool bold, bool italic, int outline) {
    size = std::clamp(size, 1, kMaxSize);
    outline = std::clamp(outline, 0, 64);
    const std::uint64_t key = (static_cast<std::uint64_t>(size) << 16) |
                              (static_cast<std::uint64_t>(outline) << 2) | (bold ? 2u : 0u) |
                              (italic ? 1u : 0u);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second;

    const FamilyFiles& files = FilesOf(family_);
    const bool named = !file_.empty();
    const char* file = bold ? (italic && files.boldItalic ? files.boldItalic : files.bold)
                            : (italic && files.italic ? files.italic : files.regular);
    const bool slant = italic && (named || (bold ? files.boldItalic == nullptr : files.italic == nullptr));
    const std::string path = named ? file_ : (std::filesystem::path(dir_) / file).string();
    const long faceIndex = named ? 0 : files.faceIndex;
    FontFace face;
    face.font = TTF_OpenFontIndex(path.c_str(), size, faceIndex);
    if (face.font == nullptr) {
        if (!reportedMissing_[path]) {
            log::Warn("Font: cannot open '{}' (face {}): {}", path, faceIndex, TTF_GetError());
            reportedMissing_[path] = true;
        }
    } else {
        // The metrics are those of the face without outline: an outlined face draws the same line padded.
        face.ascent = TTF_FontAscent(face.font);
        face.lineSkip = TTF_FontLineSkip(face.font);
        const int style = (slant ? TTF_STYLE_ITALIC : 0) | (named && bold ? TTF_STYLE_BOLD : 0);
        if (style != 0) TTF_SetFontStyle(face.font, style);
        if (TTF_SetFontScriptName(face.font, files.script) != 0 ||
            TTF_SetFontDirection(face.font, TTF_DIRECTION_LTR) != 0) {
            log::Warn("Font: SDL_ttf has no HarfBuzz shaping; '{}' is drawn unshaped", path);
        }
        if (outline > 0) TTF_SetFontOutline(face.font, outline);
        face.outline = outline;
        face.id = NextFaceId();
    }
    return faces_.emplace(key, face).first->second;
}

Font& Font::Covering(std::uint32_t codePoint, int size, bool bold, bool italic) {
    if (fallback_ == nullptr || codePoint < 0x20) return *this;
    const FontFace& own = Face(size, bold, italic);
    if (own.font == nullptr || TTF_GlyphIsProvided32(own.font, codePoint) != 0) return *this;
    Font* other = fallback_;
    for (int step = 0; step < kMaxFallbacks && other != nullptr && other != this; ++step) {
        const FontFace& face = other->Face(size, bold, italic);
        if (face.font != nullptr && TTF_GlyphIsProvided32(face.font, codePoint) != 0) return *other;
        other = other->fallback_;
    }
    return *this;
}

FontLibrary::FontLibrary(std::string fontsDir) : dir_(std::move(fontsDir)) {
    if (dir_.empty()) {
        const char* assets = std::getenv("ZEPH_ASSETS");
        dir_ = (std::filesystem::path(assets != nullptr && *assets ? assets : ZEPH_SOURCE_DIR "/assets") /
                "fonts")
                   .string();
    }
    // TTF_Init counts its callers, so libraries may come and go independently.
    if (TTF_Init() != 0) {
        log::Error("FontLibrary: SDL_ttf did not start: {}", TTF_GetError());
    } else {
        ttfStarted_ = true;
    }
}

FontLibrary::~FontLibrary() {
    // Every face closes before SDL_ttf stops; the named fonts fall back on the family fonts.
    named_.clear();
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

Font& FontLibrary::Get(FontFamily family) {
    auto& font = fonts_[family];
    if (!font) {
        font = std::make_unique<Font>(family, dir_);
        // Noto Sans lacks many symbols ('∞', arrows, maths) that the CJK face draws, and the Thai letters,
        // which a text set from code in a Latin font shows when the player reads Thai. So the chain runs
        // Latin, Chinese, Thai and back; every other family falls back on Latin first.
        FontFamily next = FontFamily::Latin;
        if (family == FontFamily::Latin) next = FontFamily::SimplifiedChinese;
        if (family == FontFamily::SimplifiedChinese) next = FontFamily::Thai;
        font->SetFallback(&Get(next));
    }
    return *font;
}

Font& FontLibrary::Named(std::string_view assetName, FontFamily family) {
    auto byName = named_.find(assetName);
    if (byName == named_.end()) {
        // A plain file name only: the name must not reach outside the fonts folder.
        const bool plain = !assetName.empty() && assetName.find_first_of("/\\") == std::string_view::npos &&
                           assetName != "." && assetName != "..";
        std::string file;
        for (const char* ext : {".ttf", ".otf", ".ttc"}) {
            if (!plain) break;
            const auto path = std::filesystem::path(dir_) / (std::string(assetName) + ext);
            std::error_code ec;
            if (std::filesystem::is_regular_file(path, ec)) {
                file = path.string();
                break;
            }
        }
        byName = named_.emplace(std::string(assetName), std::map<FontFamily, std::unique_ptr<Font>>{}).first;
        if (file.empty()) {
            log::Warn("FontLibrary: no font '{}' in '{}'; the language's font is used", assetName, dir_);
        } else {
            // Remembered so that each family's copy opens the same file.
            byName->second.emplace(FontFamily::Latin,
                                   std::make_unique<Font>(std::string(assetName), file, FontFamily::Latin));
        }
    }
    auto& families = byName->second;
    if (families.empty()) return Get(family);
    if (const auto it = families.find(family); it != families.end() && it->second->fallback_ != nullptr)
        return *it->second;
    const std::string file = families.begin()->second->file_;
    auto& font = families[family];
    if (!font) font = std::make_unique<Font>(std::string(assetName), file, family);
    font->SetFallback(&Get(family));
    return *font;
}

}  // namespace zeph::engine
