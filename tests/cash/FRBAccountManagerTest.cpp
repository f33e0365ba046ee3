/*
 * Drives the account manager through rounds of GetValue, which works out a grant, and AddValue,
 * which pays that pending grant into the balance and books it on a stage. SaveIfDirty then writes
 * the balance as JSON to the in-memory store. The manager, the stage configuration and the reward
 * tables are shared by the whole process, so the fixture drops them around a test, and looping
 * tests do so again between cases. A stored record has to be written after that reset and before
 * set-up, because set-up is what loads it.
 */
#include "cash/FRBAccountManager.h"

#include "QelUtils/prefs/MemoryPrefsStore.h"
#include "QelUtils/prefs/PrefsJsonStore.h"
#include "cash/RewardTableRegistry.h"
#include "cash/StageConfig.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zeph {
namespace {

// SaveIfDirty writes the record under this key. A test that needs a starting balance writes the
// same key before set-up.
constexpr const char* kKey = "FRBAccountFRBAccountData";

class FRBAccount : public ::testing::Test {
  protected:
    void SetUp() override {
        // Runs before the new store goes in, so a manager from an earlier test does not carry its
        // balance over.
        Reset();
        store_ = std::make_shared<MemoryPrefsStore>();
        PrefsJsonStore::Instance().SetStore(store_);
        // A fixed seed makes the ranges and sets of grants below come out the same on each run.
        engine::Random::Seed(11);
    }
    void TearDown() override {
        Reset();
        // The JSON store is process-wide and would otherwise keep this test's memory store after
        // the test.
        PrefsJsonStore::Instance().SetStore(nullptr);
    }
    // The two tables are reached through static accessors, not through the registry instance, so
    // they are cleared by name as well as destroying the registry. The prefs store is left alone:
    // a loop that calls this must overwrite the stored record itself.
    static void Reset() {
        FRBAccountManager::Destroy();
        StageConfigHolder::Destroy();
        RewardTableRegistry::GrowthTable().Clear();
        RewardTableRegistry::StepTable().Clear();
        RewardTableRegistry::Destroy();
    }
    // The set-up routine with another stage configuration.
    static void SetUpWith(StageConfig config) {
        FRBAccountManager& account = FRBAccountManager::Instance();
        // The configuration is placed and the balance loaded before Init. Right after it the tests
        // find the stages built and CurState already matching the loaded balance.
        StageConfigHolder::Instance().Set(std::move(config));
        account.Load("");
        RewardTableRegistry::Instance().Load("");
        account.Init();
    }
    // Builds stages that differ in name and target alone. The last number is the step of a small
    // grant, the 0.5 that the booking test expects in curStep.
    static StageConfig Stages(std::initializer_list<int> targets) {
        StageConfig config;
        // Leaves just the given targets, even if a new configuration starts with stages of its
        // own; the case without stages depends on it.
        config.items.clear();
        int i = 0;
        for (int target : targets)
            config.items.emplace_back("stage_" + std::to_string(i++), 10.0f, target, 0, 2.0f, 0.5f);
        return config;
    }
    std::shared_ptr<MemoryPrefsStore> store_;
};

TEST_F(FRBAccount, AFreshManagerIsEmptyAndTouchesNoStore) {
    // Opened before the manager is created, so a load line written on creation would be caught
    // too.
    engine::log::Capture log;
    FRBAccountManager& account = FRBAccountManager::Instance();
    EXPECT_EQ(account.GetBalance(), 0);
    EXPECT_EQ(account.CurState(), 0);
    // Not set up: grants follow the no-stage rule and nothing is paid or booked, each said once.
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int grant = account.GetValue(RewardAddType::Normal);
        ASSERT_GE(grant, 5);
        ASSERT_LE(grant, 9);
        seen.insert(grant);
        account.AddValue();
    }
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8, 9}));
    EXPECT_EQ(account.GetBalance(), 0);
    // No grant was paid, so there is nothing to save and the key stays absent.
    account.SaveIfDirty();
    EXPECT_FALSE(store_->HasKey(kKey));
    EXPECT_FALSE(log.HasPart("LOAD JSON:FRBAccount"));
    // Two lines after 200 rounds: one for the missing payment and one for the missing booking, not
    // one per call.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
}

TEST_F(FRBAccount, GrantsClimbToTheCeilingAndThenPayNothing) {
    FRBAccountManager::SetUpPracticeAccount();
    FRBAccountManager& account = FRBAccountManager::Instance();
    ASSERT_EQ(account.Stages().size(), 1u);
    EXPECT_EQ(account.Stages()[0]->name, "account_item_1");
    EXPECT_EQ(account.Stages()[0]->target, 10000);
    int last = 0;
    for (int i = 0; i < 2000; ++i) {
        const int grant = account.GetValue(RewardAddType::Normal);
        // Zero grants are skipped so that `last` stays the latest amount paid. That payment
        // started from 8998 at most, which gives the bound 8998 + last: from 8998, a grant of 9
        // ends at 9007.
        if (grant > 0) last = grant;
        account.AddValue();
    }
    // Near the ceiling a grant is paid less and less often; past 8999 never.
    EXPECT_GE(account.GetBalance(), 8500);
    EXPECT_LE(account.GetBalance(), 8998 + last);
    // The one stage has a target of 10000, which the balance cannot reach under the ceiling.
    EXPECT_EQ(account.CurState(), 0);
    // Close to the top few draws let a grant through: at 8998 only a ceiling of 8999 does, one
    // value in 500. The high count leaves room for that, yet ends the loop if grants stop too
    // early.
    for (int i = 0; i < 100000 && account.GetBalance() < 8999; ++i) {
        const int grant = account.GetValue(RewardAddType::Normal);
        if (grant > 0) last = grant;
        account.AddValue();
    }
    EXPECT_GE(account.GetBalance(), 8999);
    EXPECT_LE(account.GetBalance(), 8998 + last);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(account.GetValue(RewardAddType::Normal), 0);
        account.AddValue();
    }
    EXPECT_LE(account.GetBalance(), 8998 + last);

    account.SaveIfDirty();
    EXPECT_EQ(store_->GetString(kKey, ""), R"({"balance":)" + std::to_string(account.GetBalance()) + "}");
}

// The ceiling is a whole number from 8500 to 8999, and a balance at or above it gets 0. So 8499 is
// never stopped, 8500 is stopped by the draw 8500 alone, 8990 passes on 8991 to 8999, and 8999 is
// stopped by every draw.
TEST_F(FRBAccount, TheCeilingIsDrawnAtEveryGrant) {
    struct Case {
        int balance;
        bool somePaid, someZero;
    } cases[] = {{8499, true, false},
                 {8500, true, true},
                 {8990, true, true},
                 {8999, false, true},
                 {9000, false, true}};
    for (const Case& c : cases) {
        Reset();
        store_->SetString(kKey, R"({"balance":)" + std::to_string(c.balance) + "}");
        FRBAccountManager::SetUpPracticeAccount();
        bool paid = false, zero = false;
        // AddValue is left out on purpose: the balance stays at the case's value for all 2000
        // draws, enough to meet an outcome of one in 500.
        for (int i = 0; i < 2000; ++i)
            (FRBAccountManager::Instance().GetValue(RewardAddType::Normal) ? paid : zero) = true;
        EXPECT_EQ(paid, c.somePaid) << c.balance;
        EXPECT_EQ(zero, c.someZero) << c.balance;
    }
}

TEST_F(FRBAccount, TheStageFollowsTheBalance) {
    // CurState counts the stages left behind, so two stages end at state 2, one past the last
    // index.
    SetUpWith(Stages({20, 40}));
    FRBAccountManager& account = FRBAccountManager::Instance();
    // Opened after set-up, so the lines checked below come from the grants.
    engine::log::Capture log;
    std::set<int> states;
    while (account.GetBalance() < 40) {
        (void)account.GetValue(RewardAddType::Normal);
        account.AddValue();
        // Collected after each payment: a stage that was jumped over would be missing from the
        // set.
        states.insert(account.CurState());
    }
    EXPECT_EQ(states, (std::set<int>{0, 1, 2}));
    EXPECT_TRUE(log.Has("FRBAccountManager  curState = 2"));
    EXPECT_TRUE(log.HasPart("FRBAccountManager  AddValue = "));
    EXPECT_TRUE(log.HasPart(" addType = Normal"));
}

TEST_F(FRBAccount, PastTheLastStageAGrantIsBookedOnTheFifthOrTheLastStageAsSmall) {
    // Matches no stage index, so a case marked with it expects no stage to change.
    constexpr std::size_t kNowhere = SIZE_MAX;
    struct Case {
        StageConfig config;
        std::size_t booked;
    } cases[] = {{Stages({10}), 0},
                 {Stages({10, 12}), 1},
                 {Stages({10, 11, 12, 13, 14, 15, 16}), 4},
                 {Stages({}), kNowhere}};  // paid, but there is no stage to book it on
    // A balance of 500 lies past all the targets. The booking index is then the smaller of 4 and
    // the last index: one stage gives 0, two give 1, seven give 4.
    for (Case& c : cases) {
        SCOPED_TRACE(c.config.items.size());
        Reset();
        store_->SetString(kKey, R"({"balance":500})");
        SetUpWith(c.config);
        FRBAccountManager& account = FRBAccountManager::Instance();
        ASSERT_EQ(account.CurState(), static_cast<int>(c.config.items.size()));
        ASSERT_EQ(account.Stages().size(), c.config.items.size());
        const int grant = account.GetValue(RewardAddType::Normal);  // no stage: 5 to 9
        engine::log::Capture log;
        account.AddValue();
        EXPECT_EQ(account.GetBalance(), 500 + grant);
        EXPECT_EQ(
            log.Has("FRBAccountManager: no stage to book the grant of " + std::to_string(grant) + " on"),
            c.booked == kNowhere);
        for (std::size_t i = 0; i < account.Stages().size(); ++i) {
            const FRBAccountStage& stage = *account.Stages()[i];
            // The stored record holds the balance alone, so the sums start at 0 despite the 500
            // already paid.
            EXPECT_EQ(stage.grantedSum, i == c.booked ? grant : 0) << i;
            EXPECT_FLOAT_EQ(stage.curStep, i == c.booked ? 0.5f : 0.0f) << i;
        }
    }
}

TEST_F(FRBAccount, ASeedGivesFixedGrantsWithTheCeilingDrawnBeforeTheFactor) {
    // At 8700 the ceiling stops about two grants in five. Nothing is paid in between, so each grant that
    // is not stopped is the default stage's first Normal one (8 to 12).
    store_->SetString(kKey, R"({"balance":8700})");
    FRBAccountManager::SetUpPracticeAccount();
    FRBAccountManager& account = FRBAccountManager::Instance();
    // A copy, so the draws by hand work from the stage as it was before any grant.
    const FRBAccountStage stage = *account.Stages()[0];
    constexpr int kGrants = 16;
    auto grants = [&](std::uint64_t seed) {
        engine::Random::Seed(seed);
        std::vector<int> out;
        for (int i = 0; i < kGrants; ++i) out.push_back(account.GetValue(RewardAddType::Normal));
        return out;
    };
    // The same source drawn by hand: the ceiling first, then, below it, the grant's factor.
    auto ceilingThenFactor = [&](std::uint64_t seed) {
        engine::Random::Seed(seed);
        RewardCurveCalculator calculator;
        std::vector<int> out;
        for (int i = 0; i < kGrants; ++i) {
            // At 8700 the draws 8500 to 8700 stop a grant, 201 of 500. A stopped grant draws no
            // factor, so an extra or swapped draw would shift the numbers that follow.
            const int ceiling = engine::Random::Range(8500, 9000);
            out.push_back(
                account.GetBalance() >= ceiling ? 0 : calculator.GetGrant(stage, RewardAddType::Normal));
        }
        return out;
    };
    // Pins the generator's own sequence. The comparison below would still hold if both sides
    // changed together.
    EXPECT_EQ(grants(7), (std::vector<int>{9, 12, 8, 0, 8, 0, 0, 12, 9, 9, 0, 10, 0, 0, 11, 0}));
    for (std::uint64_t seed : {7u, 8u, 9u, 1234u}) EXPECT_EQ(grants(seed), ceilingThenFactor(seed)) << seed;
    EXPECT_EQ(account.GetBalance(), 8700);
}

TEST_F(FRBAccount, AGrantIsPaidOnce) {
    FRBAccountManager::SetUpPracticeAccount();
    FRBAccountManager& account = FRBAccountManager::Instance();
    const int grant = account.GetValue(RewardAddType::Normal);
    ASSERT_GT(grant, 0);
    account.AddValue();
    // The first call used up the pending grant. A second payment would show as a doubled balance
    // and a curStep of 2.
    account.AddValue();  // e.g. after a GetValue of 0 at the ceiling
    EXPECT_EQ(account.GetBalance(), grant);
    EXPECT_EQ(account.Stages()[0]->grantedSum, grant);
    EXPECT_FLOAT_EQ(account.Stages()[0]->curStep, 1.0f);
}

TEST_F(FRBAccount, AnUnreadableStoredRecordIsKeptAsideAndTheBalanceStartsAtZero) {
    // Three ways to fail: text that is not JSON, a balance of the wrong type, and an array where
    // an object is expected.
    for (const char* text : {"{broken", R"({"balance":"lots"})", "[1,2]"}) {
        Reset();
        store_->SetString(kKey, text);
        FRBAccountManager::SetUpPracticeAccount();
        FRBAccountManager& account = FRBAccountManager::Instance();
        EXPECT_EQ(account.GetBalance(), 0) << text;
        // The damaged text is copied unchanged to its own key before the save below replaces the
        // original record.
        EXPECT_EQ(store_->GetString(std::string(FRBAccountManager::kDamagedKey), ""), text);
        account.SaveIfDirty();
        // Written although nothing was granted: a failed load leaves the manager with something to
        // save, unlike a manager that was never set up.
        EXPECT_EQ(store_->GetString(kKey, ""), R"({"balance":0})");
    }
}

}  // namespace
}  // namespace zeph
