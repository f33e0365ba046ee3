// Every level of the shipped table played once by the bot, in shards that ctest runs side by side: at
// least nine in ten are won and none runs out of time. The sanitizer and clang builds play the first
// level of each shard only.

#include "tests/board/GameSceneFixture.h"

#include "tools/bot/AutoPlayer.h"

namespace zeph {
namespace {

using testing::GameSceneTest;

#if defined(__SANITIZE_ADDRESS__) || defined(__clang__)
constexpr bool kSample = true;
#else
constexpr bool kSample = false;
#endif

constexpr int kShards = 10;
constexpr int kLevels = 300;

class TableLevels : public GameSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(TableLevels, TheBotWinsNineInTenAndNoneTimesOut) {
    const int per = kLevels / kShards;
    std::vector<AutoplayResult> results;
    for (int k = 0; k < (kSample ? 1 : per); ++k) {
        const int level = GetParam() * per + k;
        AutoplayRun run(level, level, 1, {});
        run.Begin();
        for (std::int64_t i = 0; !run.Done() && i <= AutoplayRun::kTimeoutFrames; ++i) {
            Frames(1);
            run.OnFrame();
        }
        ASSERT_TRUE(run.Done()) << level;
        results.insert(results.end(), run.Results().begin(), run.Results().end());
    }
    int wins = 0;
    for (const AutoplayResult& r : results) {
        std::printf("%s\n", r.Json().c_str());
        EXPECT_NE(r.result, "timeout") << r.Json();
        if (r.result == "win") ++wins;
    }
    EXPECT_GE(wins * 10, 9 * static_cast<int>(results.size()));
}

INSTANTIATE_TEST_SUITE_P(Shards, TableLevels, ::testing::Range(0, kShards));

}  // namespace
}  // namespace zeph
