/*
 * Checks the global event bus, where listeners subscribe to a string key and a dispatch calls them
 * in order with typed arguments. Listeners write to a shared journal, so a single comparison shows
 * who ran, in which order and with what values. GlobalEvent is static and forwards to a
 * replaceable EventTarget; the fixture installs a new one for each test, which keeps subscriptions
 * from leaking between tests. Misuse such as a mismatched signature is expected to appear as a
 * logged error rather than an exception.
 */
#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"

#include "engine/core/LifeToken.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zeph {
namespace {

using engine::log::Capture;

enum class PropType { Bomb = 0, Laser = 1 };

// A listener that writes its name into a shared journal.
struct Screen {
    std::string name;
    // Not owned; it points to the fixture's journal, which both screens share.
    std::vector<std::string>* journal;
    void OnEvent() { journal->push_back(name); }
    void OnInt(int v) { journal->push_back(name + ":" + std::to_string(v)); }
    void OnProp(PropType p) { journal->push_back(name + ":prop" + std::to_string(static_cast<int>(p))); }
    void OnText(const std::string& s) { journal->push_back(name + ":" + s); }
    // Joins its arguments without separators, the bool and the enumeration as numbers: 1, true,
    // 3.0, "x" and Laser give "113x1".
    void OnFive(int a, bool b, float c, std::string d, PropType e) {
        journal->push_back(name + ":" + std::to_string(a) + std::to_string(b) +
                           std::to_string(static_cast<int>(c)) + d + std::to_string(static_cast<int>(e)));
    }
};

// A component-like listener whose destruction the bus can see.
struct Window : engine::LifeToken {
    // Counted in the object itself, so a test reads it from a window that is still alive.
    int calls = 0;
    void OnEvent() { ++calls; }
};

class Bus : public ::testing::Test {
  protected:
    // A new target means no keys and no signatures from an earlier test.
    void SetUp() override { GlobalEvent::SetTarget(std::make_shared<EventTarget>()); }
    void TearDown() override { GlobalEvent::SetTarget(nullptr); }

    std::vector<std::string> journal;
    Screen a{"A", &journal};
    Screen b{"B", &journal};
};

TEST_F(Bus, CallsInSubscriptionOrderAndDropsEmptiedKeys) {
    GlobalEvent::AddListener("k", &a, &Screen::OnEvent);
    GlobalEvent::AddListener("k", &b, &Screen::OnEvent);
    GlobalEvent::Dispatcher("k");
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B"}));
    GlobalEvent::RemoveListener("k", &a, &Screen::OnEvent);
    journal.clear();
    GlobalEvent::Dispatcher("k");
    EXPECT_EQ(journal, std::vector<std::string>{"B"});
    GlobalEvent::RemoveListener("k", &b, &Screen::OnEvent);
    // A key disappears with its last listener, so no empty entry stays behind.
    EXPECT_FALSE(GlobalEvent::Target().HasKey("k"));
}

// Dispatching to a key without listeners, or removing from one, is normal use and must not log
// anything.
TEST_F(Bus, UnheardKeysAreSilent) {
    Capture capture;
    GlobalEvent::Dispatcher(GameEvents::Data_Score_Dirty);
    GlobalEvent::Dispatcher<int>("nobody", 3);
    GlobalEvent::RemoveListener("nobody", &a, &Screen::OnEvent);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(Bus, OnlyASoleListenerCountsAsAlreadySubscribed) {
    GlobalEvent::AddListener("k", &a, &Screen::OnEvent);
    // Ignored, because the key's only listener is this same one.
    GlobalEvent::AddListener("k", &a, &Screen::OnEvent);
    GlobalEvent::Dispatcher("k");
    EXPECT_EQ(journal, std::vector<std::string>{"A"});

    GlobalEvent::AddListener("k", &b, &Screen::OnEvent);
    // With two listeners on the key the same subscription is accepted again, so A is now called
    // twice per dispatch.
    GlobalEvent::AddListener("k", &a, &Screen::OnEvent);
    journal.clear();
    GlobalEvent::Dispatcher("k");
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "A"}));
    // Removal takes the last occurrence.
    GlobalEvent::RemoveListener("k", &a, &Screen::OnEvent);
    journal.clear();
    GlobalEvent::Dispatcher("k");
    // Had the first A been removed, the order would be B, A.
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B"}));
}

// Two listeners are the same only if both the object and the function match. This is tried with
// methods, a plain function and lambdas.
TEST_F(Bus, IdentityIsTargetAndFunction) {
    Screen a2{"A2", &journal};
    GlobalEvent::AddListener("k", &a, &Screen::OnEvent);
    GlobalEvent::AddListener("k", &a2, &Screen::OnEvent);
    GlobalEvent::RemoveListener("k", &a2, &Screen::OnEvent);  // same method, other object
    GlobalEvent::Dispatcher("k");
    EXPECT_EQ(journal, std::vector<std::string>{"A"});

    // Only a lambda without captures converts to a function pointer, so it has to reach the
    // journal through a static.
    static std::vector<std::string>* freeJournal = &journal;
    void (*freeFn)() = [] { freeJournal->push_back("free"); };
    GlobalEvent::AddListener("f", freeFn);
    GlobalEvent::RemoveListener("f", freeFn);
    EXPECT_FALSE(GlobalEvent::Target().HasKey("f"));

    // Kept in a variable because a lambda can only be removed through the listener it was added
    // with.
    auto lambda = EventListener::Of<>([this] { journal.push_back("lambda"); });
    GlobalEvent::AddListener("l", lambda);
    GlobalEvent::RemoveListener("l", EventListener::Of<>([] {}));  // a new lambda is another listener
    EXPECT_TRUE(GlobalEvent::Target().HasKey("l"));
    GlobalEvent::RemoveListener("l", lambda);
    EXPECT_FALSE(GlobalEvent::Target().HasKey("l"));
}

// The first listener fixes the signature of a key. The later one with other parameters is refused
// with an error, and the first stays subscribed.
TEST_F(Bus, OneSignaturePerKey) {
    GlobalEvent::AddListener("k", &a, &Screen::OnInt);
    Capture capture;
    GlobalEvent::AddListener("k", &b, &Screen::OnEvent);
    EXPECT_TRUE(capture.Has("Linsten: k Error,You Must linsten Same Signed Function"));
    GlobalEvent::Dispatcher<int>("k", 7);
    EXPECT_EQ(journal, std::vector<std::string>{"A:7"});
}

// An enumeration is not treated as its underlying number: neither subscribing an int method nor
// dispatching the int 1 matches, although Laser has the value 1.
TEST_F(Bus, IntAndEnumerationAreDifferentSignatures) {
    GlobalEvent::AddListener(GameEvents::Use_Prop_Evt, &a, &Screen::OnProp);
    Capture capture;
    GlobalEvent::AddListener(GameEvents::Use_Prop_Evt, &b, &Screen::OnInt);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    GlobalEvent::Dispatcher<int>(GameEvents::Use_Prop_Evt, 1);  // wrong argument type: nobody runs
    EXPECT_TRUE(journal.empty());
    // One error from the refused subscription and one from the mismatched dispatch.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
    GlobalEvent::Dispatcher(GameEvents::Use_Prop_Evt, PropType::Laser);
    EXPECT_EQ(journal, std::vector<std::string>{"A:prop1"});
}

TEST_F(Bus, ArgumentsOfEveryKindArrive) {
    GlobalEvent::AddListener("s", &a, &Screen::OnText);
    // The type is spelled out because a literal would otherwise be deduced as a character pointer,
    // which is a different signature from std::string. The same applies to "x" below.
    GlobalEvent::Dispatcher<std::string>("s", "hello");
    GlobalEvent::AddListener("5", &b, &Screen::OnFive);
    GlobalEvent::Dispatcher<int, bool, float, std::string, PropType>("5", 1, true, 3.0f, "x",
                                                                     PropType::Laser);
    bool shown = false;
    GlobalEvent::AddListener(GameEvents::ShowGuidePanel, EventListener::Of<bool>([&](bool v) { shown = v; }));
    GlobalEvent::Dispatcher(GameEvents::ShowGuidePanel, true);
    EXPECT_EQ(journal, (std::vector<std::string>{"A:hello", "B:113x1"}));
    EXPECT_TRUE(shown);
}

// Too few and too many arguments are both rejected before any listener runs, with one error for
// each dispatch.
TEST_F(Bus, DispatchWithTheWrongArgumentCountRunsNobody) {
    GlobalEvent::AddListener("k", &a, &Screen::OnInt);
    Capture capture;
    GlobalEvent::Dispatcher("k");
    GlobalEvent::Dispatcher("k", 1, 2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
}

// The key holds a listener without parameters, so a removal with the int method is logged as an
// error and the existing subscription stays.
TEST_F(Bus, RemovingWithAnotherSignatureChangesNothing) {
    GlobalEvent::AddListener("k", &a, &Screen::OnEvent);
    Capture capture;
    GlobalEvent::RemoveListener("k", &a, &Screen::OnInt);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(GlobalEvent::Target().ListenerCount("k"), 1u);
}

TEST_F(Bus, ADispatchCallsTheListAsItWasWhenItBegan) {
    EventListener self = EventListener::Of<>([] {});
    int selfCalls = 0;
    int lateCalls = 0;
    // The lambda captures self by reference, so when it runs it removes the listener assigned here
    // and not the placeholder from above.
    self = EventListener::Of<>([&] {
        ++selfCalls;
        GlobalEvent::RemoveListener("k", self);
        GlobalEvent::AddListener("k", EventListener::Of<>([&] { ++lateCalls; }));
        GlobalEvent::RemoveListener("k", &b, &Screen::OnEvent);  // removed by an earlier listener...
    });
    GlobalEvent::AddListener("k", self);
    GlobalEvent::AddListener("k", &b, &Screen::OnEvent);
    // The dispatch works on the list [self, b]. Self removes both entries and adds the late
    // listener, yet b is still called and the late one is not.
    GlobalEvent::Dispatcher("k");
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(lateCalls, 0);
    EXPECT_EQ(journal, std::vector<std::string>{"B"});  // ...and still called in this dispatch
    journal.clear();
    // Now only the late listener is subscribed. It was added once, because self ran once, so it is
    // called once.
    GlobalEvent::Dispatcher("k");
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(lateCalls, 1);
    EXPECT_TRUE(journal.empty());
}

// Covers an object that is alone on a key, shares one with another object, shares one with a free
// lambda, and is subscribed twice to the same key.
TEST_F(Bus, RemoveTargetReachesEveryListenerOfTheObject) {
    // Keys with several listeners are cleaned too: a destroyed object must leave nothing behind.
    GlobalEvent::AddListener("solo", &a, &Screen::OnEvent);
    GlobalEvent::AddListener("shared", &a, &Screen::OnEvent);
    GlobalEvent::AddListener("shared", &b, &Screen::OnEvent);
    GlobalEvent::AddListener("both", &a, &Screen::OnInt);
    GlobalEvent::AddListener("both", EventListener::Of<int>([](int) {}));
    GlobalEvent::AddListener("twice", &a, &Screen::OnEvent);
    GlobalEvent::AddListener("twice", &b, &Screen::OnEvent);
    GlobalEvent::AddListener("twice", &a, &Screen::OnEvent);
    // Matches by object alone, so it reaches the int method on "both" as well as the methods
    // without parameters.
    GlobalEvent::RemoveTarget(&a);
    EXPECT_FALSE(GlobalEvent::Target().HasKey("solo"));
    EXPECT_EQ(GlobalEvent::Target().ListenerCount("shared"), 1u);
    EXPECT_EQ(GlobalEvent::Target().ListenerCount("both"), 1u);  // free listeners stay
    // A, B, A becomes B: both subscriptions of the object go, unlike RemoveListener, which takes
    // one at a time.
    EXPECT_EQ(GlobalEvent::Target().ListenerCount("twice"), 1u);
    GlobalEvent::Dispatcher("shared");
    GlobalEvent::Dispatcher("twice");
    // One B from "shared" and one from "twice".
    EXPECT_EQ(journal, (std::vector<std::string>{"B", "B"}));
}

TEST_F(Bus, AListenerWhoseObjectIsGoneIsSkippedWithALogLine) {
    auto window = std::make_unique<Window>();
    Window other;
    // Window derives from LifeToken, which lets the bus notice that the object has been destroyed
    // instead of calling into freed memory.
    GlobalEvent::AddListener("k", window.get(), &Window::OnEvent);
    GlobalEvent::AddListener("k", &other, &Window::OnEvent);
    window.reset();  // forgot to unsubscribe
    Capture capture;
    GlobalEvent::Dispatcher("k");
    // The dead listener comes first in the list, so this shows that skipping it does not end the
    // dispatch.
    EXPECT_EQ(other.calls, 1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(Bus, AFailingListenerStopsTheDispatchAndReachesTheCaller) {
    GlobalEvent::AddListener("k", EventListener::Of<>([] { throw std::runtime_error("listener failed"); }));
    GlobalEvent::AddListener("k", &a, &Screen::OnEvent);
    // The bus does not swallow the exception: it leaves Dispatcher, and listeners after the
    // failing one are not called.
    EXPECT_THROW(GlobalEvent::Dispatcher("k"), std::runtime_error);
    EXPECT_TRUE(journal.empty());
    // A failure does not unsubscribe anyone; both listeners are still there for the next dispatch.
    EXPECT_EQ(GlobalEvent::Target().ListenerCount("k"), 2u);
}

TEST_F(Bus, SetTargetReplacesTheBusAndDisposeStopsIt) {
    GlobalEvent::AddListener("k", &a, &Screen::OnEvent);
    // Subscriptions belong to the target, so the new one starts empty and the listener added above
    // is no longer reached.
    GlobalEvent::SetTarget(std::make_shared<EventTarget>());
    GlobalEvent::Dispatcher("k");
    EXPECT_TRUE(journal.empty());

    // Subscribes again on the new target, so the silence after Dispose cannot be explained by a
    // missing listener.
    GlobalEvent::AddListener("k", &a, &Screen::OnEvent);
    GlobalEvent::Dispose();
    Capture capture;
    GlobalEvent::Dispatcher("k");
    GlobalEvent::AddListener("k", &a, &Screen::OnEvent);
    EXPECT_TRUE(journal.empty());
    // After Dispose, dispatching and subscribing log one error each and do nothing else.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
}

// The two keys hold listeners of different signatures and different objects, and both must be
// gone.
TEST_F(Bus, RemoveAllDropsEveryKey) {
    GlobalEvent::AddListener("k", &a, &Screen::OnEvent);
    GlobalEvent::AddListener("j", &b, &Screen::OnInt);
    GlobalEvent::RemoveAll();
    EXPECT_FALSE(GlobalEvent::Target().HasKey("k"));
    EXPECT_FALSE(GlobalEvent::Target().HasKey("j"));
}

}  // namespace
}  // namespace zeph
