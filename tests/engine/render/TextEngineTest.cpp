/*
 * Lays out real text with the fonts from the assets folder and checks the resulting lines, quads
 * and sizes. Expected widths and heights are mostly measured from an earlier layout, so the tests
 * depend little on the exact metrics of a font. The fixture's font library lends fonts to the
 * settings, and its engine keeps the glyph cache that later layouts in the same test reuse. Other
 * tests cover the choice of a font by language or character, and what happens when fonts are
 * missing.
 */
#include "engine/render/TextEngine.h"

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace zeph::engine {
namespace {

// GoogleTest makes a new fixture for each test, so every test starts with an empty glyph cache.
class TextEngineTest : public ::testing::Test {
  protected:
    // The settings hold a pointer to a font owned by fonts_, so they must not outlive the fixture.
    TextSettings Settings(std::string_view language, int size = 32) {
        TextSettings s;
        s.font = &fonts_.ForLanguage(language);
        s.size = size;
        return s;
    }
    // Turns each line's byte range back into text. The trailing spaces and newlines are trimmed,
    // so a test can list the visible words whether or not the range takes in the break.
    std::vector<std::string> Lines(const TextLayout& layout) {
        std::vector<std::string> out;
        for (const TextLine& line : layout.lines) {
            std::string text = layout.plainText.substr(line.beginByte, line.endByte - line.beginByte);
            while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) text.pop_back();
            out.push_back(text);
        }
        return out;
    }
    // Shadow and outline add quads of their own for a character; counting the face layer alone
    // gives the number of characters drawn.
    static int FaceQuads(const TextLayout& layout) {
        int n = 0;
        for (const GlyphQuad& q : layout.quads) n += q.layer == GlyphLayer::Face;
        return n;
    }

    // Declared before engine_, so the fonts are destroyed after it.
    FontLibrary fonts_{test::FontsDir()};
    TextEngine engine_;
};

TEST_F(TextEngineTest, LatinWrapsAtSpaces) {
    const TextSettings s = Settings("EN");
    // Measured in a box too wide to wrap, this gives the width of the first two words together,
    // whatever the font's metrics.
    const float oneWord = engine_.Layout("quick brown", s, {1000, 100}).contentSize.x;
    // Room for two words but not three: every line is whole words.
    const TextLayout layout = engine_.Layout("quick brown fox jumps over", s, {oneWord + 5, 1000});
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"quick brown", "fox jumps", "over"}));
    EXPECT_TRUE(layout.fits);
    for (const TextLine& line : layout.lines) EXPECT_LE(line.width, oneWord + 5);
}

TEST_F(TextEngineTest, ExplicitNewlinesAndWordsLongerThanTheBox) {
    const TextSettings s = Settings("EN");
    EXPECT_EQ(Lines(engine_.Layout("a\nb c", s, {1000, 1000})), (std::vector<std::string>{"a", "b c"}));
    // A word that cannot fit is cut, and the layout says it did not fit.
    const TextLayout cut = engine_.Layout("extraordinarily", s, {60, 1000});
    EXPECT_GT(cut.lines.size(), 1u);
    EXPECT_FALSE(cut.fits);
    for (const TextLine& line : cut.lines) EXPECT_LE(line.width, 60.0f);
}

TEST_F(TextEngineTest, ChineseAndJapaneseBreakBetweenCharacters) {
    for (const char* language : {"ZH", "JP"}) {
        const TextSettings s = Settings(language);
        // The box is 100 pixels wide: three characters take 96, a fourth would need 128. Eight
        // characters therefore split 3, 3, 2.
        const TextLayout layout = engine_.Layout("你好世界你好世界", s, {32 * 3 + 4, 1000});
        // Three 32-pixel ideographs a line, no spaces needed.
        EXPECT_EQ(Lines(layout), (std::vector<std::string>{"你好世", "界你好", "世界"})) << language;
        EXPECT_TRUE(layout.fits);
    }
}

TEST_F(TextEngineTest, ThaiBreaksOnlyAtWordBoundaries) {
    const TextSettings s = Settings("TH");
    // "I eat rice with mother at home": ฉัน กิน ข้าว กับ แม่ ที่ บ้าน.
    const std::string sentence = "ฉันกินข้าวกับแม่ที่บ้าน";
    const std::set<std::string> words = {"ฉัน", "กิน", "ข้าว", "กับ", "แม่", "ที่", "บ้าน"};
    // The unwrapped width, from which the loop takes fractions that are all too narrow for one
    // line.
    const float full = engine_.Layout(sentence, s, {5000, 100}).contentSize.x;
    for (const float width : {full * 0.3f, full * 0.45f, full * 0.6f}) {
        const TextLayout layout = engine_.Layout(sentence, s, {width, 1000});
        ASSERT_GT(layout.lines.size(), 1u);
        EXPECT_TRUE(layout.fits);
        for (std::string line : Lines(layout)) {
            // Each line is a run of whole words.
            while (!line.empty()) {
                // Strips one known word from the front on each pass. No word in the set is the
                // start of another, so the order of trying them does not matter. A line that
                // begins or ends inside a word leaves a rest that matches nothing, and the
                // assertion stops the test instead of looping forever.
                bool matched = false;
                for (const std::string& w : words) {
                    if (line.starts_with(w)) {
                        line.erase(0, w.size());
                        matched = true;
                        break;
                    }
                }
                ASSERT_TRUE(matched) << "line breaks inside a word: " << line;
            }
        }
    }
}

TEST_F(TextEngineTest, ThaiMarksStackOnTheirConsonant) {
    const TextSettings s = Settings("TH", 64);
    const TextLayout base = engine_.Layout("ป", s, {500, 200});
    const TextLayout stacked = engine_.Layout("ปี่", s, {500, 200});
    ASSERT_EQ(FaceQuads(base), 1);
    ASSERT_EQ(FaceQuads(stacked), 1);  // one shaped character, not three side by side
    EXPECT_EQ(stacked.characterCount, 1);
    EXPECT_FLOAT_EQ(stacked.contentSize.x, base.contentSize.x);
    const GlyphQuad& b = base.quads[0];
    const GlyphQuad& m = stacked.quads[0];
    // Corner 2 is on the upper edge and y grows upwards, so a larger y means the quad reaches
    // higher.
    EXPECT_GT(m.corners[2].y, b.corners[2].y + 10);  // marks above the consonant
    // Marks set beside the consonant would widen the quad; half as much again leaves room for a
    // slight overhang.
    EXPECT_LT(m.corners[1].x - m.corners[0].x, (b.corners[1].x - b.corners[0].x) * 1.5f);
}

TEST_F(TextEngineTest, NineAlignments) {
    TextSettings s = Settings("EN");
    const Vec2 box{400, 300};
    const TextLayout probe = engine_.Layout("Hello", s, box);
    // Width and height do not change with alignment, so one probe supplies them for all nine
    // anchors.
    const float w = probe.lines[0].width, h = probe.contentSize.y;
    // The anchors run row by row from the upper left: the remainder by 3 picks the column, the
    // quotient the row. Anchor 5 gives column 2 and row 1, the right side at middle height.
    for (int anchor = 0; anchor < 9; ++anchor) {
        s.alignment = static_cast<TextAnchor>(anchor);
        const TextLayout layout = engine_.Layout("Hello", s, box);
        ASSERT_EQ(layout.lines.size(), 1u);
        const float x[] = {0.0f, std::round((box.x - w) / 2), box.x - w};
        // Tops are measured from the bottom of the box: text at the top starts at 300, text at the
        // bottom at its own height. Centred positions are rounded to whole pixels.
        const float top[] = {box.y, std::round((box.y + h) / 2), h};
        EXPECT_FLOAT_EQ(layout.lines[0].x, x[anchor % 3]) << anchor;
        EXPECT_FLOAT_EQ(layout.lines[0].top, top[anchor / 3]) << anchor;
    }
    // Each line of a centred paragraph is centred on its own.
    s.alignment = TextAnchor::UpperCenter;
    const TextLayout two = engine_.Layout("Hi\nHello there", s, box);
    ASSERT_EQ(two.lines.size(), 2u);
    // The tolerance of one pixel allows for that rounding.
    EXPECT_NEAR(two.lines[0].x + two.lines[0].width / 2, box.x / 2, 1.0f);
    EXPECT_NEAR(two.lines[1].x + two.lines[1].width / 2, box.x / 2, 1.0f);
}

TEST_F(TextEngineTest, LineSpacingScalesTheLineHeight) {
    TextSettings s = Settings("EN");
    const float single = engine_.Layout("a\nb", s, {400, 400}).contentSize.y;
    s.lineSpacing = 1.5f;
    const TextLayout spaced = engine_.Layout("a\nb", s, {400, 400});
    EXPECT_FLOAT_EQ(spaced.contentSize.y, single * 1.5f);
    // The spacing shows up in the step from one line's top to the next, which equals the first
    // line's height.
    EXPECT_FLOAT_EQ(spaced.lines[0].top - spaced.lines[1].top, spaced.lines[0].height);
}

TEST_F(TextEngineTest, BestFitPicksTheLargestSizeThatFits) {
    TextSettings s = Settings("EN");
    s.bestFit = true;
    s.minSize = 8;
    s.maxSize = 80;
    const std::string text = "Collect three stars to unlock the next chapter";
    const Vec2 box{300, 120};
    const TextLayout fitted = engine_.Layout(text, s, box);
    EXPECT_TRUE(fitted.fits);
    EXPECT_GT(fitted.fontSize, 8);
    EXPECT_LT(fitted.fontSize, 80);
    EXPECT_LE(fitted.contentSize.y, box.y);
    // With best fit off, the chosen size must fit when asked for directly and the next size up
    // must not, which pins the result to the edge.
    s.bestFit = false;
    s.size = fitted.fontSize;
    EXPECT_TRUE(engine_.Layout(text, s, box).fits);
    s.size = fitted.fontSize + 1;
    EXPECT_FALSE(engine_.Layout(text, s, box).fits);

    // Short text stops at the maximum; hopeless text falls back to the minimum.
    s.bestFit = true;
    EXPECT_EQ(engine_.Layout("ok", s, {1000, 1000}).fontSize, 80);
    const TextLayout hopeless = engine_.Layout(text, s, {20, 5});
    EXPECT_EQ(hopeless.fontSize, 8);
    EXPECT_FALSE(hopeless.fits);
}

TEST_F(TextEngineTest, SecondLayoutRasterisesNothing) {
    TextSettings s = Settings("EN");
    s.outline = {true, Colour::Black(), 2};
    const TextLayout first = engine_.Layout("Hello <b>world</b>", s, {500, 100});
    // Taken after the first layout has filled the cache, so any later growth means a glyph was
    // drawn again.
    const std::size_t rasterised = engine_.Glyphs().RasterisedCount();
    EXPECT_GT(rasterised, 0u);
    const TextLayout second = engine_.Layout("Hello <b>world</b>", s, {500, 100});
    EXPECT_EQ(engine_.Glyphs().RasterisedCount(), rasterised);
    ASSERT_EQ(second.quads.size(), first.quads.size());
    for (std::size_t i = 0; i < first.quads.size(); ++i) {
        EXPECT_EQ(second.quads[i].texture, first.quads[i].texture);
        EXPECT_EQ(second.quads[i].corners[0], first.quads[i].corners[0]);
    }
    // Repeated letters share their bitmap: "lo wrd" are new, "Hel" and "o" in bold are not.
    const std::size_t before = engine_.Glyphs().GlyphCount();
    // The result is dropped because only the effect on the cache matters. H, e and l are already
    // there at this size and style.
    static_cast<void>(engine_.Layout("Hell", s, {500, 100}));
    EXPECT_EQ(engine_.Glyphs().GlyphCount(), before);
}

TEST_F(TextEngineTest, OutlineAndShadowQuadsComeBehindTheFace) {
    TextSettings s = Settings("EN");
    s.outline = {true, Colour::Black(), 2};
    s.shadow = {true, {0, 0, 0, 0.5f}, {3, -4}};
    const TextLayout layout = engine_.Layout("ab c", s, {500, 100});
    ASSERT_EQ(layout.quads.size(), 9u);  // three drawn characters, three layers
    const GlyphLayer order[] = {GlyphLayer::Shadow, GlyphLayer::Outline, GlyphLayer::Face};
    // i / 3 is the layer: quads 0 to 2 are shadows, 3 to 5 outlines, 6 to 8 faces. Quads drawn
    // later cover earlier ones, so this order keeps the letters on top.
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(layout.quads[i].layer, order[i / 3]) << i;
    for (std::size_t i = 0; i < 3; ++i) {
        const GlyphQuad& shadow = layout.quads[i];
        const GlyphQuad& outline = layout.quads[3 + i];
        const GlyphQuad& face = layout.quads[6 + i];
        // The shadow is offset from the outline's quad, not the face's, so it has the outlined
        // shape.
        EXPECT_EQ(shadow.corners[0], (outline.corners[0] + Vec2{3, -4}));
        EXPECT_FLOAT_EQ(shadow.colour.a, 0.5f);
        EXPECT_EQ(outline.colour, Colour::Black());
        // The outline surrounds the face by its width.
        EXPECT_NEAR(outline.corners[0].x, face.corners[0].x - 2, 1.0f);
        EXPECT_NEAR(outline.corners[2].y, face.corners[2].y + 2, 1.0f);
        EXPECT_EQ(shadow.charIndex, face.charIndex);
    }
    // Character indices skip the space's (index 2) quads but count it.
    EXPECT_EQ(layout.quads[6].charIndex, 0);
    EXPECT_EQ(layout.quads[7].charIndex, 1);
    EXPECT_EQ(layout.quads[8].charIndex, 3);
    EXPECT_EQ(layout.characterCount, 4);
}

TEST_F(TextEngineTest, RichTextSetsColourSizeAndDrawsBadTagsLiterally) {
    TextSettings s = Settings("EN");
    s.colour = {1, 1, 1, 0.5f};
    const TextLayout layout = engine_.Layout("a<color=#ff0000>b</color><size=64>c</size><x>", s, {1000, 200});
    EXPECT_EQ(layout.plainText, "abc<x>");
    // Three letters plus the unknown tag's three characters, drawn as they stand.
    ASSERT_EQ(FaceQuads(layout), 6);
    EXPECT_EQ(layout.quads[0].colour, (Colour{1, 1, 1, 0.5f}));
    // The tag replaces the colour, but its alpha of 1 is multiplied by the base alpha of 0.5, so
    // faded text stays faded.
    EXPECT_EQ(layout.quads[1].colour, (Colour{1, 0, 0, 0.5f}));
    const auto height = [](const GlyphQuad& q) { return q.corners[2].y - q.corners[0].y; };
    // The size doubles from 32 to 64; asking for only 1.5 times allows for the different shapes of
    // "a" and "c".
    EXPECT_GT(height(layout.quads[2]), 1.5f * height(layout.quads[0]));
}

TEST_F(TextEngineTest, AppendedTextIsOneBatchAndFollowsTheTransform) {
    TextSettings s = Settings("EN");
    s.shadow.enabled = true;
    const TextLayout layout = engine_.Layout("Batch me", s, {500, 100});
    DrawList list;
    layout.AppendTo(list, {.sortingLayer = 2}, Affine2::Translation({100, 50}), 0.5f);
    // Shadows and faces of all the letters must share one batch.
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Items()[0].sortingLayer, 2);
    EXPECT_EQ(list.Vertices()[0].position, (layout.quads[0].corners[0] + Vec2{100, 50}));
    // The last argument of AppendTo multiplies each quad's own alpha.
    EXPECT_FLOAT_EQ(list.Vertices()[0].colour.a, layout.quads[0].colour.a * 0.5f);
}

TEST_F(TextEngineTest, ASymbolOrLetterAFaceLacksIsDrawnFromTheFaceThatHasIt) {
    // The level screen writes '∞' on every prop of its free-prop level.
    const std::uint32_t infinity = 0x221E;
    for (Font* font : {&fonts_.Get(FontFamily::Latin), &fonts_.Named("NotoSans-Bold", FontFamily::Latin),
                       &fonts_.Get(FontFamily::Thai)}) {
        const Font& drawn = font->Covering(infinity, 32, false, false);
        EXPECT_EQ(drawn.Family(), FontFamily::SimplifiedChinese) << static_cast<int>(font->Family());
    }
    // A Thai letter in a Latin or Chinese font (a level title set from code) comes from the Thai face.
    const std::uint32_t thaiKoKai = 0x0E01;
    for (Font* font : {&fonts_.Get(FontFamily::Latin), &fonts_.Named("NotoSans-Bold", FontFamily::Latin),
                       &fonts_.Get(FontFamily::SimplifiedChinese), &fonts_.Get(FontFamily::Japanese)}) {
        EXPECT_EQ(font->Covering(thaiKoKai, 32, false, false).Family(), FontFamily::Thai)
            << static_cast<int>(font->Family());
    }
    // A letter the Latin face has stays with it; a character no face has stays with the asked font.
    EXPECT_EQ(&fonts_.Get(FontFamily::Latin).Covering('A', 32, false, false), &fonts_.Get(FontFamily::Latin));
    Font& thai = fonts_.Get(FontFamily::Thai);
    EXPECT_EQ(&thai.Covering(0x10FFFD, 32, false, false), &thai);
}

TEST(TextEngine, MissingFontsLogAndDrawNothing) {
    // Capturing starts before the library exists, so a warning logged while fonts are being looked
    // up is counted as well.
    log::Capture capture;
    FontLibrary fonts("/nonexistent-fonts");
    TextEngine engine;
    TextSettings s;
    // ForLanguage returns a reference, so a font object exists even when its folder does not.
    s.font = &fonts.ForLanguage("EN");
    const TextLayout layout = engine.Layout("Hello", s, {100, 100});
    EXPECT_TRUE(layout.quads.empty());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    // A null font also gives an empty layout and adds one warning of its own, bringing the total
    // to two.
    s.font = nullptr;
    EXPECT_TRUE(engine.Layout("Hello", s, {100, 100}).quads.empty());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
}

TEST(FontLibrary, LanguagesPickTheirFamily) {
    struct Case {
        const char* code;
        FontFamily family;
    };
    // Codes come in either case, with a hyphen or an underscore, and as a country or a language
    // ("JP", "ja"). An unknown code falls back to Latin.
    const Case cases[] = {{"EN", FontFamily::Latin},
                          {"RU", FontFamily::Latin},
                          {"ZH", FontFamily::SimplifiedChinese},
                          {"zh-Hans", FontFamily::SimplifiedChinese},
                          {"TW", FontFamily::TraditionalChinese},
                          {"zh_TW", FontFamily::TraditionalChinese},
                          {"JP", FontFamily::Japanese},
                          {"ja", FontFamily::Japanese},
                          {"KO", FontFamily::Korean},
                          {"TH", FontFamily::Thai},
                          {"xx", FontFamily::Latin}};
    for (const Case& c : cases) EXPECT_EQ(FontFamilyForLanguage(c.code), c.family) << c.code;
}

TEST_F(TextEngineTest, LayingOutAShortTextAgainAllocatesNothingAndTaglessRichTextMatchesPlain) {
    // A level number on a recycled button, a counter: a short text changed in place every so often.
    for (const bool rich : {false, true}) {
        SCOPED_TRACE(rich);
        TextSettings s = Settings("EN");
        s.richText = rich;
        TextLayout layout;
        // All ten digits are laid out first, so every later glyph is cached and the buffers have
        // held more characters than they will need again. The same layout object is passed each
        // time, since a new one would have to allocate its own storage.
        engine_.Layout("0123456789", s, {200, 100}, layout);  // the glyphs cached, the scratch grown
        engine_.Layout("12", s, {200, 100}, layout);
        // Counting starts only now, after the warm-up calls.
        const testsupport::AllocationCount count;
        engine_.Layout("345", s, {200, 100}, layout);
        // Read before the checks below, so that nothing they allocate is included.
        const long long made = count.Count();
        // Where allocations are not counted, a zero would prove nothing, so the check is skipped.
        if (testsupport::kCountsAllocations) {
            EXPECT_EQ(made, 0);
        }
        EXPECT_EQ(layout.plainText, "345");
        EXPECT_EQ(FaceQuads(layout), 3);
    }
    TextSettings plain = Settings("EN");
    TextSettings rich = plain;
    rich.richText = true;
    // None of these holds a tag: the empty text and a lone ">" must come out the same with markup
    // on or off.
    for (const char* text : {"", "level 7", "a > b"}) {
        SCOPED_TRACE(text);
        const TextLayout a = engine_.Layout(text, plain, {300, 100});
        const TextLayout b = engine_.Layout(text, rich, {300, 100});
        EXPECT_EQ(a.plainText, b.plainText);
        EXPECT_EQ(a.characterCount, b.characterCount);
        EXPECT_EQ(a.contentSize, b.contentSize);
        EXPECT_EQ(FaceQuads(a), FaceQuads(b));
    }
}

}  // namespace
}  // namespace zeph::engine
