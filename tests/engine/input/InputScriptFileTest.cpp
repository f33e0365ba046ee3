/*
 * Feeds script text to the input script parser and checks the steps or the error it returns. The
 * result is a variant holding either the whole script or a message, so each test asserts which one
 * is there before reading it. Loading from a path reports failure the same way.
 */
#include "engine/input/InputScriptFile.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace zeph::engine {
namespace {

using Kind = InputScript::Step::Kind;

TEST(InputScriptFile, ReadsEveryStepKind) {
    const auto parsed = ParseInputScript(
        "# a tap and a drag\n"
        "12 press 540 1800\n"
        "13 move 560.5 1700 1   # second finger\n"
        "\n"
        "20 release\n"
        "30 cancel 1\n"
        "40 key Escape down\n"
        "41 key Z up\n"
        "42 key F3 down\n"
        "43 text Ana  Souza 7  # typed\n");
    ASSERT_TRUE(std::holds_alternative<InputScript>(parsed)) << std::get<std::string>(parsed);
    const auto& steps = std::get<InputScript>(parsed).Steps();
    // Ten lines give eight steps, because the comment line and the blank one produce none.
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_EQ(steps[0].frame, 12);
    EXPECT_EQ(steps[0].kind, Kind::Press);
    EXPECT_EQ(steps[0].at, (ScreenPoint{540, 1800}));
    EXPECT_EQ(steps[1].kind, Kind::Move);
    // The number after the coordinates picks the pointer, and the trailing comment is not taken as
    // a further argument.
    EXPECT_EQ(steps[1].pointer, 1);
    EXPECT_FLOAT_EQ(steps[1].at.x, 560.5f);
    EXPECT_EQ(steps[2].kind, Kind::Release);
    EXPECT_EQ(steps[3].kind, Kind::Cancel);
    EXPECT_EQ(steps[3].pointer, 1);
    EXPECT_EQ(steps[4].key, KeyCode::Escape);
    EXPECT_EQ(steps[4].kind, Kind::KeyPress);
    EXPECT_EQ(steps[5].key, KeyCode::Z);
    EXPECT_EQ(steps[5].kind, Kind::KeyRelease);
    EXPECT_EQ(steps[6].key, KeyCode::F3);
    EXPECT_EQ(steps[7].kind, Kind::Text);
    EXPECT_EQ(steps[7].text, "Ana  Souza 7");  // inner blanks kept, trailing ones dropped
}

TEST(InputScriptFile, BadLinesAreNamed) {
    struct Case {
        const char* text;
        const char* part;
    };
    for (const Case c :
         {Case{"press 1 2", "line 1: a step starts with its frame"},
          Case{"1 press 1 2\n2 press x 2", "line 2: press needs x and y"},
          Case{"-3 release", "line 1: a step starts"}, Case{"4 jump", "unknown step 'jump'"},
          Case{"5 key Escape sideways", "key needs"}, Case{"6 release 12", "at most a pointer"},
          Case{"7", "a frame without a step"}, Case{"8 text", "text needs the text"}}) {
        const auto parsed = ParseInputScript(c.text);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.text;
        EXPECT_NE(std::get<std::string>(parsed).find(c.part), std::string::npos)
            << std::get<std::string>(parsed);
    }
    // A file that cannot be read yields a message too, not an empty script.
    EXPECT_TRUE(std::holds_alternative<std::string>(LoadInputScript("/nonexistent/zeph-input.txt")));
}

}  // namespace
}  // namespace zeph::engine
