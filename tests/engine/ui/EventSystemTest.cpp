/*
 * Sends simulated touches through the event system and checks which objects hear which events, and
 * in what order. Recorders on the targets append "name.Event" strings to a log shared by the
 * fixture, so most tests compare that log with an expected sequence; buttons count clicks instead.
 * Press, MoveTo and Release drive a pointer step by step, and Click does a whole tap. The last
 * test skips the pointer and calls Execute directly to check how one event is spread over many
 * handlers.
 */
#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace zeph::engine::testing {
namespace {

class EventSystemTest : public UiTest {
  protected:
    // Recorders hold the address of this vector, so it is cleared between steps and not replaced.
    std::vector<std::string> log;

    // Returns the recorder so that a test can get at its object later, for example to destroy it
    // in mid-press.
    PointerRecorder* Target(const std::string& name, Transform* parent, float x, float y, float w, float h) {
        Image* img = MakeImage(name, parent, x, y, w, h);
        auto* rec = img->gameObject()->AddComponent<PointerRecorder>();
        rec->log = &log;
        return rec;
    }
};

TEST_F(EventSystemTest, ClickOverTwoCanvasesReachesTheHigherSortingOrder) {
    // The top canvas is made first, so creation order alone would pick the wrong one.
    Canvas* top = MakeCanvas("Top", 5);
    Canvas* bottom = MakeCanvas("Bottom", 1);
    Target("upper", top->transform(), 100, 100, 300, 300);
    Target("lower", bottom->transform(), 100, 100, 300, 300);
    Click({200, 200});
    EXPECT_EQ(log, (std::vector<std::string>{"upper.Enter", "upper.Down", "upper.Up", "upper.Click",
                                             "upper.Exit"}));

    log.clear();
    // Going from 5 to 0 puts this canvas below the other one's 1. The same tap then lands on the
    // other target, so the order in force at the time of the event counts.
    top->sortingOrder = 0;
    Click({200, 200});
    EXPECT_EQ(log, (std::vector<std::string>{"lower.Enter", "lower.Down", "lower.Up", "lower.Click",
                                             "lower.Exit"}));
}

TEST_F(EventSystemTest, LaterSiblingIsOnTopAndNonTargetsPassThrough) {
    Canvas* canvas = MakeCanvas("Canvas");
    Target("first", canvas->transform(), 0, 0, 400, 400);
    Target("second", canvas->transform(), 0, 0, 400, 400);
    Image* overlay = MakeImage("decor", canvas->transform(), 0, 0, 400, 400);
    // The decor is the last sibling and lies on top of both targets, but it takes no raycasts, so
    // the tap goes on to the second one.
    overlay->raycastTarget = false;
    Click({50, 50});
    ASSERT_FALSE(log.empty());
    // Entry 0 is the Enter that comes before the press.
    EXPECT_EQ(log[1], "second.Down");
    EXPECT_EQ(std::count(log.begin(), log.end(), "first.Click"), 0);
}

TEST_F(EventSystemTest, CanvasGroupNotBlockingLetsClickThroughToWhatIsBelow) {
    Canvas* canvas = MakeCanvas("Canvas");
    Target("below", canvas->transform(), 0, 0, 500, 500);
    RectTransform* panel = MakeRect("panel", canvas->transform(), 0, 0, 500, 500);
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    Image* buttonImage = MakeImage("button", panel->transform(), 100, 100, 200, 200);
    auto* button = buttonImage->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Click({150, 150});
    EXPECT_EQ(clicks, 1);
    // The button took the whole tap; the target below didn't even get an Enter.
    EXPECT_TRUE(log.empty());

    // The group's setting reaches down to the button inside it, so the button stops counting and
    // the object behind the panel is clicked.
    group->blocksRaycasts = false;
    Click({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "below.Click"), 1);

    // A group that ignores its parents' groups blocks again below a non-blocking one.
    log.clear();
    auto* inner = buttonImage->gameObject()->AddComponent<CanvasGroup>();
    inner->ignoreParentGroups = true;
    Click({150, 150});
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, ReleaseAwayFromThePressedObjectIsNoClick) {
    Canvas* canvas = MakeCanvas("Canvas");
    Target("a", canvas->transform(), 0, 0, 100, 100);
    Target("b", canvas->transform(), 200, 0, 100, 100);
    Press({50, 50});
    MoveTo({250, 50});
    Release();
    // The pressed object still gets its Up although the pointer has moved on, but no Click
    // follows. The second object sees only the pointer passing over it.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Enter", "a.Down", "a.Exit", "b.Enter", "a.Up", "b.Exit"}));
}

struct DragCase {
    const char* name;
    float distance;  // moved from the press, in pixels
    bool clicked;
    bool dragged;
};

TEST_F(EventSystemTest, DragThresholdDecidesBetweenClickAndDrag) {
    const DragCase cases[] = {
        {"still", 0.0f, true, false},
        {"below threshold", 9.0f, true, false},
        {"at threshold", 10.0f, false, true},
        {"far", 60.0f, false, true},
    };
    for (const DragCase& c : cases) {
        // Each row starts from an empty world and log, so the counts of one BeginDrag and one
        // EndDrag belong to that row alone.
        ResetAll();
        log.clear();
        Canvas* canvas = MakeCanvas("Canvas");
        // A button inside a draggable panel: the panel takes the drag, the button the click.
        Image* panel = MakeImage("panel", canvas->transform(), 0, 0, 600, 600);
        auto* drag = panel->gameObject()->AddComponent<DragRecorder>();
        drag->log = &log;
        Image* img = MakeImage("button", panel->transform(), 100, 100, 300, 300);
        int clicks = 0;
        img->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

        Press({200, 200});
        // The move is diagonal: at 10 pixels it goes 6 across and 8 up, so the threshold has to
        // measure length, not one axis. Even the 60 pixel move ends at (236, 248), still on the
        // button, so it is the drag that cancels the click.
        MoveTo({200 + c.distance * 0.6f, 200 + c.distance * 0.8f});
        // Repeating the position adds no movement, and the drag must still begin just once.
        MoveTo({200 + c.distance * 0.6f, 200 + c.distance * 0.8f});
        Release();
        EXPECT_EQ(clicks, c.clicked ? 1 : 0) << c.name;
        const bool began = std::count(log.begin(), log.end(), "panel.BeginDrag") == 1;
        const bool ended = std::count(log.begin(), log.end(), "panel.EndDrag") == 1;
        EXPECT_EQ(began, c.dragged) << c.name;
        EXPECT_EQ(ended, c.dragged) << c.name;
        if (c.dragged) {
            EXPECT_EQ(log.front(), "panel.BeginDrag") << c.name;
            EXPECT_EQ(log.back(), "panel.EndDrag") << c.name;
        }
    }
}

TEST_F(EventSystemTest, DropGoesToTheObjectUnderThePointerAfterADrag) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* source = MakeImage("source", canvas->transform(), 0, 0, 100, 100);
    source->gameObject()->AddComponent<DragRecorder>()->log = &log;
    Image* target = MakeImage("target", canvas->transform(), 500, 0, 100, 100);
    target->gameObject()->AddComponent<DragRecorder>()->log = &log;
    Press({50, 50});
    MoveTo({300, 50});
    MoveTo({550, 50});
    Release();
    // The first move both begins the drag and counts as a Drag, so two moves give two entries. The
    // drop reaches the target before the source hears that its drag has ended.
    EXPECT_EQ(log, (std::vector<std::string>{"source.BeginDrag", "source.Drag", "source.Drag", "target.Drop",
                                             "source.EndDrag"}));
}

TEST_F(EventSystemTest, EventDataCarriesPressAndCurrentObjects) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* a = MakeImage("a", canvas->transform(), 0, 0, 100, 100);
    a->gameObject()->AddComponent<DragRecorder>();
    Image* b = MakeImage("b", canvas->transform(), 300, 0, 100, 100);
    Press({50, 50});
    // One long step passes the threshold, so dragging is set at once and delta is the whole way:
    // 350 - 50 = 300 and 60 - 50 = 10.
    MoveTo({350, 60});
    const PointerEventData* data = EventSystem::PointerData(0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->pointerPressRaycast.gameObject.Get(), a->gameObject());
    EXPECT_EQ(data->pointerCurrentRaycast.gameObject.Get(), b->gameObject());
    EXPECT_EQ(data->pointerDrag.Get(), a->gameObject());
    EXPECT_TRUE(data->dragging);
    EXPECT_EQ(data->pressPosition, (Vec2{50, 50}));
    EXPECT_EQ(data->position, (Vec2{350, 60}));
    EXPECT_EQ(data->delta, (Vec2{300, 10}));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
    Release();
    // The pointer's data goes away with the release, so the pointer fetched above must not be used
    // from here on.
    EXPECT_EQ(EventSystem::PointerData(0), nullptr);
}

TEST_F(EventSystemTest, CanceledTouchAndDestroyedTargetAreSafe) {
    Canvas* canvas = MakeCanvas("Canvas");
    PointerRecorder* rec = Target("t", canvas->transform(), 0, 0, 100, 100);
    Press({50, 50});
    // The cancel is only queued here; the frame step that follows delivers it. The target gets its
    // Up but no Click.
    Input::InjectCancel(0);
    StepFrame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "t.Click"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "t.Up"), 1);

    // A pressed object destroyed before the release: the release reaches nothing and nothing breaks.
    log.clear();
    Press({50, 50});
    DestroyImmediate(rec->gameObject());
    Release();
    EXPECT_EQ(log, (std::vector<std::string>{"t.Enter", "t.Down"}));
}

// More handlers of one kind than the sender keeps on the stack: every one hears the event in component
// order, and one destroyed by an earlier handler is skipped.
class Counter : public ComponentT<Counter>, public IPointerClickHandler {
  public:
    void OnPointerClick(PointerEventData&) override {
        order->push_back(id);
        // Destroys another handler while the event is still being handed out. Clearing the pointer
        // afterwards keeps a second event from destroying it again.
        if (victim != nullptr) DestroyImmediate(victim);
        victim = nullptr;
    }
    int id = 0;
    // Must be set before the first event, as the handler writes through it without a check.
    std::vector<int>* order = nullptr;
    Component* victim = nullptr;
};

TEST_F(EventSystemTest, EveryHandlerOfAnObjectHearsItsEventEvenPastTheInlineCount) {
    GameObject* go = GameObject::Create("many");
    std::vector<int> order;
    std::vector<Counter*> counters;
    // Three more than fit inline, so the dispatch has to go past its stack storage.
    const int n = static_cast<int>(execute_events::kInlineHandlers) + 3;
    for (int i = 0; i < n; ++i) {
        Counter* c = go->AddComponent<Counter>();
        c->id = i;
        c->order = &order;
        counters.push_back(c);
    }
    // Both victims come after their destroyers in component order; an earlier one would already
    // have heard the event.
    counters[1]->victim = counters[n - 1];  // beyond the inline ones
    counters[2]->victim = counters[3];      // among them
    PointerEventData data;
    EXPECT_TRUE(execute_events::Execute<IPointerClickHandler>(
        go, [&](IPointerClickHandler& h) { h.OnPointerClick(data); }));
    std::vector<int> expected;
    for (int i = 0; i < n; ++i) {
        if (i != 3 && i != n - 1) expected.push_back(i);
    }
    EXPECT_EQ(order, expected);
    // With no drag handler on the object, Execute reports that nothing was called.
    EXPECT_FALSE(execute_events::Execute<IDragHandler>(go, [](IDragHandler&) {}));
}

}  // namespace
}  // namespace zeph::engine::testing
