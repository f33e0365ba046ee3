/*
 * Checks how a stage's progress becomes a grant and how the tables keep that progress. GetGrant
 * takes the curve's rise over the coming step, scales it by the target and a random factor from
 * 0.8 to 1.2, and cuts it to a whole number. The table's AddGrant adds the paid amount to the
 * stage and moves its step, using the inverse curve for a custom amount. Calculator tests need
 * just a stage and a seed, while table tests share static tables and therefore reset them before
 * and after.
 */
#include "cash/RewardCurveCalculator.h"
#include "cash/RewardGrowthTable.h"
#include "cash/RewardTableRegistry.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace zeph {
namespace {

// The name is fixed to "s", which the table tests look up and which makes two such stages
// duplicates. Big and small steps of 1.5 and 0.1 differ from the normal step of 1, so a mixed-up
// type shows in curStep.
FRBAccountStage Stage(float totalSteps, int target, int kind, float curStep = 0, int granted = 0) {
    FRBAccountStage stage;
    stage.name = "s";
    stage.totalSteps = totalSteps;
    stage.target = target;
    stage.curveKind = kind;
    stage.curStep = curStep;
    stage.grantedSum = granted;
    stage.bigStep = 1.5f;
    stage.smallStep = 0.1f;
    return stage;
}

// A seed whose first factor draw makes the grant of `raw` come out as `want` before the last-step rule.
std::uint64_t SeedGiving(float raw, int want) {
    // Repeats the calculator's own arithmetic, so it holds only while the factor is the first draw
    // after seeding. The search uses up that draw, so the caller must seed again with the result.
    for (std::uint64_t seed = 1; seed < 10000; ++seed) {
        engine::Random::Seed(seed);
        if (static_cast<int>(raw * engine::Random::Range(0.8f, 1.2f)) == want) return seed;
    }
    // Marks the test as failed but does not stop it; the caller goes on with seed 0.
    ADD_FAILURE() << "no seed gives " << want;
    return 0;
}

TEST(RewardCurve, EachKindAtTheStartTheMiddleAndTheEnd) {
    // Halfway, kind 2 gives 1 - 0.5^2 = 0.75, kind 3 gives 1 - 0.5^3 = 0.875 and kind 4 gives
    // sqrt(1 - 0.5^2). Kind 0 is the straight line, and the unknown kind 7 falls back to it.
    struct Case {
        int kind;
        float mid;
    } cases[] = {{1, std::sin(3.14159265f / 4)}, {2, 0.75f}, {3, 0.875f},
                 {4, std::sqrt(0.75f)},          {0, 0.5f},  {7, 0.5f}};
    for (const Case& c : cases) {
        // CurveValue takes no stage: it uses the one handed to the latest GetGrant, so that call
        // has to come first.
        RewardCurveCalculator calc;
        (void)calc.GetGrant(Stage(10, 100, c.kind), RewardAddType::Normal);
        EXPECT_FLOAT_EQ(calc.CurveValue(0), 0.0f) << c.kind;
        EXPECT_NEAR(calc.CurveValue(5), c.mid, 1e-6f) << c.kind;
        EXPECT_FLOAT_EQ(calc.CurveValue(10), 1.0f) << c.kind;
        // Step 12 of 10 is held at the curve's end.
        EXPECT_FLOAT_EQ(calc.CurveValue(12), 1.0f) << c.kind;
    }
}

TEST(RewardCurve, TheDefaultStagesFirstNormalGrantIsEightToTwelve) {
    // sin(pi / 3000) x 10000 is about 10.47, times 0.8 to 1.2, cut towards zero.
    std::set<int> seen;
    RewardCurveCalculator calc;
    // 10.47 x 0.8 is 8.38 and 10.47 x 1.2 is 12.57, cut to 8 and 12. Trying 400 seeds lets both
    // ends turn up.
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        engine::Random::Seed(seed);
        const int grant = calc.GetGrant(Stage(1500, 10000, 1), RewardAddType::Normal);
        ASSERT_GE(grant, 8);
        ASSERT_LE(grant, 12);
        seen.insert(grant);
    }
    EXPECT_TRUE(seen.contains(8));
    EXPECT_TRUE(seen.contains(12));
}

TEST(RewardCurve, AReachedTargetPaysNothing) {
    RewardCurveCalculator calc;
    FRBAccountStage stage = Stage(10, 100, 0, 3, 60);
    // The extra sum counts towards the target as well: 60 + 40 reaches 100.
    stage.extraSum = 40;
    EXPECT_EQ(calc.GetGrant(stage, RewardAddType::Big), 0);
    EXPECT_EQ(calc.GetGrant(Stage(10, 100, 0, 3, 100), RewardAddType::Normal), 0);
}

TEST(RewardCurve, TheLastStepPaysASmallRemainderAtOnce) {
    // Linear over 4 steps of a target of 40: the last Normal step's raw grant is exactly 10.
    struct Case {
        // `granted` is the sum paid before, `drawn` the amount after the random factor, and `paid`
        // the result once the last-step rule has been applied.
        int granted, drawn, paid;
    } cases[] = {
        {35, 8, 5},   // anything above 5 is cut to what is left
        {35, 11, 5},  //
        {30, 9, 10},  // 2 (a fifth of the step) exceeds the 1 that would be left: paid at once
        {30, 8, 8},   // 2 does not exceed 2: the remainder waits
    };
    for (const Case& c : cases) {
        const std::uint64_t seed = SeedGiving(10.0f, c.drawn);
        // Seeded anew because the search has already drawn from the generator.
        engine::Random::Seed(seed);
        RewardCurveCalculator calc;
        EXPECT_EQ(calc.GetGrant(Stage(4, 40, 0, 3, c.granted), RewardAddType::Normal), c.paid)
            << c.granted << " " << c.drawn;
    }
}

TEST(RewardCurve, ACustomGrantReusesTheLastRawAmount) {
    RewardCurveCalculator calc;
    engine::Random::Seed(3);
    EXPECT_EQ(calc.GetGrant(Stage(10, 100, 0), RewardAddType::Custom), 0);  // nothing computed yet
    (void)calc.GetGrant(Stage(10, 1000, 0), RewardAddType::Normal);         // raw 100
    // The kept amount is the one before the factor. If the factor were stored with it, fifty
    // repeats would multiply up and drift out of 80 to 120.
    for (int i = 0; i < 50; ++i) {
        const int grant = calc.GetGrant(Stage(10, 1000, 0, 0, 0), RewardAddType::Custom);
        EXPECT_GE(grant, 80);
        EXPECT_LE(grant, 120);
    }
}

TEST(RewardCurve, TheInverseFindsTheStepOfAnAmountAndStaysOnTheCurve) {
    RewardCurveCalculator calc;
    struct Case {
        int kind;
        float amount, step;
    } cases[] = {
        {1, 50, 100.0f},     // asin(0.5) x 2 / pi = 1/3 of 300 steps
        {4, 50, 100.0f},     // the circular curve takes the sine's inverse
        {2, 75, 150.0f},     // 1 - sqrt(0.25)
        {3, 87.5f, 150.0f},  // 1 - 0.125^(1/3)
        {0, 30, 90.0f},      //
        {1, 0, 0.0f},        //
        {1, 100, 300.0f},    //
        {1, 250, 300.0f},    // past the target: the curve's end
        {2, 250, 300.0f},    //
        {3, -20, 0.0f},      // below nothing: its start
    };
    for (const Case& c : cases)
        EXPECT_NEAR(calc.InverseCurve(Stage(300, 100, c.kind), c.amount), c.step, 1e-3f)
            << c.kind << " " << c.amount;
    // With a target of zero or less, amount / target gives no usable fraction, so the answer is
    // step 0.
    EXPECT_EQ(calc.InverseCurve(Stage(300, 0, 1), 10), 0.0f);
    EXPECT_EQ(calc.InverseCurve(Stage(300, -5, 3), 10), 0.0f);
}

// The growth and step tables are static and outlive a test, so they are emptied on both sides of
// it.
class RewardTables : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        RewardTableRegistry::GrowthTable().Clear();
        RewardTableRegistry::StepTable().Clear();
        RewardTableRegistry::Destroy();
    }
};

TEST_F(RewardTables, AddGrantMovesTheCurveByTheGrantsStep) {
    // The stage starts at step 10 with 20 granted. The first three types add their step to 10,
    // while Custom replaces the step with a position: 50 of 100 along 300 steps is 150.
    struct Case {
        RewardAddType type;
        float step;
    } cases[] = {{RewardAddType::Big, 11.5f},
                 {RewardAddType::Normal, 11.0f},
                 {RewardAddType::Small, 10.1f},
                 // the step at which 30 + 20 of 100 is paid out along the line
                 {RewardAddType::Custom, 150.0f}};
    for (const Case& c : cases) {
        RewardGrowthTable table;
        // The table keeps this same object, so its changes can be read through the test's own
        // pointer.
        auto stage = std::make_shared<FRBAccountStage>(Stage(300, 100, 0, 10, 20));
        table.Add(stage);
        table.AddGrant("s", 30, c.type);
        EXPECT_EQ(stage->grantedSum, 50);
        EXPECT_NEAR(stage->curStep, c.step, 1e-4f);
        EXPECT_TRUE(table.IsDirty());
    }
}

TEST_F(RewardTables, ADuplicateStageKeepsTheFirstAndAnUnknownNameIsLogged) {
    engine::log::Capture log;
    RewardGrowthTable& table = RewardTableRegistry::GrowthTable();
    auto first = std::make_shared<FRBAccountStage>(Stage(10, 100, 0));
    table.Add(first);
    table.Add(std::make_shared<FRBAccountStage>(Stage(20, 999, 1)));
    EXPECT_EQ(table.Stages().size(), 1u);
    EXPECT_EQ(table.Find("s"), first);
    // Counted before the lookups of an unknown name add lines of their own.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Has("already contain key : s"));

    EXPECT_EQ(table.Find("nope"), nullptr);
    EXPECT_EQ(table.GetGrant("nope", RewardAddType::Normal), 0);
    table.AddGrant("nope", 5, RewardAddType::Normal);
    // A grant for an unknown stage changes nothing, so the table does not ask to be saved.
    EXPECT_FALSE(table.IsDirty());
    EXPECT_TRUE(log.Has("do not contain key : nope"));
}

TEST_F(RewardTables, TheRegistryLoadsATablesTextAndSavesNothing) {
    RewardTableRegistry::Instance().Load(
        R"({"stages":[{"name":"a","totalSteps":10,"target":100,"curveKind":2},{"name":"b","target":5},)"
        R"({"name":"a","target":7}],"stepRows":[{"key":"k","firstValues":[1,2],"secondValues":[3]}]})");
    RewardGrowthTable& growth = RewardTableRegistry::GrowthTable();
    // Three entries but two names: the second "a" is dropped and its target of 7 does not replace
    // 100.
    ASSERT_EQ(growth.Stages().size(), 2u);
    EXPECT_EQ(growth.Find("a")->target, 100);
    EXPECT_EQ(growth.Find("a")->curveKind, 2);
    EXPECT_EQ(growth.Find("b")->bigStep, 1.0f);  // a member the text leaves out keeps its default
    ASSERT_EQ(RewardTableRegistry::StepTable().Rows().size(), 1u);
    EXPECT_EQ(RewardTableRegistry::StepTable().Rows()[0].firstValues, (std::vector<int>{1, 2}));

    growth.AddGrant("a", 10, RewardAddType::Normal);
    RewardTableRegistry::Instance().SaveIfDirty();
    // AddGrant had set the flag; the call clears it.
    EXPECT_FALSE(growth.IsDirty());
}

TEST_F(RewardTables, AnUnreadableTablesTextGivesEmptyTables) {
    engine::log::Capture log;
    // Broken JSON, a list of the wrong type, and one wrong member inside a stage. The last shows
    // that a single bad value rejects the whole text.
    for (const char* text : {"{not json", R"({"stages":"many"})", R"({"stages":[{"target":"ten"}]})"}) {
        RewardTableRegistry::Instance().Load(text);
        // Holds the latest rejected text, so it is compared inside the loop.
        EXPECT_EQ(RewardTableRegistry::Instance().DamagedText(), text);
        EXPECT_TRUE(RewardTableRegistry::Instance().Data().stages.empty());
    }
    EXPECT_TRUE(RewardTableRegistry::GrowthTable().Stages().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}

}  // namespace
}  // namespace zeph
