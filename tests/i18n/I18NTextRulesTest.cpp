// What a localised label does to its text settings: size offsets, alignment mapping, restoring, keys.

#include "engine/render/Font.h"
#include "i18n/I18NTextRules.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

TEST(I18NTextRules, FontSizeOffsetTruncatesTowardsZero) {
    struct Case {
        int size, percent, expected;
    };
    const Case cases[] = {
        {40, -15, 34}, {33, 10, 36},   {40, 0, 40},   {7, 10, 7},
        {7, -10, 7},   {-33, 10, -36}, {20, -100, 0}, {2000000000, 100, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size << " " << c.percent);
        EXPECT_EQ(I18NTextRules::OffsetFontSize(c.size, c.percent), c.expected);
    }
}

TEST(I18NTextRules, AlignmentMapping) {
    using A = engine::TextAnchor;
    using E = TextAlignment;
    struct Case {
        A cached;
        A left, center, right;
    };
    const Case cases[] = {
        {A::UpperLeft, A::UpperLeft, A::UpperLeft, A::UpperRight},
        {A::UpperRight, A::UpperLeft, A::UpperRight, A::UpperRight},
        {A::MiddleLeft, A::MiddleLeft, A::MiddleLeft, A::MiddleRight},
        {A::MiddleRight, A::MiddleLeft, A::MiddleRight, A::MiddleRight},
        {A::LowerLeft, A::LowerLeft, A::LowerLeft, A::LowerRight},
        {A::LowerRight, A::LowerLeft, A::LowerRight, A::LowerRight},
        {A::UpperCenter, A::UpperCenter, A::UpperCenter, A::UpperCenter},
        {A::MiddleCenter, A::MiddleCenter, A::MiddleCenter, A::MiddleCenter},
        {A::LowerCenter, A::LowerCenter, A::LowerCenter, A::LowerCenter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.cached));
        EXPECT_EQ(I18NTextRules::MapAlignment(c.cached, E::left), c.left);
        EXPECT_EQ(I18NTextRules::MapAlignment(c.cached, E::center), c.center);
        EXPECT_EQ(I18NTextRules::MapAlignment(c.cached, E::right), c.right);
    }
}

class ApplyFontTest : public ::testing::Test {
  protected:
    engine::Font* const ownFont = reinterpret_cast<engine::Font*>(0x10);
    engine::Font* const thaiFont = reinterpret_cast<engine::Font*>(0x20);
    const I18NTextSettings cached{ownFont, 1.0f, 40, 60, engine::TextAnchor::MiddleRight, FontStyle::Normal};
};

TEST_F(ApplyFontTest, OffsetsStartFromTheCachedSizeAndNoEntryRestoresAll) {
    I18NFonts smaller;
    smaller.lang = GameLanguage::TH;
    smaller.font = thaiFont;
    smaller.customFontSizeOffset = true;
    smaller.fontSizeOffsetPercent = -15;
    smaller.fontMaxSizeOffset = true;
    smaller.customAlignment = true;
    smaller.alignment = TextAlignment::left;
    smaller.customLineSpacing = true;
    smaller.lineSpacing = 1.4f;
    smaller.customFontStyle = true;
    smaller.fontStyle = FontStyle::Bold;

    const I18NTextSettings once = I18NTextRules::ApplyFont(cached, cached, &smaller);
    const I18NTextSettings expected{thaiFont, 1.4f, 34, 51, engine::TextAnchor::MiddleLeft, FontStyle::Bold};
    EXPECT_EQ(once, expected);
    // Applying again does not compound.
    EXPECT_EQ(I18NTextRules::ApplyFont(once, cached, &smaller), expected);

    // An entry that overrides nothing keeps what is there, and brings the label's own font back.
    I18NFonts plain;
    const I18NTextSettings kept = I18NTextRules::ApplyFont(once, cached, &plain);
    EXPECT_EQ(kept.fontSize, 34);
    EXPECT_EQ(kept.maxSize, 51);
    EXPECT_EQ(kept.font, ownFont);
    EXPECT_EQ(kept.alignment, engine::TextAnchor::MiddleLeft);

    EXPECT_EQ(I18NTextRules::ApplyFont(kept, cached, nullptr), cached);
}

TEST_F(ApplyFontTest, MaxSizeMovesOnlyWithItsFlag) {
    I18NFonts larger;
    larger.customFontSizeOffset = true;
    larger.fontSizeOffsetPercent = 10;
    const I18NTextSettings result = I18NTextRules::ApplyFont(cached, cached, &larger);
    EXPECT_EQ(result.fontSize, 44);
    EXPECT_EQ(result.maxSize, 60);
}

TEST(I18NTextRules, TextKeyOfALabel) {
    struct Case {
        const char* text;
        const char* customKey;
        bool trim;
        const char* expected;
    };
    const Case cases[] = {
        {"$level_key", "", true, "level_key"},
        {"$a$b$", "", true, "ab"},
        {"Plain words", "", true, "Plain words"},
        {"x$y", "", true, "x$y"},
        {"$ignored", "  task_3\t", true, "task_3"},
        {"$ignored", "  task_3\t", false, "  task_3\t"},
        {"$ignored", "   ", true, ""},
        {"", "", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(I18NTextRules::TextKey(c.text, c.customKey, c.trim), c.expected);
    }
}

TEST(LanguageFonts, EachLanguageGetsTheFaceOfItsScript) {
    engine::FontLibrary library;
    const std::vector<I18NFonts> fonts = LanguageFonts(library);
    ASSERT_EQ(fonts.size(), kGameLanguages.size());
    for (const I18NFonts& entry : fonts) {
        SCOPED_TRACE(std::string(LanguageCode(entry.lang)));
        ASSERT_NE(entry.font, nullptr);
        engine::FontFamily expected = engine::FontFamily::Latin;
        switch (entry.lang) {
            case GameLanguage::ZH:
                expected = engine::FontFamily::SimplifiedChinese;
                break;
            case GameLanguage::TW:
                expected = engine::FontFamily::TraditionalChinese;
                break;
            case GameLanguage::JP:
                expected = engine::FontFamily::Japanese;
                break;
            case GameLanguage::KO:
                expected = engine::FontFamily::Korean;
                break;
            case GameLanguage::TH:
                expected = engine::FontFamily::Thai;
                break;
            default:
                break;
        }
        EXPECT_EQ(entry.font->Family(), expected);
        EXPECT_FALSE(entry.customFontSizeOffset || entry.customAlignment || entry.customLineSpacing);
    }
}

}  // namespace
}  // namespace zeph
