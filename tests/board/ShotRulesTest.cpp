// The rules of one shot on small boards: what a landing removes and when, the combo count, the score of
// the shot, and what falls afterwards.

#include "ShotFixture.h"

#include "QelUtils/MyRandom.h"

#include <cmath>
#include <random>

namespace zeph::testing {
namespace {

using BC = BallColor;

// Declared ahead so that PrintTo can name the type before the struct is complete. GoogleTest finds
// PrintTo by argument-dependent lookup, so it has to stay in the namespace of ShotCase; without it
// a failing case would be printed as raw bytes.
struct ShotCase;
void PrintTo(const ShotCase& c, std::ostream* os);

// One row of the shot table. map, shot, kind and comboBefore set the shot up; the fields after
// them are what the recorder, the board and the play state must hold afterwards. Cell keys are
// row_column, counted from 1.
struct ShotCase {
    const char* name;
    std::string map;
    const char* shot;
    BC kind;
    int comboBefore;
    // Compared as a whole set: a removal that is not listed here fails the case through the size
    // check, even when the listed ones match.
    std::map<std::string, float> scheduled;  // removal steps and their delays
    std::vector<std::string> drops;          // matched balls pushed into the pots, in order
    int comboAfter;
    int thisScore;
    // The time until the slowest removal is over, effect included. It can exceed the largest
    // scheduled delay: the flash case schedules its last balls at 0.13 but expects 0.13 + 0.583.
    float maxRemoveDelay;
    std::vector<std::string> falls;  // after the fall check
    // Banner index chosen by the fall check; -1 means no banner.
    int comboIndex;
};

// Scores follow ten points per ball times the new combo: the bomb case removes two balls as the
// combo goes from 3 to 4, so 2 * 10 * 4 = 80. A double ball that loses its red counts too, which
// makes 30 from two drops. The colourful ball adds 0.09 s per ring to 0.01: 2_1 in ring one goes
// at 0.10, 2_5 in ring four at 0.37. Matched balls appear in drops, while balls cleared by a
// special appear in scheduled.
const ShotCase kShots[] = {
    {"three reds", Rows({"aa"}), "1_3", BC::red, 0, {}, {"1_3", "1_2", "1_1"}, 1, 30, 0.01f, {}, -1},
    {"a pair resets the combo", Rows({"a"}), "1_2", BC::red, 3, {}, {}, 0, 0, 0.0f, {}, -1},
    {"a pair beside a bomb keeps the combo and fires it",
     Rows({"a0f"}),
     "1_2",
     BC::red,
     3,
     {{"1_3", 0.01f}, {"1_2", 0.12f}},
     {},
     4,
     80,
     0.12f,
     {"1_1"},
     -1},  // the last ball left falls
    {"a flash in a bomb's first ring clears its row a step later",
     Rows({"0fi0aa"}),
     "1_1",
     BC::green,
     0,
     {{"1_2", 0.01f}, {"1_1", 0.12f}, {"1_3", 0.12f}, {"1_5", 0.13f}, {"1_6", 0.13f}},
     {},
     1,
     50,
     0.13f + 0.583f,
     {},
     -1},
    {"a bomb caught by a bomb starts its rings from its own delay",
     Rows({"0ffa"}),
     "1_1",
     BC::green,
     0,
     {{"1_2", 0.01f}, {"1_1", 0.12f}, {"1_3", 0.12f}, {"1_4", 0.24f}},
     {},
     1,
     40,
     0.24f,
     {},
     -1},
    {"a group runs through a figure",
     Rows({"aja"}),
     "1_4",
     BC::red,
     0,
     {},
     {"1_4", "1_3", "1_2", "1_1"},
     1,
     40,
     0.01f,
     {},
     -1},
    {"a group runs through two figures",
     Rows({"ajja"}),
     "1_5",
     BC::red,
     0,
     {},
     {"1_5", "1_4", "1_3", "1_2", "1_1"},
     1,
     50,
     0.01f,
     {},
     -1},
    {"a double ball joins on its red and stays blue",
     Rows({"az"}),
     "1_3",
     BC::red,
     0,
     {},
     {"1_3", "1_1"},
     1,
     30,
     0.01f,
     {"1_2"},
     -1},
    {"the laser clears up its column, not beside or below",
     Rows({"0a", "", "0ga", "0a"}),
     "3_1",
     BC::green,
     0,
     {{"3_2", 0.01f}, {"1_2", 0.01f}},
     {},
     1,
     20,
     0.76f,
     {"3_3", "4_2", "3_1"},
     -1},
    {"arrows pointing right clear to the right only",
     Rows({"", "", "0a0la"}),
     "3_3",
     BC::green,
     0,
     {{"3_4", 0.01f}, {"3_5", 0.01f}},
     {},
     1,
     20,
     0.01f + 0.917f,
     {"3_2", "3_3"},
     -1},
    {"a colourful ball clears the shot's colour ring by ring, doubles spared",
     Rows({"0k", "c000c", "0000000z"}),
     "1_1",
     BC::green,
     0,
     {{"1_2", 0.01f}, {"2_1", 0.10f}, {"2_5", 0.37f}, {"1_1", 0.10f}},
     {},
     1,
     40,
     0.37f,
     {"3_8"},
     -1},
};

void PrintTo(const ShotCase& c, std::ostream* os) {
    *os << c.name;
}

// ShotTest is already a fixture class, so the parameter comes in through WithParamInterface
// instead of TestWithParam, which would bring a second Test base.
class ShotTable : public ShotTest, public ::testing::WithParamInterface<ShotCase> {};

// Plays a table row in two stages, the landing and then the fall check, and compares the recorder
// after each. Combo and score are read between the two because a fall can raise the combo as well.
TEST_P(ShotTable, RemovesFallsAndCounts) {
    const ShotCase& c = GetParam();
    Fill(c.map);
    // Stands in for earlier shots. It has to be set before Shoot, since the landing reads it to
    // raise or reset the combo.
    play.ballScoreCount = c.comboBefore;
    const auto landing = Shoot(c.shot, c.kind);
    EXPECT_EQ(K(landing.cell), c.shot);

    // Equal sizes plus every expected key found below means the two maps hold the same keys, while
    // the delays can still be compared with a tolerance.
    EXPECT_EQ(rec.scheduled.size(), c.scheduled.size());
    for (const auto& [key, delay] : c.scheduled) {
        // ASSERT, not EXPECT: the subscript on the next line would insert a missing key with delay
        // 0 and blur the failure.
        ASSERT_TRUE(rec.scheduled.count(key)) << key;
        EXPECT_NEAR(rec.scheduled[key], delay, 1e-5f) << key;
    }
    EXPECT_EQ(rec.drops, c.drops);
    EXPECT_EQ(play.ballScoreCount, c.comboAfter);
    EXPECT_EQ(board.thisScore, c.thisScore);
    EXPECT_NEAR(board.maxRemoveDelay, c.maxRemoveDelay, 1e-5f);

    // The landing itself does not run the fall check, so the test calls it here. In the laser case
    // this is what brings down 3_3, 4_2 and the shot at 3_1 once the column is gone.
    board.CheckFallBallInChessDic();
    EXPECT_EQ(rec.falls, c.falls);
    EXPECT_EQ(board.comboIndex, c.comboIndex);
}

// The last argument builds the test name from the case name. GoogleTest requires these names to be
// unique within the suite, so two cases may not differ in punctuation alone.
INSTANTIATE_TEST_SUITE_P(Shots, ShotTable, ::testing::ValuesIn(kShots), [](const auto& info) {
    std::string name;
    // Test names accept letters, digits and underscores, so "a bomb's" turns into "a_bomb_s". The
    // cast to unsigned char matters because isalnum is undefined for negative char values.
    for (const char ch : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

TEST_F(ShotTest, AFlashCaughtByABombKeepsTheBombsScheduleAndWaitsForIt) {
    Fill(Rows({"0fi0aa"}));
    Shoot("1_1", BC::green);
    // The flash was caught at 0.12 s; its own row goes 0.01 s after it.
    EXPECT_NEAR(board.Ball(board.AwaitAt(C("1_3"))).removeAwaitTime, 0.12f, 1e-6f);
    // Balls that have left their cells are looked up with AwaitAt, not At; their delay stays on
    // the ball as removeAwaitTime.
    EXPECT_NEAR(board.Ball(board.AwaitAt(C("1_5"))).removeAwaitTime, 0.13f, 1e-6f);
    // All five balls have been taken out of their cells, so the game counts as won although their
    // removal delays are still to run.
    EXPECT_TRUE(board.GameWin());
}

// The two extra Fill arguments give the double ball its colours, violet first and blue second. The
// violet shot at 1_3 reaches 1_1 through it, and the double ball stays on the map as a plain blue
// one.
TEST_F(ShotTest, ADoubleBallLosesTheMatchedColourAndScoresAtOnce) {
    Fill(Rows({"bz"}), BC::violet, BC::blue);
    Shoot("1_3", BC::violet);
    ASSERT_TRUE(Has("1_2"));
    EXPECT_EQ(At("1_2").kind, BC::blue);
    EXPECT_EQ(At("1_2").status, ChessStatus::map);
    EXPECT_EQ(At("1_2").removeScore, 10);
    // Just the double ball's own ten points are in the total at this moment; the two other balls
    // of the group have not added theirs yet.
    EXPECT_EQ(play.score, 10);
    EXPECT_NE(std::find(rec.log.begin(), rec.log.end(), "double 1_2 2"), rec.log.end());
}

// The colouring ball at 1_2 touches the shot at 1_1, the ice at 1_3, the clouded red at 2_1 and
// the stone at 2_2. The first and the clouded ball are painted; ice and stone keep their kinds.
TEST_F(ShotTest, ColouringPaintsTheColourAndDoubleNeighboursInTheComingColour) {
    Fill(Rows({"0hn", "Am"}));
    // Must be set before the shot, because the landing paints with whatever colour is coming next.
    board.nextShotColor = BC::yellow;
    Shoot("1_1", BC::green);
    const std::vector<std::string> expected{"cloud~ 2_1", "paint 2_1 5", "paint 1_1 5", "other 1_2"};
    // The whole log is compared, which fixes the order too: the cloud goes before its ball is
    // painted, and the colouring ball itself leaves last.
    EXPECT_EQ(rec.log, expected);
    EXPECT_EQ(At("1_3").kind, BC::ice);
    EXPECT_EQ(At("2_2").kind, BC::stone);
    EXPECT_FALSE(At("2_1").cloud);
}

// Two boards show both sides of the rule. A red match beside the ice turns it red; a red ball
// cleared beside it by a bomb leaves it as ice.
TEST_F(ShotTest, IceTakesTheColourOfAMatchedNeighbourOnly) {
    Fill(Rows({"naa"}));
    Shoot("1_4", BC::red);
    EXPECT_EQ(At("1_1").kind, BC::red);

    rec = {};
    // Assigning a fresh recorder also wipes its board pointer, so it is linked again before the
    // next Fill and Shoot use it.
    rec.board = &board;
    Fill(Rows({"na", "0f"}));
    Shoot("2_3", BC::green);  // the bomb clears 1_2 beside the ice
    EXPECT_FALSE(Has("1_2"));
    EXPECT_EQ(At("1_1").kind, BC::ice);
}

// The shot at 3_1 connects to 2_1 and 1_1, three reds in all. With row 1 hidden just two of them
// count, which is below the three a match needs, so all three stay.
TEST_F(ShotTest, AGroupPartlyAboveTheViewCountsOnlyWhatIsInView) {
    Fill(Rows({"a", "a"}));
    board.viewTopY = -0.8f;  // row 1 above the view
    Shoot("3_1", BC::red);
    EXPECT_TRUE(rec.drops.empty());
    EXPECT_EQ(board.RemanentBallNum(), 3);
}

// 1_1 and 2_2 both touch the bomb at 2_1 and hold the same colour. The view is the one difference
// between them, so the test fails if the ring ignores it.
TEST_F(ShotTest, ABombOutOfViewKeepsItsNeighboursAboveTheView) {
    Fill(Rows({"a", "fa"}));
    board.viewTopY = -0.8f;
    Shoot("3_1", BC::green);  // touches the bomb at 2_1, whose neighbour 1_1 is above the view
    EXPECT_TRUE(Has("1_1"));
    EXPECT_FALSE(Has("2_2"));
}

// ---- landing ----------------------------------------------------------------------------------------

TEST_F(ShotTest, ABallArrivingAtATakenCellTakesTheNearestFreeOne) {
    Fill(Rows({"aaaa", "aaa"}));
    // Every neighbour of 1_2 is taken: the aim shows the nearest free cell of the wider ring.
    const engine::Vec3 point = board.Centre(C("1_2")) + engine::Vec3(0.1f, 0.0f, 0.0f);
    // With a spacing of one, 3_2 lies two rows straight below 1_2 at about 1.73, while 3_1 and 3_3
    // are 2 away. The point is shifted by 0.1 to show that it need not be an exact centre.
    EXPECT_EQ(K(board.TargetCell(point, PropType::Other)), "3_2");
    const BallId id = board.NewBall(BC::green);
    // The landing must choose the same cell as the aim did above, or the player would see the ball
    // settle somewhere other than the marker.
    const auto landing = board.ResetBallPos(id, board.Centre(C("1_2")));
    EXPECT_TRUE(landing.moved);
    EXPECT_EQ(K(landing.cell), "3_2");
    EXPECT_EQ(board.At(C("3_2")), id);
}

TEST_F(ShotTest, ABallWithNoFreeCellNearIsLostWithItsLogLine) {
    Fill(Rows({"aaaaaaaaaaa", "aaaaaaaaaa", "aaaaaaaaaaa", "aaaaaaaaaa"}));
    // Rows 1 to 4 are full and the nearest empty row is four rows away, out of the search's reach.
    // The aim then falls back to the taken cell itself, and the landing below has to cope with
    // that.
    EXPECT_EQ(K(board.TargetCell(board.Centre(C("1_1")), PropType::Other)), "1_1");
    const BallId id = board.NewBall(BC::green);
    const auto landing = board.ResetBallPos(id, board.Centre(C("1_1")));
    EXPECT_TRUE(landing.lost);
    EXPECT_FALSE(board.Live(id));
    EXPECT_EQ(rec.log, std::vector<std::string>{"字典中已经有1_1"});
    // 11 + 10 + 11 + 10 = 42: the lost ball has neither replaced the one at 1_1 nor been counted.
    EXPECT_EQ(board.RemanentBallNum(), 42);
}

// The figure is discarded at once instead of being scheduled, and the flash takes over its cell.
// The three scheduled removals are therefore 1_1, 1_3 and the flash itself; the ball on row 2 is
// not among them.
TEST_F(ShotTest, AFlashPropOnAFigureSendsTheFigureBackAndClearsTheRow) {
    Fill(Rows({"aja", "b"}));
    const BallId figure = board.At(C("1_2"));
    const BallId flash = board.NewBall(BC::flashprop);
    board.ResetBallPos(flash, board.Centre(C("1_2")));
    EXPECT_FALSE(board.Live(figure));
    EXPECT_EQ(rec.discards, std::vector<std::string>{"1_2"});
    EXPECT_EQ(board.AwaitAt(C("1_2")), flash);
    EXPECT_EQ(rec.scheduled.size(), 3u);
    EXPECT_NEAR(board.maxRemoveDelay, 0.01f + 0.583f, 1e-6f);
}

TEST_F(ShotTest, AFlashPropOnABombFiresTheBombFirst) {
    Fill(Rows({"afa", "b0b"}));
    const BallId flash = board.NewBall(BC::flashprop);
    board.ResetBallPos(flash, board.Centre(C("1_2")));
    // The bomb's ring took row 1 and 2 first; the flash's row had nothing left but the flash itself.
    EXPECT_NEAR(rec.scheduled["1_1"], 0.12f, 1e-6f);
    EXPECT_NEAR(rec.scheduled["2_1"], 0.12f, 1e-6f);
    // Unlike a figure, a bomb under the flash goes off rather than being sent back, so nothing is
    // discarded.
    EXPECT_TRUE(rec.discards.empty());
    EXPECT_EQ(board.AwaitAt(C("1_2")), flash);
}

// The landing reports the red packet through its own flag and leaves the board as it was: the ball
// count is still the one red ball from Fill.
TEST_F(ShotTest, ARedPacketNeverTakesACell) {
    Fill(Rows({"a"}));
    const BallId id = board.NewBall(BC::redPacket);
    const auto landing = board.ResetBallPos(id, board.Centre(C("1_2")));
    EXPECT_TRUE(landing.redPacket);
    EXPECT_EQ(board.RemanentBallNum(), 1);
    EXPECT_EQ(rec.log, std::vector<std::string>{"redPacket红包泡泡"});
}

TEST_F(ShotTest, TheLaserPropClearsItsAimListFromTheLauncher) {
    Fill(Rows({"aaa", "bb"}));
    // The laser prop clears the cells in this list, which the aim normally fills, so it must be
    // filled before the landing. The test picks two cells by hand.
    board.keyListLaser.Add(C("2_1"));
    board.keyListLaser.Add(C("1_1"));
    const BallId id = board.NewBall(BC::laserprop);
    // The prop acts from the launcher, hence the empty position and the true flag. It takes no
    // cell and is gone right after the call, leaving 5 - 2 = 3 balls.
    board.ResetBallPos(id, {}, true);
    EXPECT_FALSE(board.Live(id));
    EXPECT_EQ(rec.scheduled.size(), 2u);
    EXPECT_NEAR(board.maxRemoveDelay, 0.76f, 1e-6f);
    EXPECT_EQ(board.RemanentBallNum(), 3);
}

// ---- the balls that left the board --------------------------------------------------------------------

TEST_F(ShotTest, EveryBallThatLeftACellIsKeptAndTheNewestAnswers) {
    Fill(Rows({"a"}));
    const BallId first = board.At(C("1_1"));
    // The cell is emptied first and the ball then joins the waiting list. That order frees 1_1 for
    // the second ball while the first is still on its way out.
    board.RemoveChessByDic(C("1_1"));
    board.AddChessToAwaitDestroyDic(first);
    const BallId second = board.NewBall(BC::blue);
    board.Place(C("1_1"), second);
    board.RemoveChessByDic(C("1_1"));
    board.AddChessToAwaitDestroyDic(second);
    // Both balls left the same cell and both are kept, oldest first. A list holding one ball per
    // cell would lose the first here.
    EXPECT_EQ(board.AwaitBalls(), (std::vector<BallId>{first, second}));
    EXPECT_EQ(board.AwaitAt(C("1_1")), second);
    board.RemoveChessByAwaitDestroyDic(first);  // the older one lands in a pot first
    // Taking out the older ball must not clear the cell's answer, which belongs to the newer one.
    EXPECT_EQ(board.AwaitAt(C("1_1")), second);
    board.RemoveChessByAwaitDestroyDic(second);
    EXPECT_EQ(board.AwaitAt(C("1_1")), kNoBall);
    EXPECT_TRUE(board.AwaitBalls().empty());
}

// ---- falls ------------------------------------------------------------------------------------------

struct FallCase {
    const char* name;
    std::string map;
    std::vector<std::string> falls;
    // -1 for no banner, otherwise its index: six falling balls give 0, twenty-one give 3.
    int comboIndex;
};

// A row-1 ball with no neighbour stays if it is a colour or a double, but a stone falls. What is
// left drops as well when it holds no colour or is a single ball. In the last case 3_1 falls first
// for want of support, which leaves a bomb and a stone, so 1_1 and 1_2 follow; the expected order
// shows the two passes.
const FallCase kFalls[] = {
    {"a ball hanging from a stone stays", Rows({"m", "a"}), {}, -1},
    {"a lone stone on row 1 falls", Rows({"m0aa"}), {"1_1"}, -1},
    {"a lone colour ball on row 1 stays", Rows({"a0a"}), {}, -1},
    {"a lone double on row 1 stays", Rows({"z0a"}), {}, -1},
    {"six falling give the first banner",
     Rows({"a0a", "", "aaaaaa"}),
     {"3_1", "3_2", "3_3", "3_4", "3_5", "3_6"},
     0},
    {"five falling give none", Rows({"a0a", "", "aaaaa"}), {"3_1", "3_2", "3_3", "3_4", "3_5"}, -1},
    {"twenty-one give the last",
     Rows({"a0a", "", "aaaaaaaaaaa", "", "aaaaaaaaaa"}),
     {"3_1", "3_2", "3_3", "3_4", "3_5", "3_6", "3_7", "3_8", "3_9", "3_10", "3_11",
      "5_1", "5_2", "5_3", "5_4", "5_5", "5_6", "5_7", "5_8", "5_9", "5_10"},
     3},
    {"no colour left drops everything", Rows({"mf"}), {"1_1", "1_2"}, -1},
    {"two balls with a colour stay", Rows({"af"}), {}, -1},
    {"one ball left falls", Rows({"a"}), {"1_1"}, -1},
    {"the specials left after a fall drop too", Rows({"fm", "", "a"}), {"3_1", "1_1", "1_2"}, -1},
};

void PrintTo(const FallCase& c, std::ostream* os) {
    *os << c.name;
}

class FallTable : public ShotTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FallTable, DropsWhatLostItsHold) {
    Fill(GetParam().map);
    const int fell = board.CheckFallBallInChessDic();
    EXPECT_EQ(rec.falls, GetParam().falls);
    EXPECT_EQ(fell, static_cast<int>(GetParam().falls.size()));
    EXPECT_EQ(board.comboIndex, GetParam().comboIndex);
    // A fall raises the combo by one however many balls come down: twenty-one falling balls still
    // give 1.
    EXPECT_EQ(play.ballScoreCount, GetParam().falls.empty() ? 0 : 1);
    // Fallen balls have left their cells but remain in the waiting list, where they can still be
    // found by the key they fell from.
    for (const auto& key : GetParam().falls) {
        EXPECT_FALSE(Has(key));
        EXPECT_NE(board.AwaitAt(C(key)), kNoBall);
    }
}

INSTANTIATE_TEST_SUITE_P(Falls, FallTable, ::testing::ValuesIn(kFalls), [](const auto& info) {
    std::string name;
    for (const char ch : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

// The fall check keeps exactly what the step-by-step support flood from row 1 reaches (with the lone
// row-1 rule), over seeded random boards of every density and both row parities at the bottom.
TEST_F(ShotTest, FallsAreWhatTheStepwiseSupportFloodDoesNotReach) {
    // A fixed seed gives the same boards on each run, so the round number in the trace is enough
    // to reproduce a failure.
    std::mt19937 rng(7);
    const BallColor kinds[] = {BC::red, BC::blue, BC::stone, BC::bomb, BC::doubleball, BC::ice};
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        board.Clear();
        rec.falls.clear();
        // Row counts run from 1 to 23 and densities from 35 to 94 percent. 23 and 60 share no
        // factor, so no pair of the two repeats within the 300 rounds.
        const int rows = 1 + round % 23;
        const auto density = static_cast<unsigned>(35 + round % 60);
        for (int row = 1; row <= rows; ++row)
            for (int col = 1; col <= BoardGrid::RowWidth(row); ++col)
                if (rng() % 100 < density)
                    board.Place(BoardGrid::Index(row, col), board.NewBall(kinds[rng() % std::size(kinds)]));
        // Boards that drop as a whole from the start take another path than the support flood
        // modelled below; the table above covers them.
        if (board.IsFallAll()) continue;
        // Shared by all the floods of a round: visited keeps a later start on row 1 from walking a
        // group again, and support gathers every cell the floods hold up.
        CellList support, visited;
        for (int col = 1; col <= BoardGrid::kColumns; ++col) {
            const CellIndex first = BoardGrid::Index(1, col);
            if (board.At(first) != kNoBall && !visited.Contains(first))
                board.CheckNearNotFallBallInChessDic(support, visited, first);
        }
        std::vector<std::string> expected, left;
        bool commonLeft = false;
        board.ChessDic().ForEach([&](CellIndex c, BallId id) {
            const BallColor k = board.Ball(id).kind;
            // The lone row-1 rule: such a ball stays without support unless it is an obstacle or a
            // special.
            const bool stays =
                BoardGrid::Row(c) == 1 && !ball_kind::IsObstacle(k) && !ball_kind::IsSpecial(k);
            if (!support.Contains(c) && !stays) {
                expected.push_back(K(c));
            } else {
                left.push_back(K(c));
                commonLeft = commonLeft || ball_kind::IsCommon(k);
            }
        });
        // Models the second pass. If the survivors hold no common colour, or just one ball is
        // left, they fall too and are appended after the first wave, because the comparison below
        // checks order as well.
        if (!left.empty() && (!commonLeft || left.size() == 1))
            expected.insert(expected.end(), left.begin(), left.end());
        board.CheckFallBallInChessDic();
        EXPECT_EQ(rec.falls, expected);
    }
}

TEST_F(ShotTest, AFallAfterARemovalDoesNotRaiseTheComboTwice) {
    Fill(Rows({"aa", "0", "0b"}));
    Shoot("1_3", BC::red);  // 3_2 hangs from nothing
    // The three reds raise the combo to 1. A fall alone would also raise it from 0 to 1, so the
    // second check below shows that the two do not add up within one shot.
    EXPECT_EQ(play.ballScoreCount, 1);
    board.CheckFallBallInChessDic();
    EXPECT_EQ(play.ballScoreCount, 1);
    EXPECT_EQ(rec.falls, std::vector<std::string>{"3_2"});
}

// ---- scroll ------------------------------------------------------------------------------------------

TEST(ShotScroll, TheBoardShowsItsLowestTenRowsAndScrollsAtMostOneSecond) {
    EXPECT_FLOAT_EQ(ShotBoard::MeshesTargetY(2.0f, 0), 2.0f - 0.14666666f);
    EXPECT_FLOAT_EQ(ShotBoard::MeshesTargetY(2.0f, 10), 2.0f - 0.14666666f);
    // A row is 0.88 * 0.8660254, about 0.762 high. Up to ten rows the target stays put; with
    // fifteen, five rows are too many and the board moves up by five row heights.
    EXPECT_FLOAT_EQ(ShotBoard::MeshesTargetY(2.0f, 15), 2.0f + (5 * 0.88f * 0.8660254f - 0.14666666f));
    const float target = ShotBoard::MeshesTargetY(0.0f, 10);
    const int rows = ShotBoard::ScrollRows(target - 20 * 0.88f * 0.8660254f, target);
    EXPECT_EQ(rows, 20);
    // Three rows take 0.6 s, so 0.2 s a row; twenty would take 4 s and are capped at 1.
    EXPECT_FLOAT_EQ(ShotBoard::ScrollTime(rows), 1.0f);
    EXPECT_FLOAT_EQ(ShotBoard::ScrollTime(3), 0.6f);
    EXPECT_EQ(ShotBoard::ScrollRows(0.0f, 0.0f), 0);
}

// ---- arrows ------------------------------------------------------------------------------------------

TEST_F(ShotTest, AnArrowKeepsItsFirstDirectionForOneTurnThenCycles) {
    Fill(Rows({"l"}));
    At("1_1").arrowsDirIndex = 3;
    board.RefreshNextArrowsBllDir();
    // The first refresh leaves the direction alone. From the second on the index steps and wraps
    // within four directions: 3, 0, 1.
    EXPECT_EQ(At("1_1").arrowsDirIndex, 3);
    board.RefreshNextArrowsBllDir();
    EXPECT_EQ(At("1_1").arrowsDirIndex, 0);
    board.RefreshNextArrowsBllDir();
    EXPECT_EQ(At("1_1").arrowsDirIndex, 1);
    const engine::Vec2 left = At("1_1").ArrowsDirection();
    EXPECT_NEAR(left.x, -1.0f, 1e-6f);
    EXPECT_NEAR(left.y, 0.0f, 1e-6f);
}

// ---- launcher colours --------------------------------------------------------------------------------

TEST_F(ShotTest, DealtColoursFollowTheBallsInView) {
    Fill(Rows({"aaaaaaaaac", "m"}));
    MyRandom::SetSeed(5);
    int red = 0, green = 0;
    for (int i = 0; i < 10000; ++i) {
        const BC c = board.RandomViewBall(true);
        red += c == BC::red;
        green += c == BC::green;
    }
    // The stone is in view as well, so this sum also shows that a kind which is no colour is not
    // dealt.
    EXPECT_EQ(red + green, 10000);
    // Nine reds to one green. Over 10000 deals the ratio strays by about 0.3 (one standard
    // deviation), so 0.9 allows three of them.
    EXPECT_NEAR(static_cast<double>(red) / green, 9.0, 0.9);
}

TEST_F(ShotTest, ADoubleBallDealsEitherColourAndZeroGivesItsSecond) {
    Fill(Rows({"z"}), BC::red, BC::blue);
    MyRandom::SetSeed(11);
    // Replays the random draws the board is expected to make: one to pick the ball, one for its
    // colour. The same seed is set again before the deals, so an extra or missing draw in
    // RandomViewBall would put the two sequences out of step.
    std::vector<int> coin;
    for (int i = 0; i < 200; ++i) {
        (void)MyRandom::Range(0, 1);  // the pick among one candidate
        coin.push_back(MyRandom::Range(0, 2));
    }
    MyRandom::SetSeed(11);
    int blue = 0;
    for (int i = 0; i < 200; ++i) {
        const BC c = board.RandomViewBall(true);
        EXPECT_EQ(c, coin[static_cast<std::size_t>(i)] == 0 ? BC::blue : BC::red);
        blue += c == BC::blue;
    }
    // 200 even draws give about 100 blues with a standard deviation near 7, so these bounds are
    // over four deviations wide.
    EXPECT_GT(blue, 70);
    EXPECT_LT(blue, 130);
    // Blue is present just as the double ball's second colour; the last argument decides whether
    // that counts.
    EXPECT_TRUE(board.BallColorInViewBall(BC::blue, true));
    EXPECT_FALSE(board.BallColorInViewBall(BC::blue, false));
}

TEST_F(ShotTest, AColourfulBallCaughtByABombClearsAColourFoundInView) {
    Fill(Rows({"0fk", "bb0bb", "", "", "", "", "", "", "ee"}));
    MyRandom::SetSeed(4);
    Shoot("1_1", BC::green);  // touches the bomb, whose ring catches the colourful ball
    const BallState& colourful = board.Ball(board.AwaitAt(C("1_3")));
    // Either colour is accepted, so the test does not hang on what the seed yields. It stops here
    // otherwise, because the check below derives the surviving colour from this one.
    ASSERT_TRUE(colourful.colourfulColor == BC::violet || colourful.colourfulColor == BC::yellow);
    // The bomb's ring took 2_1 and 2_2; 2_4, 2_5 (violet) and 9_1, 9_2 (yellow) were left to pick from.
    const std::string other = colourful.colourfulColor == BC::violet ? "9_1" : "2_4";
    EXPECT_TRUE(Has(other));  // the other colour stays
}

TEST_F(ShotTest, WithNoColourInViewDealtColoursAreUniform) {
    Fill(Rows({"mnf"}));
    MyRandom::SetSeed(3);
    // Indexed by the colour's value, 1 to 5; slot 0 is there to show that no deal comes out
    // without a colour.
    int counts[6] = {};
    for (int i = 0; i < 5000; ++i) ++counts[ball_kind::Value(board.RandomViewBall(true))];
    EXPECT_EQ(counts[0], 0);
    for (int c = 1; c <= 5; ++c) EXPECT_NEAR(counts[c], 1000, 150) << c;
}

// ---- aim preview and props ---------------------------------------------------------------------------

TEST_F(ShotTest, ThePreviewHighlightsTheGroupOrThePropsSet) {
    Fill(Rows({"a0b", "", "", "", "aaaaaaaaaaa"}));
    const BallId red = board.NewBall(BC::red);
    CellList lit;
    board.CheckPropResultBall(C("1_2"), PropType::Other, red, lit);
    // A single neighbour is lit although it makes no match with the shot: the preview shows the
    // connected group, whatever its size.
    EXPECT_EQ(lit.items(), std::vector<CellIndex>{C("1_1")});
    const BallId green = board.NewBall(BC::green);
    board.CheckPropResultBall(C("1_2"), PropType::Other, green, lit);
    // The list is reused from call to call, so this also checks that the preview clears the cells
    // lit before.
    EXPECT_TRUE(lit.empty());
    board.CheckPropResultBall(C("5_3"), PropType::Flash, kNoBall, lit);
    EXPECT_EQ(lit.size(), 11u);
    board.CheckPropResultBall(C("2_1"), PropType::Bomb, kNoBall, lit);
    // From 2_1 the third ring reaches three rows down to row 5, where it spans 5_1 to 5_3; 5_4 is
    // one ring further out.
    EXPECT_EQ(lit.items(), (std::vector<CellIndex>{C("1_1"), C("1_3"), C("5_1"), C("5_2"), C("5_3")}));
    EXPECT_FALSE(
        board.CheckPropResultBall(C("2_1"), PropType::Laser, kNoBall, lit));  // the aim line lights it
}

TEST_F(ShotTest, TheColouringPropPaintsTheFanAboveNotBelow) {
    Fill(Rows({"abmde", "aa0aa", "a000a", "aaaaa"}));
    board.nextShotColor = BC::redPacket;  // a red packet parked: the fan takes a colour in view instead
    MyRandom::SetSeed(2);
    const BallId prop = board.NewBall(BC::colouringprop);
    board.ResetBallPos(prop, board.Centre(C("3_3")));
    EXPECT_TRUE(ball_kind::IsColor(board.nextShotColor));
    std::vector<std::string> painted;
    // Cuts the cell key out of each paint entry: from "paint 2_1 5" it takes the characters
    // between position 6 and the next space, "2_1".
    for (const auto& line : rec.log)
        if (line.rfind("paint ", 0) == 0) painted.push_back(line.substr(6, line.find(' ', 6) - 6));
    // The nearer row is painted first. The fan is four cells wide on row 2 and five on row 1; 2_3
    // is empty and 1_3 is a stone, so neither appears, and nothing on rows 3 and 4 is painted.
    EXPECT_EQ(painted, (std::vector<std::string>{"2_1", "2_2", "2_4", "1_1", "1_2", "1_4", "1_5"}));
    EXPECT_EQ(At("1_3").kind, BC::stone);
    EXPECT_EQ(rec.log.back(), "other 3_3");
}

TEST_F(ShotTest, TheBombPropTakesTheThreeRingsInView) {
    Fill(Rows({"aaaaaaaaaaa", "aaaaaaaaaa", "aaaaaaaaaaa", "aaaaaaaaaa", "aaaaaaaaaaa"}));
    board.viewTopY = -0.8f;  // row 1 out of view
    CellList set;
    board.CheckNearBoomBallInChessDic_Prop(C("4_5"), set);
    // Starts at 1 for the centre, which Near36 leaves out. Row 1 is three rows above 4_5 and so
    // within the rings; the view alone keeps it out.
    std::size_t expected = 1;
    for (CellIndex c : BoardGrid::Near36(C("4_5")).view())
        expected += BoardGrid::Row(c) >= 2 && BoardGrid::Row(c) <= 5;
    EXPECT_EQ(set.size(), expected);
    for (CellIndex c : set) EXPECT_NE(BoardGrid::Row(c), 1);
    EXPECT_EQ(set[0], C("4_5"));
}

TEST_F(ShotTest, CellCentresAreTheGridsToTheLastBit) {
    for (const engine::Vec3 start :
         {engine::Vec3{0, 0, 0}, engine::Vec3{-4.84f, 8.4f, 0}, engine::Vec3{-4.84f, -9.6f, 0}}) {
        // The start moves on the same board without a new Fill, so centres kept from an earlier
        // start would show up as differences.
        board.startPos = start;
        for (CellIndex c = 0; c < BoardGrid::kCellCount; ++c)
            ASSERT_EQ(board.Centre(c), BoardGrid::Centre(start, c));
    }
}

// The four props have effects of their own, 2 to 5; an ordinary colour and the red packet share
// effect 1.
TEST(ShotBoardStatic, LauncherEffectOfAKind) {
    EXPECT_EQ(ShotBoard::BallPosEffectIndex(BallColor::bombprop), 2);
    EXPECT_EQ(ShotBoard::BallPosEffectIndex(BallColor::laserprop), 3);
    EXPECT_EQ(ShotBoard::BallPosEffectIndex(BallColor::colouringprop), 4);
    EXPECT_EQ(ShotBoard::BallPosEffectIndex(BallColor::flashprop), 5);
    EXPECT_EQ(ShotBoard::BallPosEffectIndex(BallColor::red), 1);
    EXPECT_EQ(ShotBoard::BallPosEffectIndex(BallColor::redPacket), 1);
}

}  // namespace
}  // namespace zeph::testing
