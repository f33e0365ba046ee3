/*
 * Checks how ParseCommandLine turns switches into a value or an error. Parse builds an argv-like
 * array and returns a variant: a CommandLine on success, or one error sentence on failure. The
 * tests therefore ask which alternative is held before calling std::get, which throws on the wrong
 * one. The error texts are compared in full, so rewording a message in the parser means changing
 * the table here too.
 */
#include "engine/app/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace zeph::engine {
namespace {

// Takes the vector by value, so putting the program name in front leaves the caller's list, such
// as a row of the case table, as it was.
std::variant<CommandLine, std::string> Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "zeph");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, ReadsEverySwitch) {
    auto parsed = Parse({"--headless", "--frames", "90", "--seed", "12345678901", "--settings", "x.json",
                         "--scene", "Main", "--screen", "720x1280", "--screenshot", "out.png", "--level",
                         "42", "--autoplay", "--levels", "3-17", "--realtime"});
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
    const RunOptions& o = std::get<CommandLine>(parsed).options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 90);
    // Larger than 4294967295, so a seed cut to 32 bits on the way would fail here.
    EXPECT_EQ(o.seed, 12345678901u);
    EXPECT_EQ(o.settingsFile, "x.json");
    EXPECT_EQ(o.scene, "Main");
    EXPECT_EQ(o.screenWidth, 720);
    EXPECT_EQ(o.screenHeight, 1280);
    EXPECT_EQ(o.screenshot, "out.png");
    // The stored arguments include the program name: 19 strings are passed above and Parse adds
    // one in front.
    EXPECT_EQ(o.arguments.size(), 20u);
    EXPECT_TRUE(o.realTime);
    EXPECT_EQ(std::get<CommandLine>(parsed).level, 42);
    EXPECT_TRUE(std::get<CommandLine>(parsed).autoplay);
    EXPECT_EQ(std::get<CommandLine>(parsed).levelsFrom, 3);
    EXPECT_EQ(std::get<CommandLine>(parsed).levelsTo, 17);
}

TEST(CommandLine, DefaultsAreAWindowUntilQuit) {
    auto parsed = Parse({});
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
    const RunOptions& o = std::get<CommandLine>(parsed).options;
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.realTime);
    // -1 stands for no frame limit; the switch itself accepts 0 or more, so a user cannot type
    // this value.
    EXPECT_EQ(o.frames, -1);
    EXPECT_FALSE(o.seed.has_value());
    EXPECT_EQ(o.screenWidth, 1080);
    EXPECT_EQ(o.screenHeight, 2400);
    EXPECT_EQ(std::get<CommandLine>(parsed).level, -1);
}

TEST(CommandLine, BadSwitchesComeBackAsErrors) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    // "0x100" has the right shape but a width of 0, and "5-2" has two valid indexes in the wrong
    // order. A missing --levels value gets a shorter sentence than a malformed one, so the two
    // texts differ on purpose.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a whole number of frames, 0 or more"},
        {{"--frames", "ten"}, "--frames needs a whole number of frames, 0 or more"},
        {{"--frames", "-1"}, "--frames needs a whole number of frames, 0 or more"},
        {{"--seed", "1.5"}, "--seed needs a whole number, 0 or more"},
        {{"--screen", "1080"}, "--screen needs WIDTHxHEIGHT, for example 1080x2400"},
        {{"--screen", "0x100"}, "--screen needs WIDTHxHEIGHT, for example 1080x2400"},
        {{"--settings"}, "--settings needs a file"},
        {{"--screenshot"}, "--screenshot needs a file"},
        {{"--scene", ""}, "--scene needs a scene name"},
        {{"--level", "-3"}, "--level needs a level index, 0 or more"},
        {{"--level"}, "--level needs a level index, 0 or more"},
        {{"--fullscreen"}, "unknown switch: --fullscreen"},
        {{"--levels", "4"}, "--levels needs A-B, two level indexes with A <= B, for example 0-9"},
        {{"--levels", "5-2"}, "--levels needs A-B, two level indexes with A <= B, for example 0-9"},
        {{"--levels", "-1-2"}, "--levels needs A-B, two level indexes with A <= B, for example 0-9"},
        {{"--levels"}, "--levels needs A-B, two level indexes, for example 0-9"},
    };
    for (const Case& c : cases) {
        auto parsed = Parse(c.args);
        // Stops the test at the first row that parses, because the std::get below would throw; the
        // expected text names the row.
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.error;
        EXPECT_EQ(std::get<std::string>(parsed), c.error);
    }
}

TEST(CommandLine, HelpIsAskedFor) {
    auto parsed = Parse({"--help"});
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
    EXPECT_TRUE(std::get<CommandLine>(parsed).help);
    EXPECT_NE(Usage().find("--headless"), std::string::npos);
}

}  // namespace
}  // namespace zeph::engine
