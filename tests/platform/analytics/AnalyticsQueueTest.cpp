// The queue file: what survives an interrupted append, and that the front leaves whole and in order.

#include "platform/analytics/AnalyticsQueue.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace zeph::platform {
namespace {

using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

TEST(AnalyticsQueue, ACutLastLineIsDroppedOnOpenSoTheNextLineStaysWhole) {
    const TempFolder temp("zeph-analytics-queue");
    const auto file = temp / "queue.jsonl";
    WriteFile(file, "{\"n\":1}\n{\"n\":2}\n{\"n\":3,\"par");  // a crash in the middle of an append
    engine::log::Capture capture;
    AnalyticsQueue queue(file);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
    ASSERT_TRUE(queue.Append("{\"n\":4}"));
    EXPECT_EQ(ReadFile(file), "{\"n\":1}\n{\"n\":2}\n{\"n\":4}\n");
    EXPECT_EQ(queue.Front(), (std::vector<std::string>{"{\"n\":1}", "{\"n\":2}", "{\"n\":4}"}));
}

TEST(AnalyticsQueue, DroppingTheFrontKeepsTheRestInOrderAcrossAReopen) {
    const TempFolder temp("zeph-analytics-queue");
    const auto file = temp / "sub" / "queue.jsonl";  // the folder is made
    {
        AnalyticsQueue queue(file);
        for (int i = 1; i <= 5; ++i) ASSERT_TRUE(queue.Append("{\"n\":" + std::to_string(i) + "}"));
        EXPECT_EQ(queue.Front(2), (std::vector<std::string>{"{\"n\":1}", "{\"n\":2}"}));
        ASSERT_TRUE(queue.DropFront(2));
        ASSERT_TRUE(queue.Append("{\"n\":6}"));
    }
    AnalyticsQueue reopened(file);
    EXPECT_EQ(reopened.Front(),
              (std::vector<std::string>{"{\"n\":3}", "{\"n\":4}", "{\"n\":5}", "{\"n\":6}"}));
    ASSERT_TRUE(reopened.DropFront(99));  // more than there are empties it
    EXPECT_EQ(reopened.Size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(temp / "sub" / "queue.jsonl.tmp"));

    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);  // device ids are in there
}

TEST(AnalyticsQueue, ALineHoldingALineBreakIsRefusedWhole) {
    const TempFolder temp("zeph-analytics-queue");
    AnalyticsQueue queue(temp / "queue.jsonl");
    engine::log::Capture capture;
    EXPECT_FALSE(queue.Append("{\"a\":1}\n{\"b\":2}"));
    EXPECT_FALSE(queue.Append("{\"a\":1}\r"));
    EXPECT_EQ(queue.Size(), 0u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
}

TEST(AnalyticsQueue, AQueueThatCannotBeWrittenSaysSo) {
    const TempFolder temp("zeph-analytics-queue");
    WriteFile(temp / "file", "x");
    engine::log::Capture capture;
    AnalyticsQueue queue(temp / "file" / "queue.jsonl");  // a folder that is a file
    EXPECT_FALSE(queue.Append("{}"));
    EXPECT_GE(capture.Count(engine::LogLevel::Error), 1u);
}

}  // namespace
}  // namespace zeph::platform
