// A free-running TopOn SDK thread against the game's loop: thousands of loads and rewarded shows whose
// events all come from the SDK thread while the main thread runs frames. Run under the sanitizers, it
// shows the hand-over to the main thread is clean.

#include "MediationFixture.h"

#include <chrono>
#include <thread>

namespace zeph::adstest {
namespace {

TEST_F(MediationTest, FreeRunningSdkThreadUnderThousandsOfLoadsAndShows) {
    Start({{}, {}, {"p1", "p2"}, {}}, R"({"topon": {"load": {"loadMs": 0, "price": 4, "fills": 2},
        "show": {"rewardMs": 0, "closeMs": 0}}})",
          0);
    TopOnNetwork::Get().SetMode(TopOnNetwork::Mode::FreeRunning);
    TopOnBiddingManager& pool = TopOnBiddingManager::Instance();
    pool.reloadAfterShowMs = 0;
    // The SDK thread runs on its own: the loop waits for it in real time, a little each frame.
    auto frameUntil = [](const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::microseconds(20));
            Frames(1);
        }
        return done();
    };
    int answered = 0;
    int rewarded = 0;
    AdGameCallback::Set([&](bool ok) {
        ++answered;
        if (ok) ++rewarded;
    });
    constexpr int kShows = 5000;  // with its loads, about 10,000 operations
    int stalled = 0;
    for (int i = 0; i < kShows; ++i) {
        const int before = answered;
        OverSeaRPManager::Instance().ShowReward(false, nullptr);
        if (!frameUntil([&] { return answered > before; })) ++stalled;
        // The next show needs a fresh fill (TopOn's bid): the shown placement reloads at once after its
        // close.
        frameUntil([] { return TopAdManager::Instance().reward_ATAdEventArgs.has_value(); });
    }
    TopOnNetwork::Get().SetMode(TopOnNetwork::Mode::LockStep);
    EXPECT_EQ(stalled, 0);
    EXPECT_EQ(rewarded, kShows);
    EXPECT_GE(pool.reward.loadsStarted, kShows);
    EXPECT_GE(TopOnNetwork::Get().EventsRaised(), 4 * kShows);
}

}  // namespace
}  // namespace zeph::adstest
