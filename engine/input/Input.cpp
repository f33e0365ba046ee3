/*
 * Turns device, injected and scripted input into a snapshot that stays fixed for one frame.
 * Feeding calls append events to one queue and scripts wait in a schedule keyed by frame number;
 * BeginFrame, run by the player loop's input phase, clears last frame's edges, moves due script
 * steps into the queue and applies it. The reading calls only look at the resulting state, so
 * events queued during a frame show up in the next one. An event that would hide an earlier press
 * or release goes back to the queue, and later events on the same target wait behind it. All of
 * this shares the single InputState, which Reset rebuilds.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <deque>
#include <map>

namespace zeph::engine {
namespace {

// Where a queued event came from. The device's stream can be out of step with our state (a release lost while
// the window was unfocused), which is not misuse; only injected events log when they make no sense.
enum class Source { Inject, Mouse, Finger, Keyboard };

// One queued input. Callers fill it by position, so the order of the fields matters, and trailing
// fields left out keep their defaults; an event without a source therefore counts as injected.
struct Event {
    enum class Kind {
        Press,
        Move,
        Release,
        Cancel,
        KeyDown,
        KeyUp,
        ButtonDown,
        ButtonUp,
        MouseMove,
        FingerDown,
        FingerMove,
        FingerUp,
        Scroll,  // `at` holds the wheel's steps: x to the right, y away from the user
        Text,    // `text` typed
    };
    Kind kind;
    int id = 0;  // pointer, or mouse button
    std::int64_t finger = 0;
    ScreenPoint at;
    KeyCode key = KeyCode::None;
    Source source = Source::Inject;
    std::string text;
};

// A touch or the left mouse button. It stays listed for the whole frame in which it ends, so
// readers can see the Ended or Canceled phase, and BeginFrame drops it in the next.
struct Pointer {
    int id;
    TouchPhase phase;
    ScreenPoint position;
    ScreenPoint frameStart;  // position when this frame began, for the delta
    // Lets mouse motion drag pointer 0 only when the mouse pressed it.
    Source source;
};

// Key codes index the bitsets directly; ValidKey refuses injected codes of 512 and up, and KeyBit
// reads them as not pressed.
constexpr std::size_t kKeySlots = 512;
constexpr int kMouseButtons = 3;

struct InputState {
    std::int64_t frame = 0;
    std::vector<Pointer> pointers;  // in the order they began
    std::deque<Event> queue;
    std::multimap<std::int64_t, Event> scheduled;  // equal frames keep the order they were added
    // Held bits last until the key goes up; down and up bits mark edges and last one frame.
    std::bitset<kKeySlots> keyHeld, keyDown, keyUp;
    std::bitset<kMouseButtons> buttonHeld, buttonDown, buttonUp;  // slot 0 unused: it is pointer 0
    // Device finger to pointer id. An entry lives until the finger's release has really been
    // applied, not just queued.
    std::map<std::int64_t, int> fingers;
    ScreenPoint mouse;
    ScreenPoint scroll;  // wheel steps of this frame
    std::string typed;   // text of this frame (cleared, not freed, each frame)
    Acceleration acceleration;
    // Scales finger positions into pixels; these defaults hold until SetScreenSize is called.
    int screenWidth = 1080;
    int screenHeight = 2400;
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
InputState& State() {
    static InputState state;
    return state;
}

// Also finds pointers that ended this frame. The result points into the vector, so adding or
// removing a pointer invalidates it.
Pointer* FindPointer(int id) {
    auto& ps = State().pointers;
    auto it = std::find_if(ps.begin(), ps.end(), [id](const Pointer& p) { return p.id == id; });
    return it == ps.end() ? nullptr : &*it;
}

bool Gone(const Pointer& p) {
    return p.phase == TouchPhase::Ended || p.phase == TouchPhase::Canceled;
}

void Complain(const Event& e, std::string_view what) {
    if (e.source == Source::Inject) log::Warn("Input: {} pointer {}; ignored", what, e.id);
}

std::size_t KeySlot(KeyCode key) {
    return static_cast<std::size_t>(key);
}

// Each Apply* returns false when the event must wait for the next frame: a press and its release in one
// frame would otherwise leave no frame where the press is seen.
bool ApplyPress(const Event& e) {
    InputState& s = State();
    if (Pointer* p = FindPointer(e.id)) {
        // The id ended in this very frame. Waiting lets the end be seen; by the next frame
        // BeginFrame has removed the old entry and the press gets a new one.
        if (Gone(*p)) return false;
        Complain(e, "press on held");
        return true;
    }
    s.pointers.push_back({e.id, TouchPhase::Began, e.at, e.at, e.source});
    // Pointer 0 doubles as the mouse, so a finger or an injected press with that id moves the
    // mouse position too.
    if (e.id == 0) s.mouse = e.at;
    return true;
}

bool ApplyMove(const Event& e) {
    InputState& s = State();
    Pointer* p = FindPointer(e.id);
    if (p == nullptr || Gone(*p)) {
        Complain(e, "move of released");
        return true;
    }
    p->position = e.at;
    // Began is kept for the whole frame even if the pointer moves, or the press would be missed.
    // Otherwise the test is against the frame's start, not the last move: going from x 100 to 140
    // and back to 100 in one frame reads as Stationary.
    if (p->phase != TouchPhase::Began)
        p->phase = p->position == p->frameStart ? TouchPhase::Stationary : TouchPhase::Moved;
    if (e.id == 0) s.mouse = e.at;
    return true;
}

// The event's position is not read, so a pointer ends where its last move left it.
bool ApplyEnd(const Event& e, TouchPhase phase) {
    Pointer* p = FindPointer(e.id);
    if (p == nullptr || Gone(*p)) {
        Complain(e, "release of released");
        return true;
    }
    if (p->phase == TouchPhase::Began) return false;
    p->phase = phase;
    return true;
}

// A repeated down while already held, such as a keyboard's auto-repeat, is consumed without a
// second down edge. A down that follows an up in the same frame waits, so both edges are seen.
template <std::size_t N>
bool ApplyDown(std::bitset<N>& held, std::bitset<N>& down, std::bitset<N>& up, std::size_t slot) {
    if (up[slot]) return false;
    if (!held[slot]) {
        held[slot] = true;
        down[slot] = true;
    }
    return true;
}

// Mirror of ApplyDown: an up waits if the down came this frame, and an up for something not held
// is dropped without a log.
template <std::size_t N>
bool ApplyUp(std::bitset<N>& held, std::bitset<N>& down, std::bitset<N>& up, std::size_t slot) {
    if (down[slot]) return false;
    if (held[slot]) {
        held[slot] = false;
        up[slot] = true;
    }
    return true;
}

// Lowest id that neither a listed pointer nor a mapped finger uses. The map is checked too because
// a canceled pointer leaves the list while its finger may still be down. If the finger with id 0
// lifts and another lands in the same frame, the new one gets 1, as the ended pointer is still
// listed.
int FreePointerId() {
    InputState& s = State();
    for (int id = 0;; ++id) {
        bool used = FindPointer(id) != nullptr || std::any_of(s.fingers.begin(), s.fingers.end(),
                                                              [id](const auto& f) { return f.second == id; });
        if (!used) return id;
    }
}

bool Apply(const Event& e) {
    InputState& s = State();
    using K = Event::Kind;
    switch (e.kind) {
        case K::Press:
            return ApplyPress(e);
        case K::Move:
            return ApplyMove(e);
        case K::Release:
            return ApplyEnd(e, TouchPhase::Ended);
        case K::Cancel:
            return ApplyEnd(e, TouchPhase::Canceled);
        case K::KeyDown:
            return ApplyDown(s.keyHeld, s.keyDown, s.keyUp, KeySlot(e.key));
        case K::KeyUp:
            return ApplyUp(s.keyHeld, s.keyDown, s.keyUp, KeySlot(e.key));
        case K::ButtonDown:
            return ApplyDown(s.buttonHeld, s.buttonDown, s.buttonUp, static_cast<std::size_t>(e.id));
        case K::ButtonUp:
            return ApplyUp(s.buttonHeld, s.buttonDown, s.buttonUp, static_cast<std::size_t>(e.id));
        case K::MouseMove: {
            s.mouse = e.at;
            Pointer* p = FindPointer(0);
            if (p != nullptr && p->source == Source::Mouse && !Gone(*p))
                return ApplyMove({K::Move, 0, 0, e.at});
            return true;
        }
        case K::FingerDown: {
            // A second down for a finger that is already mapped is ignored.
            if (s.fingers.contains(e.finger)) return true;
            Event press{K::Press, FreePointerId(), 0, e.at, KeyCode::None, Source::Finger};
            if (!ApplyPress(press)) return false;
            s.fingers[e.finger] = press.id;
            return true;
        }
        case K::Text:
            s.typed += e.text;
            return true;
        case K::Scroll:
            s.scroll.x += e.at.x;
            s.scroll.y += e.at.y;
            return true;
        case K::FingerMove:
        case K::FingerUp: {
            auto it = s.fingers.find(e.finger);
            // A finger without a mapping, for example one that was down when Reset ran, is ignored
            // until its next down.
            if (it == s.fingers.end()) return true;
            Event mapped{e.kind == K::FingerMove ? K::Move : K::Release,
                         it->second,
                         0,
                         e.at,
                         KeyCode::None,
                         Source::Finger};
            if (e.kind == K::FingerMove) return ApplyMove(mapped);
            // While the release waits, the mapping must stay: the retry next frame looks the
            // finger up again.
            if (!ApplyEnd(mapped, TouchPhase::Ended)) return false;
            s.fingers.erase(it);
            return true;
        }
    }
    return true;
}

// What an event acts on. An event that must wait blocks its target for the rest of the frame, so later
// events on that target never overtake it, while other pointers and keys go on.
std::pair<int, std::int64_t> Target(const Event& e) {
    using K = Event::Kind;
    switch (e.kind) {
        case K::Press:
        case K::Move:
        case K::Release:
        case K::Cancel:
            // Same group as MouseMove, which returns pointer 0, so mouse motion cannot overtake a
            // waiting press or release of that pointer.
            return {0, e.id};
        case K::MouseMove:
            return {0, 0};
        case K::KeyDown:
        case K::KeyUp:
            return {1, static_cast<std::int64_t>(e.key)};
        case K::ButtonDown:
        case K::ButtonUp:
            return {2, e.id};
        case K::FingerDown:
        case K::FingerMove:
        case K::FingerUp:
            // Keyed by the device's finger, since a pointer id is assigned only when the down is
            // applied.
            return {3, e.finger};
        case K::Text:
            return {6, 0};
        case K::Scroll:
            return {5, 0};
    }
    return {4, 0};
}

void ApplyQueue() {
    InputState& s = State();
    // Most frames have no input; an empty deque still allocates, so steady frames must not build one.
    if (s.queue.empty()) return;
    std::vector<std::pair<int, std::int64_t>> blocked;
    std::deque<Event> waiting;
    // Press, release and press of one pointer queued together take three frames: the first press
    // applies and the other two wait; next frame the release applies and the second press waits;
    // in the third that press begins.
    for (const Event& e : s.queue) {
        const auto target = Target(e);
        // The blocked test comes first, so Apply is not run for a target that already has an event
        // waiting.
        if (std::find(blocked.begin(), blocked.end(), target) != blocked.end() || !Apply(e)) {
            blocked.push_back(target);
            waiting.push_back(e);
        }
    }
    s.queue = std::move(waiting);
}

void Queue(Event e) {
    State().queue.push_back(e);
}

bool ValidKey(KeyCode key) {
    const auto slot = static_cast<std::size_t>(key);
    // A negative code becomes a huge slot in the conversion, so the upper bound catches it too.
    if (key == KeyCode::None || slot >= kKeySlots) {
        log::Warn("Input: key {} is not a key; ignored", static_cast<int>(key));
        return false;
    }
    return true;
}

bool ValidButton(int button) {
    if (button < 0 || button >= kMouseButtons) {
        log::Warn("Input: mouse button {} does not exist", button);
        return false;
    }
    return true;
}

// The range is checked before indexing, so asking for an odd key gives false rather than a log
// line each frame.
bool KeyBit(const std::bitset<kKeySlots>& bits, KeyCode key) {
    const auto slot = static_cast<std::size_t>(key);
    return key != KeyCode::None && slot < kKeySlots && bits[slot];
}

}  // namespace

// ---- InputScript

InputScript& InputScript::Add(Step step) {
    // Frames count from the moment Play is called. Steps may be added in any frame order, since
    // Play sorts them by frame; steps of the same frame run in the order they were added.
    if (step.frame < 0) {
        log::Warn("Input: script step at frame {} moved to frame 0", step.frame);
        step.frame = 0;
    }
    steps_.push_back(step);
    return *this;
}

InputScript& InputScript::Press(int frame, ScreenPoint at, int pointer) {
    return Add({frame, Step::Kind::Press, pointer, at, KeyCode::None});
}

// Adds moves only, so the pointer needs its own Press before and Release after. From frame 10 with
// 3 frames per point, three points land on frames 10, 13 and 16.
InputScript& InputScript::MoveAlong(int startFrame, const std::vector<ScreenPoint>& path, int framesPerPoint,
                                    int pointer) {
    // Zero would put the whole path on one frame, and a negative count would run it backwards.
    if (framesPerPoint < 1) {
        log::Warn("Input: {} frames per path point taken as 1", framesPerPoint);
        framesPerPoint = 1;
    }
    for (std::size_t k = 0; k < path.size(); ++k)
        Add({startFrame + static_cast<int>(k) * framesPerPoint, Step::Kind::Move, pointer, path[k],
             KeyCode::None});
    return *this;
}

InputScript& InputScript::Release(int frame, int pointer) {
    return Add({frame, Step::Kind::Release, pointer, {}, KeyCode::None});
}

InputScript& InputScript::Cancel(int frame, int pointer) {
    return Add({frame, Step::Kind::Cancel, pointer, {}, KeyCode::None});
}

InputScript& InputScript::KeyPress(int frame, KeyCode key) {
    return Add({frame, Step::Kind::KeyPress, 0, {}, key});
}

InputScript& InputScript::KeyRelease(int frame, KeyCode key) {
    return Add({frame, Step::Kind::KeyRelease, 0, {}, key});
}

InputScript& InputScript::Type(int frame, std::string text) {
    Step step{frame, Step::Kind::Text, 0, {}, KeyCode::None};
    step.text = std::move(text);
    return Add(std::move(step));
}

// ---- Input: the frame

void Input::BeginFrame() {
    // The order matters: the counter advances before due steps are compared with it, and ended
    // pointers and old edges go before the queue is applied, or the events waiting on them would
    // wait forever.
    InputState& s = State();
    ++s.frame;
    s.typed.clear();
    // Due script steps join the queue behind what is already waiting, so order across sources holds.
    while (!s.scheduled.empty() && s.scheduled.begin()->first <= s.frame) {
        s.queue.push_back(s.scheduled.begin()->second);
        s.scheduled.erase(s.scheduled.begin());
    }
    std::erase_if(s.pointers, Gone);
    for (Pointer& p : s.pointers) {
        p.phase = TouchPhase::Stationary;
        // Deltas are measured from here, so they cover one frame's motion.
        p.frameStart = p.position;
    }
    s.keyDown.reset();
    s.keyUp.reset();
    s.buttonDown.reset();
    s.buttonUp.reset();
    s.scroll = {};
    ApplyQueue();
}

std::int64_t Input::FrameCount() {
    return State().frame;
}

// Drops queued events, pending script steps and everything held, with no release or up edge, and
// the frame count restarts at 0. Only the screen size survives.
void Input::Reset() {
    InputState& s = State();
    const int width = s.screenWidth;
    const int height = s.screenHeight;
    s = InputState{};
    s.screenWidth = width;
    s.screenHeight = height;
}

// ---- Input: reading

int Input::TouchCount() {
    // Includes pointers that ended this frame, and the mouse while its left button is pressed.
    return static_cast<int>(State().pointers.size());
}

// The index is a place in the list, not a pointer id, and can shift between frames as earlier
// pointers end.
Touch Input::GetTouch(int index) {
    const auto& ps = State().pointers;
    if (index < 0 || index >= static_cast<int>(ps.size())) {
        log::Warn("Input: touch {} asked for, {} present", index, ps.size());
        return {};
    }
    const Pointer& p = ps[static_cast<std::size_t>(index)];
    // A new pointer reports no delta, even if it moved within its first frame.
    const ScreenPoint delta = p.phase == TouchPhase::Began
                                  ? ScreenPoint{}
                                  : ScreenPoint{p.position.x - p.frameStart.x, p.position.y - p.frameStart.y};
    return {p.id, p.phase, p.position, delta};
}

bool Input::GetMouseButton(int button) {
    if (!ValidButton(button)) return false;
    // Button 0 is read from pointer 0, whatever pressed it, so touch and injected input also
    // answer mouse queries.
    if (button == 0) {
        const Pointer* p = FindPointer(0);
        return p != nullptr && !Gone(*p);
    }
    return State().buttonHeld[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonDown(int button) {
    if (!ValidButton(button)) return false;
    if (button == 0) {
        const Pointer* p = FindPointer(0);
        return p != nullptr && p->phase == TouchPhase::Began;
    }
    return State().buttonDown[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) {
    if (!ValidButton(button)) return false;
    if (button == 0) {
        const Pointer* p = FindPointer(0);
        // A canceled pointer counts as a button up as well.
        return p != nullptr && Gone(*p);
    }
    return State().buttonUp[static_cast<std::size_t>(button)];
}

ScreenPoint Input::MousePosition() {
    return State().mouse;
}

ScreenPoint Input::MouseScrollDelta() {
    return State().scroll;
}

bool Input::GetKey(KeyCode key) {
    return KeyBit(State().keyHeld, key);
}
bool Input::GetKeyDown(KeyCode key) {
    return KeyBit(State().keyDown, key);
}
bool Input::GetKeyUp(KeyCode key) {
    return KeyBit(State().keyUp, key);
}

Acceleration Input::GetAcceleration() {
    return State().acceleration;
}
// Takes effect at once instead of going through the queue, and holds until set again or Reset.
void Input::SetAcceleration(Acceleration value) {
    State().acceleration = value;
}

// ---- Input: feeding

void Input::FeedMouseMove(ScreenPoint at) {
    Queue({Event::Kind::MouseMove, 0, 0, at, KeyCode::None, Source::Mouse});
}

void Input::FeedMouseButton(int button, bool down, ScreenPoint at) {
    using K = Event::Kind;
    // The move goes first so the press or release happens at the right spot; a release carries no
    // position of its own into the pointer.
    Queue({K::MouseMove, 0, 0, at, KeyCode::None, Source::Mouse});
    if (button == 0) {
        Queue({down ? K::Press : K::Release, 0, 0, at, KeyCode::None, Source::Mouse});
    } else if (button == 1 || button == 2) {
        Queue({down ? K::ButtonDown : K::ButtonUp, button, 0, at, KeyCode::None, Source::Mouse});
    }
}

void Input::FeedFinger(std::int64_t finger, FingerPhase phase, float x, float y) {
    using K = Event::Kind;
    const InputState& s = State();
    const K kind = phase == FingerPhase::Down ? K::FingerDown
                   : phase == FingerPhase::Up ? K::FingerUp
                                              : K::FingerMove;
    // x and y are fractions of the screen: (0.5, 0.25) on 1080x2400 becomes (540, 600). The size
    // at the time of the call is used, so a later resize does not shift queued events.
    const ScreenPoint at{x * static_cast<float>(s.screenWidth), y * static_cast<float>(s.screenHeight)};
    Queue({kind, 0, finger, at, KeyCode::None, Source::Finger});
}

void Input::FeedKey(KeyCode key, bool down) {
    if (key == KeyCode::None) return;
    Queue({down ? Event::Kind::KeyDown : Event::Kind::KeyUp, 0, 0, {}, key, Source::Keyboard});
}

void Input::FeedScroll(ScreenPoint steps) {
    Queue({Event::Kind::Scroll, 0, 0, steps, KeyCode::None, Source::Mouse});
}

void Input::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        log::Warn("Input: screen size {}x{} ignored", width, height);
        return;
    }
    State().screenWidth = width;
    State().screenHeight = height;
}

void Input::InjectPress(int pointer, ScreenPoint at) {
    // Only the press needs this check: a negative id can then never be held, so a move or release
    // for it is logged and ignored when applied.
    if (pointer < 0) {
        log::Warn("Input: pointer {} is not a pointer; ignored", pointer);
        return;
    }
    Queue({Event::Kind::Press, pointer, 0, at});
}

void Input::InjectMove(int pointer, ScreenPoint to) {
    Queue({Event::Kind::Move, pointer, 0, to});
}
void Input::InjectRelease(int pointer) {
    Queue({Event::Kind::Release, pointer});
}
void Input::InjectCancel(int pointer) {
    Queue({Event::Kind::Cancel, pointer});
}

void Input::InjectScroll(ScreenPoint steps) {
    // Steps are summed over the frame, so one NaN would swallow the others.
    if (!std::isfinite(steps.x) || !std::isfinite(steps.y)) {
        log::Warn("Input: scroll ({}, {}) is not a number; ignored", steps.x, steps.y);
        return;
    }
    Queue({Event::Kind::Scroll, 0, 0, steps});
}

void Input::InjectKeyDown(KeyCode key) {
    if (ValidKey(key)) Queue({Event::Kind::KeyDown, 0, 0, {}, key});
}

void Input::InjectKeyUp(KeyCode key) {
    if (ValidKey(key)) Queue({Event::Kind::KeyUp, 0, 0, {}, key});
}

void Input::InjectText(std::string_view utf8) {
    if (utf8.empty()) return;
    Event e{Event::Kind::Text};
    e.text = std::string(utf8);
    Queue(std::move(e));
}

// The reference is to the live buffer, which the next BeginFrame clears; copy the text to keep it
// longer.
const std::string& Input::TypedText() {
    return State().typed;
}

// Copies the steps, so the script need not outlive the call. Playing a second script while one is
// running merges the two.
void Input::Play(const InputScript& script) {
    InputState& s = State();
    using Kind = InputScript::Step::Kind;
    for (const InputScript::Step& step : script.Steps()) {
        Event e{Event::Kind::Press, step.pointer, 0, step.at, step.key};
        switch (step.kind) {
            case Kind::Press:
                e.kind = Event::Kind::Press;
                break;
            case Kind::Move:
                e.kind = Event::Kind::Move;
                break;
            case Kind::Release:
                e.kind = Event::Kind::Release;
                break;
            case Kind::Cancel:
                e.kind = Event::Kind::Cancel;
                break;
            case Kind::KeyPress:
                e.kind = Event::Kind::KeyDown;
                break;
            case Kind::KeyRelease:
                e.kind = Event::Kind::KeyUp;
                break;
            case Kind::Text:
                e.kind = Event::Kind::Text;
                e.text = step.text;
                break;
        }
        if ((e.kind == Event::Kind::KeyDown || e.kind == Event::Kind::KeyUp) && !ValidKey(e.key)) continue;
        if (e.id < 0) {
            log::Warn("Input: pointer {} is not a pointer; step skipped", e.id);
            continue;
        }
        // Step frame 0 means the next BeginFrame: played during frame 10, a step at 0 is due in
        // frame 11 and a step at 5 in frame 16.
        s.scheduled.emplace(s.frame + 1 + step.frame, e);
    }
}

// Turns false once the last step has joined the queue, though that event may still be waiting
// there for a later frame.
bool Input::ScriptPlaying() {
    return !State().scheduled.empty();
}

namespace {

// The frame begins with its input snapshot.
[[maybe_unused]] const bool kInLoop = PlayerLoop::Install(LoopPhase::Input, &Input::BeginFrame);

}  // namespace

}  // namespace zeph::engine
