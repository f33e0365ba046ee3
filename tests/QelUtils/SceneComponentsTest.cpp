/*
 * Runs the scene components in the real player loop: a global event listener, pointer and
 * selection delegates, click forwarding, triggers and animator state messages. Most pointer tests
 * inject presses and moves into Input, step frames so that the event system turns them into
 * callbacks, and compare a log of strings, because the order of the callbacks matters as much as
 * their number. Injected input reaches the components only when a frame runs, so the checks come
 * after the Frames call that delivers it.
 */
#include "QelUtils/AutoTrigger.h"
#include "QelUtils/EventForward.h"
#include "QelUtils/EventTriggerListener.h"
#include "QelUtils/FSMMessagePass.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "QelUtils/QelEvents/GlobalEventListener.h"
#include "SceneTestSupport.h"
#include "UiSceneSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/Button.h"

#include <string>
#include <vector>

namespace zeph {
namespace {

using engine::BaseEventData;
using engine::GameObject;
using engine::Input;
using engine::IPointerClickHandler;
using engine::PointerEventData;

// ---- GlobalEventListener

class EventListenerComponent : public testing::SceneTest {
  protected:
    // The event target is global state, so a new one for each test keeps subscriptions from
    // leaking from one case into the next.
    void SetUp() override {
        SceneTest::SetUp();
        GlobalEvent::SetTarget(std::make_shared<EventTarget>());
    }
};

TEST_F(EventListenerComponent, HearsItsKeyOnlyWhileEnabledAndLeavesWhenDestroyed) {
    auto* go = GameObject::Create("listener");
    auto* l = go->AddComponent<GlobalEventListener>();
    int heard = 0;
    l->events.push_back([&heard] { ++heard; });
    // No frame has run yet: the component subscribes as soon as it is added, under the key
    // "DefaultEvent" unless told otherwise.
    GlobalEvent::Dispatcher("DefaultEvent");
    EXPECT_EQ(heard, 1);
    GlobalEvent::Dispatcher("Other");
    l->SetEnabled(false);
    GlobalEvent::Dispatcher("DefaultEvent");
    EXPECT_EQ(heard, 1);
    // Disabling the last listener removes the key as well, not just the callback.
    EXPECT_FALSE(GlobalEvent::Target().HasKey("DefaultEvent"));
    l->SetEnabled(true);
    GlobalEvent::Dispatcher("DefaultEvent");
    EXPECT_EQ(heard, 2);
    engine::Destroy(go);
    // Destruction is carried out by the loop, so a frame has to pass before the subscription is
    // checked.
    Frames();
    EXPECT_FALSE(GlobalEvent::Target().HasKey("DefaultEvent"));
    GlobalEvent::Dispatcher("DefaultEvent");
    EXPECT_EQ(heard, 2);
}

TEST_F(EventListenerComponent, RenamingTheKeyWhileEnabledStillUnsubscribes) {
    auto* l = GameObject::Create("listener")->AddComponent<GlobalEventListener>();
    // The name changes under a live subscription. Unsubscribing has to use the key that was
    // subscribed, since going by the new name would leave "DefaultEvent" behind; the new name
    // counts from the next enable.
    l->EVENT_NAME = "Renamed";
    l->SetEnabled(false);
    EXPECT_FALSE(GlobalEvent::Target().HasKey("DefaultEvent"));
    l->SetEnabled(true);
    EXPECT_EQ(GlobalEvent::Target().ListenerCount("Renamed"), 1u);
    GlobalEvent::Dispatcher("Renamed");  // no actions: nothing happens
}

// ---- pointer events

class ClickTaker : public engine::ComponentT<ClickTaker>, public IPointerClickHandler {
  public:
    void OnPointerClick(PointerEventData&) override { log->push_back("target"); }
    // Belongs to the test and must be set before the first click, because OnPointerClick writes
    // through it.
    std::vector<std::string>* log = nullptr;
};

class Pointer : public testing::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The button covers 5 <= x < 100 of the screen's whole height, off the pointer's starting point;
        // the rest is empty screen. The engine's event system picks it by its image.
        button_ = testing::MakeHitBox("button", testing::MakeCanvas(), 5, 0, 95, engine::UI::ScreenSize().y);
        Frames();
    }
    // Logs each pointer callback of the listener by name. A drag also carries its horizontal delta
    // cut to a whole number, so a move from 30 to 50 reads "drag20".
    void Record(EventTriggerListener& l) {
        l.onDown.Add([this](PointerEventData&) { log_.push_back("down"); });
        l.onUp.Add([this](PointerEventData&) { log_.push_back("up"); });
        l.onClick.Add([this](PointerEventData&) { log_.push_back("click"); });
        l.onEnter.Add([this](PointerEventData&) { log_.push_back("enter"); });
        l.onExit.Add([this](PointerEventData&) { log_.push_back("exit"); });
        l.onBeginDrag.Add([this](PointerEventData&) { log_.push_back("begin"); });
        l.onDrag.Add(
            [this](PointerEventData& e) { log_.push_back("drag" + std::to_string(int(e.delta.x))); });
        l.onEndDrag.Add([this](PointerEventData&) { log_.push_back("end"); });
        l.onDrop.Add([this](PointerEventData&) { log_.push_back("drop"); });
    }
    GameObject* button_ = nullptr;
    std::vector<std::string> log_;
};

// Get adds the component on first use and afterwards finds it again, whether asked through the
// object or its transform. The handlers are called directly here, with no delegate filled in.
TEST_F(Pointer, GetAddsOneListenerAndEmptyDelegatesDoNothing) {
    EventTriggerListener& a = EventTriggerListener::Get(button_);
    EXPECT_EQ(&EventTriggerListener::Get(button_->transform()), &a);
    EXPECT_EQ(button_->GetComponents<EventTriggerListener>().size(), 1u);
    PointerEventData data;
    a.OnPointerClick(data);
    BaseEventData base;
    a.OnSelect(base);
    a.OnUpdateSelected(base);
}

TEST_F(Pointer, SelectionReachesTheSelectDelegate) {
    EventTriggerListener& l = EventTriggerListener::Get(button_);
    int selected = 0;
    int updated = 0;
    l.onSelect.Add([&selected](BaseEventData&) { ++selected; });
    l.onUpdateSelect.Add([&updated](BaseEventData&) { ++updated; });
    // Selecting calls onSelect at once, inside this call, while onUpdateSelect waits for the
    // frames that follow.
    engine::EventSystem::SetSelectedGameObject(button_);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(updated, 0) << "not before the next frame";
    // The event system tells the selection of each frame while it stays selected.
    Frames(3);
    EXPECT_EQ(updated, 3);
    button_->SetActive(false);
    Frames(1);
    EXPECT_EQ(updated, 3) << "an inactive selection hears nothing";
    button_->SetActive(true);
    // The selection is cleared before another frame runs, so the reactivated object gets no
    // further update and the count stays at 3.
    engine::EventSystem::SetSelectedGameObject(nullptr);
    Frames(2);
    EXPECT_EQ(updated, 3);
    EXPECT_EQ(selected, 1);
}

// Pointers exist only while pressed, as touches do: the pointer enters on the press and leaves on the
// release.
TEST_F(Pointer, PressAndReleaseOnTheObjectIsAClickInOrder) {
    EventTriggerListener& l = EventTriggerListener::Get(button_);
    Record(l);
    // Listeners run in the order they were added, which puts "click2" after "click". The returned
    // handle later removes just this one.
    const auto second = l.onClick.Add([this](PointerEventData&) { log_.push_back("click2"); });
    Input::InjectPress(0, {10, 10});
    Frames();
    Input::InjectRelease(0);
    Frames();
    EXPECT_EQ(log_, (std::vector<std::string>{"enter", "down", "up", "click", "click2", "exit"}));
    l.onClick.Remove(second);
    log_.clear();
    // Released off the object: no click.
    Input::InjectPress(0, {10, 10});
    Frames();
    // The button ends at x = 100, so 105 is off it. The object that took the press still gets
    // "up", but a click needs the release to be over it too.
    Input::InjectMove(0, {105, 10});
    Input::InjectRelease(0);
    Frames();
    EXPECT_EQ(log_, (std::vector<std::string>{"enter", "down", "up", "exit"}));
}

// The object that took the press is also the dragged one, so releasing over it still clicks it.
TEST_F(Pointer, ADragPastTheThresholdBeginsDragsAndEnds) {
    Record(EventTriggerListener::Get(button_));
    engine::InputScript script;
    // The move from 10 to 14 is too short to start a drag; the one to 30 starts it. Each delta
    // covers its own move, so the log has 16 (14 to 30) and 20 (30 to 50), and the first 4 are not
    // added in. The release counts as a click, and no "drop" follows.
    script.Press(0, {10, 10}).MoveAlong(1, {{14, 10}, {30, 10}, {50, 10}}).Release(4);
    Input::Play(script);
    Frames(6);
    EXPECT_EQ(log_, (std::vector<std::string>{"enter", "down", "begin", "drag16", "drag20", "up", "click",
                                              "end", "exit"}));
}

// A button inside the dragged object: the drag takes the press from the button, so there is no click,
// and the release drops on the object.
TEST_F(Pointer, ADragCancelsTheClickOfAButtonInsideTheDraggedObject) {
    Record(EventTriggerListener::Get(button_));
    auto* face = GameObject::Create("face", button_->transform());
    auto* rt = engine::EnsureRectTransform(face);
    // Anchors from 0 to 1 with no offsets stretch the face over the whole button, so the pointer
    // hits the face first.
    rt->Set({0, 0}, {1, 1}, {0, 0}, {0, 0});
    face->AddComponent<engine::Image>();
    int clicks = 0;
    face->AddComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });
    engine::InputScript script;
    script.Press(0, {10, 10}).MoveAlong(1, {{14, 10}, {30, 10}, {50, 10}}).Release(4);
    Input::Play(script);
    Frames(6);
    EXPECT_EQ(clicks, 0);
    // "down" and "up" are absent because the inner button took the press. Enter, exit and the drag
    // still reach the outer object, as the inner one does not handle them.
    EXPECT_EQ(log_, (std::vector<std::string>{"enter", "begin", "drag16", "drag20", "drop", "end", "exit"}));

    // Without a drag the button takes the click.
    log_.clear();
    Input::InjectPress(0, {10, 10});
    Frames();
    Input::InjectRelease(0);
    Frames();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log_, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(Pointer, AClickOnAForwardReachesItsTarget) {
    std::vector<std::string> order;
    auto* forward = button_->AddComponent<EventForward>();
    // The target has no graphic and lies under no pointer, so the click can reach it only through
    // the forward.
    forward->target = GameObject::Create("target");
    forward->target->AddComponent<ClickTaker>()->log = &order;
    forward->SuccessAction = [&order] { order.push_back("success"); };
    Input::InjectPress(0, {10, 10});
    Frames();
    Input::InjectRelease(0);
    Frames();
    EXPECT_EQ(order, (std::vector<std::string>{"target", "success"}));
}

// Calls the handler directly, without input or frames, to pin down the order. The two callbacks
// depend on the target: with none, or with one that has no click handler, neither of them runs.
TEST_F(Pointer, ForwardRunsTheTargetThenSuccessThenAreaClick) {
    std::vector<std::string> order;
    auto* forward = GameObject::Create("area")->AddComponent<EventForward>();
    forward->SuccessAction = [&order] { order.push_back("success"); };
    forward->OnAreaClick.push_back([&order] { order.push_back("area"); });
    PointerEventData click;

    forward->OnPointerClick(click);  // no target: ignored
    auto* target = GameObject::Create("target");
    forward->target = target;
    forward->OnPointerClick(click);  // a target without a click handler
    EXPECT_TRUE(order.empty());

    target->AddComponent<ClickTaker>()->log = &order;
    forward->OnPointerClick(click);
    EXPECT_EQ(order, (std::vector<std::string>{"target", "success", "area"}));

    // Two forwards aimed at each other end after one pass.
    order.clear();
    // The target now handles clicks twice, through ClickTaker and through the forward pointing
    // back. Unless the first forward refuses to be entered again, the click would go round without
    // end. The new forward has no callbacks, so the log is the same as before.
    auto* back = target->AddComponent<EventForward>();
    back->target = forward->gameObject();
    forward->OnPointerClick(click);
    EXPECT_EQ(order, (std::vector<std::string>{"target", "success", "area"}));
}

// ---- AutoTrigger, messages

class Owner : public engine::ComponentT<Owner> {
  public:
    // Makes the methods callable by message name. The names must match what the state behaviour
    // sends: the state name with its first letter in upper case between "On" and the phase, so
    // "idle" gives "OnIdleEnter".
    static void RegisterMethods(engine::MethodTable<Owner>& t) {
        t.Add("OnIdleEnter", &Owner::Enter).Add("OnIdleUpdate", &Owner::Stay).Add("OnIdleExit", &Owner::Exit);
    }
    void Enter() { heard.push_back("enter"); }
    void Stay() { heard.push_back("update"); }
    void Exit() { heard.push_back("exit"); }
    std::vector<std::string> heard;
};

using SceneFlags = testing::SceneTest;

TEST_F(SceneFlags, FirstFrameTriggersClearAtItsEndLaterOnesStay) {
    auto* go = GameObject::Create("owner");
    // The trigger needs an active component on its object; the bare object further down has none
    // and gets a log line instead.
    go->AddComponent<Owner>();
    AutoTrigger trigger(go);
    trigger.SetTrigger("a");
    // Setting a trigger twice keeps one entry, and names are compared with case, so "A" is not
    // set.
    trigger.SetTrigger("a");
    EXPECT_EQ(trigger.Flags().size(), 1u);
    EXPECT_TRUE(trigger.GetTrigger("a"));
    EXPECT_FALSE(trigger.GetTrigger("A"));
    Frames();
    EXPECT_FALSE(trigger.GetTrigger("a"));
    // The first frame is over by now, so this trigger is not cleared and outlasts the three
    // frames.
    trigger.SetTrigger("b");
    Frames(3);
    EXPECT_TRUE(trigger.GetTrigger("b"));

    engine::log::Capture capture;
    AutoTrigger orphan(GameObject::Create("bare"));
    EXPECT_TRUE(capture.HasPart("AutoTrigger: no active component"));
}

// The behaviour on a state of a real animator: entering, staying in and leaving that state send the
// flagged messages to the parent of the animator's object.
TEST_F(SceneFlags, StateMessagesGoToTheParentByFlag) {
    // The controller holds this same object, so the flags and the name changed further down act on
    // animators that are already running.
    auto pass = std::make_shared<FSMMessagePass>();
    pass->StateName = "idle";
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states = {{.name = "Idle", .length = 1, .loop = true, .behaviours = {pass}},
                          {.name = "Run", .length = 1}};
    auto* parent = GameObject::Create("parent");
    auto* owner = parent->AddComponent<Owner>();
    auto* animator = GameObject::Create("animated", parent)->AddComponent<engine::Animator>(controller);
    // Three frames in Idle and then a change to Run would give updates and an exit as well, if
    // those flags were on by default.
    Frames(3);
    animator->Play("Run");
    Frames(1);
    EXPECT_EQ(owner->heard, (std::vector<std::string>{"enter"})) << "enter only by default";

    owner->heard.clear();
    pass->update = true;
    pass->exit = true;
    animator->Play("Idle");
    Frames(2);
    animator->Play("Run");
    Frames(2);
    EXPECT_EQ(owner->heard, (std::vector<std::string>{"enter", "update", "update", "exit"}));

    // An animator without a parent and an empty state name tell nobody.
    owner->heard.clear();
    auto* orphan = GameObject::Create("orphan")->AddComponent<engine::Animator>(controller);
    // This animator enters Idle while the name is still set, so the silence is due to the missing
    // parent. The name is cleared afterwards to test the other reason on the animator that has
    // one.
    Frames(1);
    orphan->Play("Run");
    pass->StateName.clear();
    animator->Play("Idle");
    Frames(1);
    animator->Play("Run");
    EXPECT_TRUE(owner->heard.empty());
}

}  // namespace
}  // namespace zeph
