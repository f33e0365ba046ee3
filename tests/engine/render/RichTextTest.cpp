/*
 * Checks the markup parser without any fonts or drawing: each tagged string goes through
 * ParseRichText and comes back as a list of styled runs, compared whole with a list built by hand.
 * Colour values are also parsed on their own, where a refused value is an empty optional.
 */
#include "engine/render/RichText.h"

#include <gtest/gtest.h>

namespace zeph::engine {
namespace {

// The defaults describe text outside every tag: size 0 and an empty colour mean that no tag set
// them.
RichRun MakeRun(std::string text, bool bold = false, bool italic = false, int size = 0,
                std::optional<Colour> colour = std::nullopt) {
    return {std::move(text), bold, italic, size, colour};
}

TEST(RichText, ParsesTagsAndDrawsBadOnesLiterally) {
    const Colour red{1, 0, 0, 1};
    // The alpha byte 80 is hexadecimal, so 128 out of 255.
    const Colour halfGreen{0, 1, 0, 128.0f / 255};
    struct Case {
        const char* text;
        std::vector<RichRun> runs;
    };
    const Case cases[] = {
        {"plain", {MakeRun("plain")}},
        {"", {}},
        {"a <b>bold</b> c", {MakeRun("a "), MakeRun("bold", true), MakeRun(" c")}},
        {"<i>it</i>", {MakeRun("it", false, true)}},
        {"<size=40>big</size>", {MakeRun("big", false, false, 40)}},
        {"<color=#FF0000>r</color>", {MakeRun("r", false, false, 0, red)}},
        {"<color=#00ff0080>g</color>", {MakeRun("g", false, false, 0, halfGreen)}},
        {"<color=red>r</color>", {MakeRun("r", false, false, 0, red)}},
        {"<b><i>x</i>y</b>", {MakeRun("x", true, true), MakeRun("y", true)}},
        {"<size=10>a<size=20>b</size>c</size>",
         {MakeRun("a", false, false, 10), MakeRun("b", false, false, 20), MakeRun("c", false, false, 10)}},
        // Unclosed, unopened, unknown and malformed tags are text.
        {"<b>open", {MakeRun("<b>open")}},
        {"close</b>", {MakeRun("close</b>")}},
        {"<u>x</u>", {MakeRun("<u>x</u>")}},
        {"<size=big>x</size>", {MakeRun("<size=big>x</size>")}},
        {"<size=0>x</size>", {MakeRun("<size=0>x</size>")}},
        {"<color=#12345>x</color>", {MakeRun("<color=#12345>x</color>")}},
        {"<color=#GG0000>x</color>", {MakeRun("<color=#GG0000>x</color>")}},
        {"<color=nocolour>x</color>", {MakeRun("<color=nocolour>x</color>")}},
        {"1 < 2 > 0", {MakeRun("1 < 2 > 0")}},
        {"<<b>x</b>", {MakeRun("<"), MakeRun("x", true)}},
        // Closed out of order: the crossing close is text, and so is the open it would have closed.
        {"<b>a<i>b</b>c</i>", {MakeRun("<b>a"), MakeRun("b</b>c", false, true)}},
    };
    for (const Case& c : cases) {
        // Comparing whole vectors also fixes where runs split: "<b>open" has to be one run, not a
        // "<b>" followed by "open".
        EXPECT_EQ(ParseRichText(c.text), c.runs) << c.text;
    }
}

TEST(RichText, ColourNamesAndHex) {
    EXPECT_EQ(ParseColour("yellow"), (Colour{1, 1, 0, 1}));
    EXPECT_EQ(ParseColour("#000000"), Colour::Black());
    // Eight digits carry alpha last, so 00 gives white with alpha 0; six digits leave alpha at 1.
    // Three digits and a capitalised name are refused.
    EXPECT_EQ(ParseColour("#ffffff00"), (Colour{1, 1, 1, 0}));
    EXPECT_FALSE(ParseColour("#fff").has_value());
    EXPECT_FALSE(ParseColour("Red").has_value());
}

}  // namespace
}  // namespace zeph::engine
