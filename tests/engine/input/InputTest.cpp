/*
 * Feeds Input from played scripts, Inject calls and SDL events, then compares what a game would
 * read with expected values frame by frame. Whatever the source, a press, key or scroll shows only
 * after the next Input::BeginFrame, so the tests alternate feeding, beginning a frame and reading.
 * Snapshot turns the touches and mouse of one frame into a string, and RunFrames collects these so
 * a whole gesture is compared as a list. Input is static state shared by the tests, so the fixture
 * resets it on both sides of each one.
 */
#include "engine/input/Input.h"

#include "engine/app/SdlEvents.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace zeph::engine {
namespace {

const char* PhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    // Reached only by a value outside the enum. With no default case above, a compiler can warn
    // when a phase is added but not named here.
    return "?";
}

// One line per frame: every touch, then mouse button 0 as held/down/up flags and the mouse position.
std::string Snapshot() {
    std::string line;
    // Touches are written in the order Input lists them, so a trace checks that order as well as
    // the contents.
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        line += fmt::format("#{} {} ({},{}) d({},{}); ", t.fingerId, PhaseName(t.phase), t.position.x,
                            t.position.y, t.deltaPosition.x, t.deltaPosition.y);
    }
    const ScreenPoint m = Input::MousePosition();
    // The three flags are read independently: a press frame gives "HD-", a held frame "H--" and a
    // release frame "--U", since the button no longer counts as held in the frame that reports it
    // going up.
    line += fmt::format("m{}{}{} ({},{})", Input::GetMouseButton(0) ? "H" : "-",
                        Input::GetMouseButtonDown(0) ? "D" : "-", Input::GetMouseButtonUp(0) ? "U" : "-", m.x,
                        m.y);
    return line;
}

std::vector<std::string> RunFrames(int frames) {
    std::vector<std::string> trace;
    for (int i = 0; i < frames; ++i) {
        // The frame begins before the reading, so after Play the first entry of the trace is the
        // script's frame 0.
        Input::BeginFrame();
        trace.push_back(Snapshot());
    }
    return trace;
}

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Input::Reset();
        // SDL fingers report fractions of the screen, which are multiplied by this size: (0.5,
        // 0.25) becomes (500, 500). Unequal sides expose a mix-up of width and height.
        Input::SetScreenSize(1000, 2000);
    }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, ScriptedDragIsFrameExactAndRepeatable) {
    InputScript drag;
    // The first argument of each call is a frame number. MoveAlong takes one point per frame from
    // frame 2, so its three points fill frames 2 to 4 and the release follows on 5.
    drag.Press(1, {10, 20}).MoveAlong(2, {{15, 20}, {15, 20}, {30, 5}}).Release(5);
    // The repeated point (15,20) gives a Stationary frame. Deltas run from the previous frame:
    // from (15,20) to (30,5) is (15,-15). The mouse keeps its last position once the touch has
    // gone.
    const std::vector<std::string> expected = {
        "m--- (0,0)",
        "#0 Began (10,20) d(0,0); mHD- (10,20)",
        "#0 Moved (15,20) d(5,0); mH-- (15,20)",
        "#0 Stationary (15,20) d(0,0); mH-- (15,20)",
        "#0 Moved (30,5) d(15,-15); mH-- (30,5)",
        "#0 Ended (30,5) d(0,0); m--U (30,5)",
        "m--- (30,5)",
    };
    Input::Play(drag);
    // A script counts as playing from the Play call itself, before any frame has begun.
    EXPECT_TRUE(Input::ScriptPlaying());
    EXPECT_EQ(RunFrames(7), expected);
    EXPECT_FALSE(Input::ScriptPlaying());

    // Frames count from the Play call, so the same script later in a run gives the same frames.
    RunFrames(3);
    Input::Play(drag);
    std::vector<std::string> again = RunFrames(7);
    again.front() = expected.front();  // the mouse position is left where the first drag ended
    EXPECT_EQ(again, expected);
}

TEST_F(InputTest, PressAndReleaseInOneFrameAreSeenOnConsecutiveFrames) {
    InputScript tap;
    // Press and release share frame 0, but the release is held back until frame 1. Applied
    // together, they would leave a game that polls once per frame with no frame in which the tap
    // was held.
    tap.Press(0, {1, 2}).Release(0).KeyPress(0, KeyCode::Space).KeyRelease(0, KeyCode::Space);
    Input::Play(tap);

    Input::BeginFrame();
    EXPECT_EQ(Snapshot(), "#0 Began (1,2) d(0,0); mHD- (1,2)");
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));

    Input::BeginFrame();
    EXPECT_EQ(Snapshot(), "#0 Ended (1,2) d(0,0); m--U (1,2)");
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));

    // The Ended touch and the key's up flag last one frame, so the third frame is empty.
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, EventsWaitForTheNextFrame) {
    Input::InjectKeyDown(KeyCode::Escape);
    Input::InjectPress(0, {5, 5});
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::TouchCount(), 0);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::TouchCount(), 1);
    // No new event arrives before this frame: the key stays held, but its down flag has expired.
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputTest, SeveralPointersKeepTheirIdsAndOrder) {
    InputScript two;
    // The last argument is the pointer id. Pointer 1 joins on frame 1, pointer 0 leaves on 2, and
    // pointer 1 is canceled on 3.
    two.Press(0, {1, 1}, 0).Press(1, {2, 2}, 1).Release(2, 0).Cancel(3, 1);
    Input::Play(two);
    // The mouse follows pointer 0 alone, so pointer 1 sets no flag and does not move it from
    // (1,1). In the fourth line pointer 1 has become the first touch in the list yet keeps its id,
    // so an index must not be used as an identity.
    const std::vector<std::string> expected = {
        "#0 Began (1,1) d(0,0); mHD- (1,1)",
        "#0 Stationary (1,1) d(0,0); #1 Began (2,2) d(0,0); mH-- (1,1)",
        "#0 Ended (1,1) d(0,0); #1 Stationary (2,2) d(0,0); m--U (1,1)",
        "#1 Canceled (2,2) d(0,0); m--- (1,1)",
        "m--- (1,1)",
    };
    EXPECT_EQ(RunFrames(5), expected);
}

SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// The coordinates are fractions from 0 to 1, as SDL reports fingers, unlike the pixel values of
// the mouse helpers.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

TEST_F(InputTest, SdlMouseDrivesPointerZero) {
    std::vector<std::string> trace;
    // All the events given go in before a single BeginFrame, so a call adds one trace entry
    // however many events it forwards.
    auto frame = [&](std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) ForwardSdlEvent(e);
        Input::BeginFrame();
        trace.push_back(Snapshot());
    };
    frame({MouseMotion(3, 4)});
    frame({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 6)});
    // Two motions in one frame merge: the touch goes from (5,6) to (9,6) with delta (4,0), and the
    // stop at x = 7 is never seen.
    frame({MouseMotion(7, 6), MouseMotion(9, 6)});
    // The button comes up at a new place, so the Ended touch carries the final move, (9,8) less
    // (9,6), or (0,2).
    frame({MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 9, 8)});
    frame({MouseMotion(1, 1)});
    const std::vector<std::string> expected = {
        "m--- (3,4)",
        "#0 Began (5,6) d(0,0); mHD- (5,6)",
        "#0 Moved (9,6) d(4,0); mH-- (9,6)",
        "#0 Ended (9,8) d(0,2); m--U (9,8)",
        "m--- (1,1)",
    };
    EXPECT_EQ(trace, expected);
}

TEST_F(InputTest, SdlRightButtonIsNoTouch) {
    ForwardSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 6));
    Input::BeginFrame();
    // SDL's right button is read as index 1 here; index 0 is left for the left button and pointer
    // 0.
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::TouchCount(), 0);
    ForwardSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 5, 6));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(InputTest, SdlFingersAreScaledAndTakeTheLowestFreeIds) {
    // The mouse copies SDL makes of touches must not add a second pointer.
    ForwardSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID));
    ForwardSdlEvent(MouseMotion(1, 1, SDL_TOUCH_MOUSEID));
    // SDL's finger ids can be any number; they are swapped for the lowest free pointer ids, so 901
    // becomes 0 and 77 becomes 1.
    ForwardSdlEvent(Finger(SDL_FINGERDOWN, 901, 0.5f, 0.25f));
    ForwardSdlEvent(Finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f));
    Input::BeginFrame();
    EXPECT_EQ(Snapshot(), "#0 Began (500,500) d(0,0); #1 Began (100,200) d(0,0); mHD- (500,500)");

    ForwardSdlEvent(Finger(SDL_FINGERUP, 901, 0.5f, 0.25f));
    ForwardSdlEvent(Finger(SDL_FINGERMOTION, 77, 0.2f, 0.1f));
    Input::BeginFrame();
    EXPECT_EQ(Snapshot(), "#0 Ended (500,500) d(0,0); #1 Moved (200,200) d(100,0); m--U (500,500)");

    // Finger 901 has ended, so id 0 is free for this one. It is listed after #1 because it was
    // pressed later, and the mouse follows it because it looks for id 0, not for the first entry.
    ForwardSdlEvent(Finger(SDL_FINGERDOWN, 5, 1.0f, 1.0f));
    Input::BeginFrame();
    EXPECT_EQ(Snapshot(), "#1 Stationary (200,200) d(0,0); #0 Began (1000,2000) d(0,0); mHD- (1000,2000)");
}

TEST_F(InputTest, SdlKeysMapAndRepeatsAreNoNewPress) {
    ForwardSdlEvent(Key(SDL_KEYDOWN, SDLK_AC_BACK));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // A repeat of a held key must leave it held without raising the down flag again, or holding
    // Back would act as many presses.
    ForwardSdlEvent(Key(SDL_KEYDOWN, SDLK_AC_BACK, 1));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    ForwardSdlEvent(Key(SDL_KEYUP, SDLK_AC_BACK));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

SDL_Event Wheel(float x, float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // The whole-number fields drop fractions, so 0.5 becomes 0 here. Only the precise fields keep
    // it, which is how the fractional case shows that those are the ones read.
    e.wheel.x = static_cast<Sint32>(x);
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.preciseX = x;
    e.wheel.preciseY = y;
    e.wheel.direction = direction;
    e.wheel.which = which;
    return e;
}

// A frame reads the sum of the wheel's turns since the last one, then nothing until it turns again.
TEST_F(InputTest, WheelTurnsAddUpPerFrameFromSdlAndInjection) {
    struct Case {
        const char* name;
        std::function<void()> feed;
        ScreenPoint expected;
    };
    const Case cases[] = {
        {"one notch up", [] { ForwardSdlEvent(Wheel(0, 1)); }, {0, 1}},
        {"two events in a frame add up",
         [] {
             // These two sum to (0 + 0.5, -1 - 0.25), which is (0.5, -1.25).
             ForwardSdlEvent(Wheel(0, -1));
             ForwardSdlEvent(Wheel(0.5f, -0.25f));
         },
         {0.5f, -1.25f}},
        {"a flipped wheel reads as the user turned it",
         [] { ForwardSdlEvent(Wheel(0, 2, SDL_MOUSEWHEEL_FLIPPED)); },
         {0, -2}},
        {"a touch's copy is not a wheel", [] { ForwardSdlEvent(Wheel(0, 3, 0, SDL_TOUCH_MOUSEID)); }, {0, 0}},
        {"injected",
         [] {
             Input::InjectScroll({0, -0.5f});
         },
         {0, -0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.feed();
        EXPECT_EQ(Input::MouseScrollDelta(), ScreenPoint{}) << "not before the frame begins";
        Input::BeginFrame();
        EXPECT_EQ(Input::MouseScrollDelta(), c.expected);
        // A second frame without events must read zero, which also leaves nothing over for the
        // next case.
        Input::BeginFrame();
        EXPECT_EQ(Input::MouseScrollDelta(), ScreenPoint{});
    }
    log::Capture capture;
    // One NaN added to the sum would turn the whole frame's scroll into NaN, so it is dropped with
    // a warning. NaN equals nothing, itself included, so the zero check below would catch it.
    Input::InjectScroll({0, std::nanf("")});
    Input::BeginFrame();
    EXPECT_EQ(Input::MouseScrollDelta(), ScreenPoint{});
    EXPECT_TRUE(capture.HasPart("is not a number"));
}

TEST(KeyCodeTest, SdlKeysMapToTheGameKeys) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
        // The enum's numeric values are pinned as literals, so renumbering KeyCode fails here even
        // when the SDL mapping still agrees with it.
        int number;
    };
    // Letters and digits have their ASCII codes, with letters in lower case, and F1 to F15 run
    // without a gap from 282 to 296. Escape has two SDL sources, and keys without a counterpart
    // give None.
    const Case cases[] = {
        {SDLK_a, KeyCode::A, 97},
        {SDLK_m, KeyCode::M, 109},
        {SDLK_z, KeyCode::Z, 122},
        {SDLK_0, KeyCode::Alpha0, 48},
        {SDLK_9, KeyCode::Alpha9, 57},
        {SDLK_F1, KeyCode::F1, 282},
        {SDLK_F12, KeyCode::F12, 293},
        {SDLK_ESCAPE, KeyCode::Escape, 27},
        {SDLK_AC_BACK, KeyCode::Escape, 27},
        {SDLK_RETURN, KeyCode::Return, 13},
        {SDLK_BACKSPACE, KeyCode::Backspace, 8},
        {SDLK_SPACE, KeyCode::Space, 32},
        {SDLK_UP, KeyCode::UpArrow, 273},
        {SDLK_DOWN, KeyCode::DownArrow, 274},
        {SDLK_RIGHT, KeyCode::RightArrow, 275},
        {SDLK_LEFT, KeyCode::LeftArrow, 276},
        {SDLK_F13, KeyCode::F13, 294},
        {SDLK_F15, KeyCode::F15, 296},
        {SDLK_F16, KeyCode::None, 0},
        {SDLK_LSHIFT, KeyCode::None, 0},
        {SDLK_KP_0, KeyCode::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sdl));
        EXPECT_EQ(KeyFromSdl(c.sdl), c.key);
        EXPECT_EQ(static_cast<int>(c.key), c.number);
    }
}

TEST_F(InputTest, MisuseLogsAndReadsEmpty) {
    // Eight calls below are misuse and log one warning each: three reads out of range, the None
    // key, a release and a move of pointer 4, which is not down, a negative id, and a second press
    // of pointer 1.
    log::Capture capture;
    const Touch none = Input::GetTouch(0);
    EXPECT_EQ(none.fingerId, -1);
    EXPECT_EQ(none.phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::GetMouseButton(3));
    EXPECT_FALSE(Input::GetMouseButtonDown(-1));
    Input::InjectKeyDown(KeyCode::None);
    Input::InjectRelease(4);
    Input::InjectMove(4, {1, 1});
    Input::InjectPress(-2, {1, 1});
    Input::InjectPress(1, {1, 1});
    Input::BeginFrame();
    Input::InjectPress(1, {2, 2});  // already held
    Input::BeginFrame();
    EXPECT_EQ(capture.Count(LogLevel::Warning), 8u);
    // The reads at index 0 come after the warning count, and this assertion stops the test first
    // if no touch is there. The refused second press must not have moved the touch from (1,1).
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, (ScreenPoint{1, 1}));
}

TEST_F(InputTest, AccelerationIsSettable) {
    EXPECT_EQ(Input::GetAcceleration(), (Acceleration{0, 0, -1}));
    Input::SetAcceleration({0.5f, -0.25f, -0.8f});
    EXPECT_EQ(Input::GetAcceleration(), (Acceleration{0.5f, -0.25f, -0.8f}));
    // Reset restores the default (0,0,-1), so a value set in one test cannot reach the next.
    Input::Reset();
    EXPECT_EQ(Input::GetAcceleration(), (Acceleration{0, 0, -1}));
}

}  // namespace
}  // namespace zeph::engine
