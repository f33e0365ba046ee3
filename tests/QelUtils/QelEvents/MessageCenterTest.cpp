/*
 * Checks that events with and without data live in separate maps, so one key can be known to one
 * and unknown to the other, and that unknown keys are logged. The second test reads values out of
 * event data by position. MessageCenter is shared by the process, so the first test clears it
 * before use.
 */
#include "QelUtils/QelEvents/MessageCenter.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

using engine::log::Capture;

TEST(MessageCenter, TheTwoMapsAreSeparate) {
    auto& center = MessageCenter::Instance();
    center.ClearAll();
    int plain = 0;
    std::string got;
    const auto onPlain = EventListener::Of<>([&] { ++plain; });
    center.On("k", onPlain);
    center.On("d", EventListener::Of<MessageCenter::EventData>(
                       [&](const MessageCenter::EventData& d) { got = d.CorventToString(1); }));
    center.Emit("k");
    MessageCenter::EventData data;
    data.SetData(1, std::string("one"));
    center.Emit("d", data);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(got, "one");

    Capture capture;
    // "d" has a listener only in the map for events with data, so emitting it without data finds
    // nothing and warns.
    center.Emit("d");
    EXPECT_TRUE(capture.Has("[emit]没有这个定义的事件:d"));
    center.Off("never", onPlain);
    EXPECT_TRUE(capture.Has("[off]没有这个定义的事件:never"));
    center.Off("k", onPlain);
    center.Emit("k");  // an emptied list stays: no warning, nobody called
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 2u);
    // Unlike Off, Remove drops the key itself, hence the third warning.
    center.Remove("k");
    center.Emit("k");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 3u);
}

TEST(MessageCenter, EventDataConvertsOrLogs) {
    MessageCenter::EventData d;
    d.SetData(std::string("x"), 5, 2.5f, std::string("12"), true);
    EXPECT_EQ(d.GetObject(7).type(), typeid(std::string));
    EXPECT_EQ(d.CorventToInt(1), 5);
    EXPECT_EQ(d.CorventToFloat(2), 2.5f);
    EXPECT_EQ(d.CorventToInt(3), 12);
    EXPECT_TRUE(d.CorventToBool(4));
    Capture capture;
    // A failed conversion logs a warning and yields 0 instead of throwing.
    EXPECT_EQ(d.CorventToInt(0), 0);
    EXPECT_EQ(d.CorventToInt(2), 0);  // 2.5 is not a whole number
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 2u);
}

}  // namespace
}  // namespace zeph
