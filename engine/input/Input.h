#pragma once
// Pointers, the mouse wheel, keys and the accelerometer as the game reads them each frame. Events from the
// device or from an injected script queue up and take effect only at BeginFrame, which the player loop calls
// first in a frame, so a frame sees one steady state and its Down/Up edges. The mouse's left button is
// pointer 0, and pointer 0 is the mouse's button 0 whichever drove it. Main thread only.

#include "engine/input/KeyCode.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zeph::engine {

struct ScreenPoint {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

struct Acceleration {
    float x = 0.0f;
    float y = 0.0f;
    float z = -1.0f;  // a phone lying face up
    friend bool operator==(const Acceleration&, const Acceleration&) = default;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;
    TouchPhase phase = TouchPhase::Canceled;
    ScreenPoint position;       // screen pixels, origin top left
    ScreenPoint deltaPosition;  // since the last frame; zero on the frame it began
};

// A deterministic run of input: each step names the frame it lands on, counted from the first frame
// begun after Input::Play (frame 0). Steps on the same frame apply in the order they were added.
class InputScript {
  public:
    InputScript& Press(int frame, ScreenPoint at, int pointer = 0);
    // Moves to path[k] on frame startFrame + k * framesPerPoint.
    InputScript& MoveAlong(int startFrame, const std::vector<ScreenPoint>& path, int framesPerPoint = 1,
                           int pointer = 0);
    InputScript& Release(int frame, int pointer = 0);
    InputScript& Cancel(int frame, int pointer = 0);
    InputScript& KeyPress(int frame, KeyCode key);
    InputScript& KeyRelease(int frame, KeyCode key);
    // Text typed on that frame (UTF-8), as a keyboard's text entry hands it to the focused field.
    InputScript& Type(int frame, std::string text);

    struct Step {
        enum class Kind { Press, Move, Release, Cancel, KeyPress, KeyRelease, Text };
        int frame;
        Kind kind;
        int pointer;
        ScreenPoint at;
        KeyCode key;
        std::string text;
    };
    [[nodiscard]] const std::vector<Step>& Steps() const { return steps_; }

  private:
    InputScript& Add(Step step);
    std::vector<Step> steps_;
};

class Input {
  public:
    // Called by the player loop first thing each frame.
    static void BeginFrame();
    // Frames begun since start-up or Reset.
    [[nodiscard]] static std::int64_t FrameCount();
    // Forgets pointers, keys, queued events and scripts (tests and scene restarts).
    static void Reset();

    [[nodiscard]] static int TouchCount();
    // Touches are in the order they began; an index out of range logs and reads as a canceled touch.
    [[nodiscard]] static Touch GetTouch(int index);

    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    [[nodiscard]] static ScreenPoint MousePosition();
    // The mouse wheel's turn this frame, in wheel steps (one notch is 1): y away from the user (scrolling
    // up), x to the right; zero on frames without wheel events.
    [[nodiscard]] static ScreenPoint MouseScrollDelta();

    [[nodiscard]] static bool GetKey(KeyCode key);
    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);

    [[nodiscard]] static Acceleration GetAcceleration();
    static void SetAcceleration(Acceleration value);

    // What the device reports, fed by the app from its window system (engine/app/SdlEvents.h): the
    // mouse at screen pixels (button 0 left, 1 right, 2 middle; others only move), fingers at normalized
    // positions scaled by the screen size set here (the runner keeps it current), keys as pressed and
    // released (a held key's repeats are not fed; None is ignored).
    enum class FingerPhase { Down, Move, Up };
    static void FeedMouseMove(ScreenPoint at);
    static void FeedMouseButton(int button, bool down, ScreenPoint at);
    static void FeedFinger(std::int64_t finger, FingerPhase phase, float x, float y);
    static void FeedKey(KeyCode key, bool down);
    // A turn of the mouse wheel in steps, as the user turned it (y away from the user).
    static void FeedScroll(ScreenPoint steps);
    static void SetScreenSize(int width, int height);

    // Injection, for tests and replays: each call queues one event for the next BeginFrame.
    static void InjectPress(int pointer, ScreenPoint at);
    static void InjectMove(int pointer, ScreenPoint to);
    static void InjectRelease(int pointer);
    static void InjectCancel(int pointer);
    // A turn of the mouse wheel by `steps` (as MouseScrollDelta reads them).
    static void InjectScroll(ScreenPoint steps);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    // Text typed on the next frame; the UI's event step hands it to the focused input field. (The
    // desktop runner gives the window system's text entry to the field directly.)
    static void InjectText(std::string_view utf8);
    // The text injected or scripted for this frame, empty on most frames.
    [[nodiscard]] static const std::string& TypedText();
    // Runs a script alongside any already playing.
    static void Play(const InputScript& script);
    [[nodiscard]] static bool ScriptPlaying();
};

}  // namespace zeph::engine
