/*
 * Pins how messages sent by name find registered methods on an object, up through its parents or
 * down its subtree. The components log each call under their id, so the event log shows who was
 * reached and in what order. The fixture builds the tree drawn further down, and the parameterised
 * test reuses it for messages that nobody receives.
 */
#include "CoreTestSupport.h"

namespace zeph::engine::testing {
namespace {

class Listener : public ComponentT<Listener> {
  public:
    std::string id = "l";
    void Ping() { Events().push_back(id + ".Ping"); }
    void ReceiveMessage(const MessageArg& arg) {
        // Null unless the argument holds a string. An empty argument then logs "none" and any
        // other kind "other", so 5 gives "Receive(other)".
        const std::string* code = arg.Get<std::string>();
        Events().push_back(id + ".Receive(" + (code ? *code : std::string(arg.Empty() ? "none" : "other")) +
                           ")");
    }
    // Messages are matched against the names given here, not against the C++ names.
    static void RegisterMethods(MethodTable<Listener>& t) {
        t.Add("Ping", &Listener::Ping).Add("ReceiveMessage", &Listener::ReceiveMessage);
    }
};

// Inherits Ping and ReceiveMessage, and replaces Ping.
class LoudListener : public ComponentT<LoudListener, Listener> {
  public:
    void LoudPing() { Events().push_back(id + ".LoudPing"); }
    // Binds the inherited name "Ping" to another method, so one Ping logs LoudPing alone.
    // ReceiveMessage is not listed again and still arrives through the base.
    static void RegisterMethods(MethodTable<LoudListener>& t) { t.Add("Ping", &LoudListener::LoudPing); }
};

// Registers no methods. Sitting on "mid", it shows that a component without the method is passed
// over.
class Deaf : public ComponentT<Deaf> {};

// top(Listener "top")
//   mid(Listener "mid", Deaf)
//     leaf(LoudListener "leaf")
//     off [inactive](Listener "off")
class Messages : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        top = GameObject::Create("top");
        mid = GameObject::Create("mid", top);
        leaf = GameObject::Create("leaf", mid);
        off = GameObject::Create("off", mid);
        top->AddComponent<Listener>()->id = "top";
        mid->AddComponent<Listener>()->id = "mid";
        mid->AddComponent<Deaf>();
        leaf->AddComponent<LoudListener>()->id = "leaf";
        off->AddComponent<Listener>()->id = "off";
        // Comes last, once the listener is in place, so that inactivity alone keeps messages from
        // it.
        off->SetActive(false);
    }
    GameObject *top, *mid, *leaf, *off;
};

TEST_F(Messages, SendReachesEveryComponentWithTheMethodOnThatObjectOnly) {
    // A second listener on the same object, to show that a send does not stop at the first match.
    mid->AddComponent<Listener>()->id = "mid2";
    mid->SendMessage("Ping");
    EXPECT_EQ(Events(), (std::vector<std::string>{"mid.Ping", "mid2.Ping"}));
}

TEST_F(Messages, UpwardsGoesThroughParentsWithTheArgument) {
    leaf->SendMessageUpwards("ReceiveMessage", std::string("TH"));
    EXPECT_EQ(Events(), (std::vector<std::string>{"leaf.Receive(TH)", "mid.Receive(TH)", "top.Receive(TH)"}));
}

TEST_F(Messages, BroadcastCoversActiveSubtreeAndDerivedOverride) {
    top->BroadcastMessage("Ping");
    EXPECT_EQ(Events(), (std::vector<std::string>{"top.Ping", "mid.Ping", "leaf.LoudPing"}));
}

TEST_F(Messages, ArgumentKindsReachOneArgumentMethods) {
    top->SendMessage("ReceiveMessage");
    top->SendMessage("ReceiveMessage", 5);
    // The literal arrives as a std::string, since the listener logs its text and not "other".
    top->SendMessage("ReceiveMessage", "text");
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"top.Receive(none)", "top.Receive(other)", "top.Receive(text)"}));
}

struct NoReceiverCase {
    const char* name;
    void (*send)(GameObject* target, SendMessageOptions options);
    bool toInactive;
};

class NoReceiver : public Messages, public ::testing::WithParamInterface<NoReceiverCase> {};

TEST_P(NoReceiver, LogsOneLineUnlessNotRequired) {
    // leaf has listeners on itself and above it, so with an unknown name the name is what fails.
    // off does have Ping and fails because it is inactive.
    GameObject* target = GetParam().toInactive ? off : leaf;
    {
        // Each capture has its own scope, so the second count starts from zero. One warning is
        // expected even for the sends that visit several objects.
        log::Capture capture;
        GetParam().send(target, SendMessageOptions::RequireReceiver);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    }
    {
        log::Capture capture;
        GetParam().send(target, SendMessageOptions::DontRequireReceiver);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);
    }
    EXPECT_TRUE(Events().empty());
}

// No component registers "Nobody". The last case sends the known "Ping" to the inactive object
// instead. The braces pass an empty argument so that the options can follow it.
INSTANTIATE_TEST_SUITE_P(
    Core, NoReceiver,
    ::testing::Values(
        NoReceiverCase{"Send", [](GameObject* g, SendMessageOptions o) { g->SendMessage("Nobody", {}, o); },
                       false},
        NoReceiverCase{"Upwards",
                       [](GameObject* g, SendMessageOptions o) { g->SendMessageUpwards("Nobody", {}, o); },
                       false},
        NoReceiverCase{"Broadcast",
                       [](GameObject* g, SendMessageOptions o) { g->BroadcastMessage("Nobody", {}, o); },
                       false},
        NoReceiverCase{"SendToInactive",
                       [](GameObject* g, SendMessageOptions o) { g->SendMessage("Ping", {}, o); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zeph::engine::testing
