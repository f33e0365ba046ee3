/*
 * Runs two independent jobs from `Update`: counting frames into a rate, and stepping a cycle that
 * sets the app's target frame rate. They meet in `rate_`, which `CountFrame` writes at the end of
 * each window and `ChooseTargetRate` reads when a hold begins. `Awake` starts both, whatever
 * `isDebug` says, while `Start` wires the buttons and places the floating one. Opening and closing
 * the panel just swaps which of the two, panel or button, is active.
 */
#include "screens/UITestRoot.h"

#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "audio_fx/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/UI.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "screens/ButtonDragMove.h"
#include "screens/UIManager.h"

#include <fmt/format.h>
#include <cmath>
#include <limits>

namespace zeph {

void UITestRoot::Awake() {
    if (engine::GameObject* button = btnTest.Get()) {
        button->SetActive(isDebug);
        if (!button->GetComponent<ButtonDragMove>()) button->AddComponent<ButtonDragMove>();
    }
    if (engine::GameObject* panel = TestPanel.Get()) panel->SetActive(false);
    if (engine::Toggle* toggle = fpsTog.Get()) {
        // The listener keeps a handle instead of `this`, so a toggle that outlives this component
        // finds null and does nothing.
        engine::Handle<UITestRoot> self(this);
        toggle->onValueChanged.AddListener([self](bool on) {
            if (UITestRoot* root = self.Get()) root->OnReadoutToggle(on);
        });
        if (engine::Text* text = fpsText.Get()) text->gameObject()->SetActive(toggle->isOn());
    }
    counting_ = true;
    ShowRate();
    TweenCheckFps();
}

void UITestRoot::Start() {
    UIManager::AddBtnListener(transform());
    if (engine::GameObject* button = btnTest.Get()) {
        const engine::Vec2 screen = engine::UI::ScreenSize();
        engine::Transform* t = button->transform();
        // Starts at the middle of the top edge, keeping its depth, before the drag limit is
        // applied to that position.
        t->SetPosition({std::floor(screen.x / 2), screen.y, t->Position().z});
        DragRangeLimit(t);
    }
}

void UITestRoot::Update() {
    if (counting_) CountFrame();
    if (cycling_) StepCycle();
}

// The click sounds for every button, including names not handled below.
void UITestRoot::OnBtnClick(const engine::MessageArg& arg) {
    AudioManager::Instance().Play("Click", 1);
    const std::string_view name = UIManager::ClickedName(arg);
    if (name == "btnTest") {
        Open();
    } else if (name == "btnClose") {
        Close();
    } else if (name == "btnInfiniteProp") {
        GlobalEvent::Dispatcher(GameEvents::PropData_Dirty);
        Close();
    }
}

void UITestRoot::Open() {
    if (engine::GameObject* panel = TestPanel.Get()) panel->SetActive(true);
    if (engine::GameObject* button = btnTest.Get()) button->SetActive(false);
}

void UITestRoot::Close() {
    if (engine::GameObject* panel = TestPanel.Get()) panel->SetActive(false);
    if (engine::GameObject* button = btnTest.Get()) button->SetActive(true);
}

// Calling this again restarts the cycle at a fresh hold. From `Awake` the rate is still 0, so the
// first hold runs at `kSlowTarget`.
void UITestRoot::TweenCheckFps() {
    cycling_ = true;
    stepStart_ = engine::Time::RealtimeSinceStartup();
    ChooseTargetRate();
}

void UITestRoot::DragRangeLimit(engine::Transform* object) {
    ButtonDragMove::DragRangeLimit(object);
}

engine::UiColor UITestRoot::ReadoutColour(float rate) {
    if (rate > 50) return {0, 1, 0, 1};
    if (rate > 40) return {1, 1, 0, 1};
    return {1, 0, 0, 1};
}

void UITestRoot::OnReadoutToggle(bool on) {
    counting_ = on;
    if (!on) {
        // Clearing the rate also steers the cycle: a hold that begins while this is 0 picks the
        // slow target.
        rate_ = 0.0f;
        // The next window starts when the readout is on again; one spanning the time it was off would
        // read a rate near 0.
        frames_ = 0;
        windowStart_ = -1;
        ShowRate();
    }
    if (engine::Text* text = fpsText.Get()) text->gameObject()->SetActive(on);
}

void UITestRoot::CountFrame() {
    ++frames_;
    // Real time since start-up, not the wall clock: a clock set back or forward must neither freeze nor
    // spike the readout.
    const auto now = static_cast<std::int64_t>(std::llround(engine::Time::RealtimeSinceStartup() * 1000.0));
    if (windowStart_ < 0) windowStart_ = now;
    if (now - windowStart_ < kWindowMs) return;
    // Divides by the time really elapsed, since a window closes on the first frame at or past its
    // length. 15 frames in 250 ms give 60; with 100 ms frames a window closes at 300 ms, and 3
    // frames give 10.
    rate_ =
        static_cast<float>(static_cast<double>(frames_) / (static_cast<double>(now - windowStart_) / 1000.0));
    frames_ = 0;
    windowStart_ = now;
    ShowRate();  // the text changes only here
}

void UITestRoot::ShowRate() {
    engine::Text* text = fpsText.Get();
    if (!text) return;
    text->text = fmt::format("fps: {:.1f}", rate_);
    text->color = ReadoutColour(rate_);
}

// Begins a hold. The choice rests on the last window finished in the unpaced second; measured
// under a cap of 30, the rate could hardly reach `kFastRate`, and the app would stay at the slow
// target.
void UITestRoot::ChooseTargetRate() {
    unpaced_ = false;
    engine::Application::SetTargetFrameRate(rate_ >= kFastRate ? kFastTarget : kSlowTarget);
    engine::log::Info("isClear___False");
}

// Each step ends a whole step's length after it began (not at the frame that noticed), so the cycle
// keeps its 11 s however long the frames are; the tolerance absorbs the rounding of summed frame times.
void UITestRoot::StepCycle() {
    constexpr double kTolerance = 1e-6;
    const double elapsed = engine::Time::RealtimeSinceStartup() - stepStart_;
    // At most one step ends per call. A hold begun at 100 s and noticed at 110.02 s puts
    // `stepStart_` at 110, so the unpaced second ends at 111. After a 33 s stall the six overdue
    // steps are worked off on successive frames.
    if (!unpaced_) {
        if (elapsed + kTolerance < kHoldSeconds) return;
        stepStart_ += kHoldSeconds;
        unpaced_ = true;
        engine::Application::SetTargetFrameRate(std::numeric_limits<int>::max());
        engine::log::Info("isClear___True");
    } else if (elapsed + kTolerance >= kUnpacedSeconds) {
        stepStart_ += kUnpacedSeconds;
        ChooseTargetRate();
    }
}

}  // namespace zeph
