#pragma once
// Fonts per language. A Font is one typeface family (its regular, bold, italic and bold-italic files and,
// for the CJK collections, the face index of the language's glyph forms); it opens SDL_ttf faces at each
// size and style on demand and sets HarfBuzz's script on them so that shaping follows the language
// (Thai marks stack). FontLibrary holds one Font per family and picks one for a language code.
//
// Families and files (copied into assets/fonts/ from Debian's Noto packages when the project is
// configured; face indexes of NotoSansCJK-*.ttc as fc-query lists them: JP 0, KR 1, SC 2, TC 3, HK 4):
//   Latin (Latin, Cyrillic) NotoSans-{Regular,Bold,Italic,BoldItalic}.ttf        script Latn
//   SimplifiedChinese       NotoSansCJK-{Regular,Bold}.ttc face 2                 script Hani
//   TraditionalChinese      NotoSansCJK-{Regular,Bold}.ttc face 3                 script Hani
//   Japanese                NotoSansCJK-{Regular,Bold}.ttc face 0                 script Hani
//   Korean                  NotoSansCJK-{Regular,Bold}.ttc face 1                 script Hang
//   Thai                    NotoSansThai-{Regular,Bold}.ttf                        script Thai
// Styles with no file of their own (italic CJK and Thai) are slanted by SDL_ttf. Every family but Latin
// falls back to Latin for characters it lacks.
//
// A named font is one more face file of the fonts folder, asked for by its asset name (the file name
// without .ttf/.otf/.ttc). It is opened for a language family, whose script it shapes with and whose
// font draws the characters it lacks; its bold and italic are made by SDL_ttf.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace zeph::engine {

enum class FontFamily { Latin, SimplifiedChinese, TraditionalChinese, Japanese, Korean, Thai };

// How a family's text may be broken into lines.
enum class LineBreakRule {
    Spaces,          // after runs of spaces
    EveryCharacter,  // between any two characters, except before closing and after opening punctuation
    ThaiWords,       // at word boundaries found by ICU's dictionary word breaker, and after spaces
};

// The game's language codes ("EN", "ZH", "TW", "JP", "KO", "TH", ...) and the usual BCP 47 ones
// ("en", "zh-Hans", "zh-Hant", "zh-TW", "ja", "ko", "th", ...); anything else reads as Latin.
[[nodiscard]] FontFamily FontFamilyForLanguage(std::string_view code);

struct FontFace {
    TTF_Font* font = nullptr;
    std::uint32_t id = 0;  // unique per opened face, for caches
    int ascent = 0;        // pixels from the top of a rendered line to its baseline (without outline)
    int lineSkip = 0;
    int outline = 0;
};

class Font {
  public:
    Font(FontFamily family, std::string fontsDir);
    // The named font in `file` (a path), for `family`.
    Font(std::string assetName, std::string file, FontFamily family);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    [[nodiscard]] FontFamily Family() const { return family_; }
    // Empty for a family's own font.
    [[nodiscard]] const std::string& AssetName() const { return asset_; }
    [[nodiscard]] LineBreakRule Breaks() const;
    // The face at `size` pixels in the style, with an outline of `outline` pixels (0 for none); a face with
    // font == nullptr (and one log line per file) when it cannot be opened.
    [[nodiscard]] const FontFace& Face(int size, bool bold, bool italic, int outline = 0);

    // The font to draw `codePoint` with: this one, or the first font along its fallbacks that has the
    // character (Noto Sans Thai has no ':', the CJK faces no Thai, Noto Sans no '∞'). The chain is short
    // and may come back round (Latin falls back on the Chinese face for symbols, which falls back on Latin).
    [[nodiscard]] Font& Covering(std::uint32_t codePoint, int size, bool bold, bool italic);
    void SetFallback(Font* fallback) { fallback_ = fallback == this ? nullptr : fallback; }

  private:
    friend class FontLibrary;
    FontFamily family_;
    std::string dir_;
    std::string asset_, file_;  // a named font's asset name and file
    std::map<std::uint64_t, FontFace> faces_;
    std::map<std::string, bool> reportedMissing_;
    Font* fallback_ = nullptr;
};

class FontLibrary {
  public:
    // `fontsDir` holds the files above; empty means $ZEPH_ASSETS/fonts, else the source tree's assets.
    explicit FontLibrary(std::string fontsDir = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    [[nodiscard]] Font& Get(FontFamily family);
    [[nodiscard]] Font& ForLanguage(std::string_view code) { return Get(FontFamilyForLanguage(code)); }
    // The named font for `family`; the family's font (and one log line per name) when the fonts folder
    // has no such file or the name is not a plain file name.
    [[nodiscard]] Font& Named(std::string_view assetName, FontFamily family);
    [[nodiscard]] const std::string& Directory() const { return dir_; }

  private:
    std::string dir_;
    bool ttfStarted_ = false;
    std::map<FontFamily, std::unique_ptr<Font>> fonts_;
    // By asset name, then family; a null entry marks a name that has no file.
    std::map<std::string, std::map<FontFamily, std::unique_ptr<Font>>, std::less<>> named_;
};

}  // namespace zeph::engine
