/*
 * Pins how log lines are filtered on output and how captures collect them regardless of those
 * filters. The enabled switch and the minimum level are global state, so tests that change them
 * set logging back on, with the level at Debug, before they end. A capture collects from its
 * construction to the end of its scope, from any thread and alongside other captures.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace zeph::engine {
namespace {

TEST(Log, CaptureSeesLinesWithTheirLevels) {
    log::Capture capture;
    log::Warn("pool {} missing", "Balls");
    log::Info("plain");
    // Has wants the whole formatted line, HasPart any piece of it. That is why "pool Balls" fails
    // below although the line starts with it.
    EXPECT_TRUE(capture.Has("pool Balls missing"));
    EXPECT_TRUE(capture.HasPart("Balls"));
    EXPECT_FALSE(capture.Has("pool Balls"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Info), 1u);
    capture.Clear();
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(Log, SwitchedOffLogStillReachesCaptures) {
    log::SetEnabled(false);
    log::Capture capture;
    log::Error("quiet");
    log::SetEnabled(true);
    EXPECT_TRUE(capture.Has("quiet"));
}

TEST(Log, MinimumLevelQuietsTheLowerLevelsOnlyAndCapturesSeeAll) {
    struct Case {
        LogLevel minimum;
        bool enabled;
        // One entry per level, in the same order as the levels array in the loop. The last case
        // turns even Error off, since the switch outranks the minimum.
        std::vector<bool> writes;  // Debug, Info, Warning, Error
    };
    const Case cases[] = {
        {LogLevel::Debug, true, {true, true, true, true}},
        {LogLevel::Warning, true, {false, false, true, true}},
        {LogLevel::Error, true, {false, false, false, true}},
        {LogLevel::Error, false, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        log::SetMinimumLevel(c.minimum);
        log::SetEnabled(c.enabled);
        const LogLevel levels[] = {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error};
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(log::Writes(levels[i]), c.writes[i]) << static_cast<int>(c.minimum) << " level " << i;
    }
    // Closes both gates at once, then logs at the lowest level, the line least likely to get
    // through.
    log::SetEnabled(false);
    log::SetMinimumLevel(LogLevel::Error);
    log::Capture capture;
    log::Debug("detail");
    EXPECT_TRUE(capture.Has("detail"));
    log::SetMinimumLevel(LogLevel::Debug);
    log::SetEnabled(true);
    EXPECT_EQ(log::MinimumLevel(), LogLevel::Debug);
}

TEST(Log, NestedCapturesAndWorkerThreadsEachSeeEveryLine) {
    log::SetEnabled(false);  // 400 lines are for the captures, not for the test's output
    log::Capture outer;
    {
        log::Capture inner;
        std::vector<std::thread> workers;
        for (int t = 0; t < 4; ++t)
            workers.emplace_back([t] {
                for (int i = 0; i < 100; ++i) log::Debug("worker {} line {}", t, i);
            });
        // The workers must finish before the count is read: 4 threads with 100 lines each give
        // 400.
        for (auto& w : workers) w.join();
        EXPECT_EQ(inner.Count(LogLevel::Debug), 400u);
    }
    // Logged after the inner capture is gone, to show that its end leaves the outer one
    // collecting.
    log::Info("after");
    EXPECT_EQ(outer.Count(LogLevel::Debug), 400u);
    EXPECT_TRUE(outer.Has("after"));
    log::SetEnabled(true);
}

}  // namespace
}  // namespace zeph::engine
