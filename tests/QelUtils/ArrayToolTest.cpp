/*
 * Checks grid and array helpers and the text and field copying of SerializeTool, mostly on small
 * literals. Turning and dividing return new containers, while flipping, mirroring and exchanging
 * change their argument. Bad input is expected to give back a harmless result, in several cases
 * with a log line that the tests capture.
 */
#include "QelUtils/ArrayTool.h"
#include "QelUtils/records/SerializeTool.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

using Grid = ArrayTool::Grid<int>;

TEST(ArrayTool, Rotate2DTable) {
    const Grid g{{1, 2}, {3, 4}};
    // A turn of 90 is clockwise: the first column read upwards, 3 then 1, becomes the first row.
    // Angles wrap at 360, so -90 equals 270 and 450 equals 90.
    const std::pair<int, Grid> cases[] = {{90, {{3, 1}, {4, 2}}},
                                          {180, {{4, 3}, {2, 1}}},
                                          {270, {{2, 4}, {1, 3}}},
                                          {-90, {{2, 4}, {1, 3}}},
                                          {450, {{3, 1}, {4, 2}}},
                                          {360, g},
                                          {0, g}};
    for (const auto& [deg, expected] : cases) EXPECT_EQ(ArrayTool::Rotate2D(g, deg), expected) << deg;
    engine::log::Capture capture;
    EXPECT_EQ(ArrayTool::Rotate2D(g, 45), g);
    EXPECT_TRUE(capture.Has("Invalid input; degrees must be a multiple of 90"));
}

TEST(ArrayTool, TurnsChangeTheShape) {
    const Grid g{{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(ArrayTool::Turn90d(g), (Grid{{4, 1}, {5, 2}, {6, 3}}));
    EXPECT_EQ(ArrayTool::Turn270d(g), (Grid{{3, 6}, {2, 5}, {1, 4}}));
    engine::log::Capture capture;
    const Grid ragged{{1, 2}, {3}};
    EXPECT_EQ(ArrayTool::Turn90d(ragged), ragged);  // refused, not read out of bounds
    EXPECT_EQ(ArrayTool::Turn90d(Grid{}), Grid{});
    // The one error comes from the ragged grid; an empty grid is returned without a log line.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

TEST(ArrayTool, DivideArrayChunks) {
    // Twelve items in chunks of 5 give 5, 5 and 2, and ten give two chunks with no empty one at
    // the end. A size of 0 gives one empty chunk, while a negative size or an empty input gives
    // none.
    std::vector<int> twelve(12), ten(10);
    EXPECT_EQ(ArrayTool::DivideArray(twelve, 5).size(), 3u);
    EXPECT_EQ(ArrayTool::DivideArray(twelve, 5).back().size(), 2u);
    EXPECT_EQ(ArrayTool::DivideArray(ten, 5).size(), 2u);
    EXPECT_EQ(ArrayTool::DivideArray(ten, 0), std::vector<std::vector<int>>{{}});
    EXPECT_TRUE(ArrayTool::DivideArray(ten, -1).empty());
    EXPECT_TRUE(ArrayTool::DivideArray(std::vector<int>{}, 5).empty());
}

TEST(ArrayTool, InPlaceOperations) {
    Grid g{{1, 2}, {3, 4, 5}};
    Grid copy = ArrayTool::DeepCopyArray2D(g);
    copy[1][2] = 9;
    EXPECT_EQ(g[1][2], 5);
    // Flipping reverses the order of the rows and mirroring reverses each row, so rows of unequal
    // length are fine here, unlike in the turns.
    ArrayTool::Flip2D(g);
    EXPECT_EQ(g, (Grid{{3, 4, 5}, {1, 2}}));
    ArrayTool::Mirror2D(g);
    EXPECT_EQ(g, (Grid{{5, 4, 3}, {2, 1}}));
    std::vector<int> v{1, 2, 3};
    ArrayTool::Exchange(v, 0, 2);
    EXPECT_EQ(v, (std::vector<int>{3, 2, 1}));
    engine::log::Capture capture;
    ArrayTool::Exchange(v, 0, 3);
    ArrayTool::LogArray2D(Grid{{1, 2}, {3, 4}});
    EXPECT_EQ(v, (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(capture.Has("__________________\n1,2\n3,4\n"));
}

TEST(SerializeTool, GridTextRoundTrip) {
    const Grid g{{1, 2}, {3, 4}};
    const std::string text = SerializeTool::Save2DToString(g);
    EXPECT_EQ(text, "1,2;3,4");
    EXPECT_EQ(SerializeTool::Load2DFromString<int>(text, [](const std::string& s) { return std::stoi(s); }),
              g);
    // Without a converter every cell becomes 0, whatever its text. The empty row between the
    // semicolons still counts as one cell, but a wholly empty text gives no rows.
    EXPECT_EQ(SerializeTool::Load2DFromString<int>("a;;b,c"), (Grid{{0}, {0}, {0, 0}}));
    EXPECT_TRUE(SerializeTool::Load2DFromString<int>("").empty());
}

struct Source {
    int level = 3;
    std::string name = "src";
    float speed = 2;
    static constexpr auto Fields() {
        return std::tuple{Field("level", &Source::level), Field("name", &Source::name),
                          Field("speed", &Source::speed)};
    }
};
// Differs from Source in three ways: name and level are swapped, which shows that fields are
// matched by name and not by order; speed has another type, so it is logged and keeps its default;
// and extra has no partner, so it stays true without an error.
struct Target {
    std::string name;
    int level = 0;
    std::vector<int> speed;
    bool extra = true;
    static constexpr auto Fields() {
        return std::tuple{Field("name", &Target::name), Field("level", &Target::level),
                          Field("speed", &Target::speed), Field("extra", &Target::extra)};
    }
};

TEST(SerializeTool, CopiesSameNamedFields) {
    engine::log::Capture capture;
    const Target t = SerializeTool::CloneObject<Source, Target>(Source{});
    EXPECT_EQ(t.level, 3);
    EXPECT_EQ(t.name, "src");
    EXPECT_TRUE(t.speed.empty());
    EXPECT_TRUE(t.extra);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);  // speed: another type
}

}  // namespace
}  // namespace zeph
