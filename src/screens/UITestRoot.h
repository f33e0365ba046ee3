#pragma once
// UITestRoot: the testers' floating test button (shown only in debug set-ups), the small test panel it
// opens, and a frame-rate readout. It also adapts the app's target frame rate to the device, in debug
// set-ups or not: every 11 s it lets the app run unpaced for 1 s, then holds 60 frames per second when
// the readout measured at least 45, else 30 (with the readout off it measures nothing, so 30).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/MethodTable.h"
#include "engine/ui/UiColor.h"

#include <cstdint>

namespace zeph::engine {
class GameObject;
class Text;
class Toggle;
class Transform;
}  // namespace zeph::engine

namespace zeph {

class UITestRoot : public engine::ComponentT<UITestRoot> {
  public:
    static constexpr std::int64_t kWindowMs = 250;
    static constexpr double kHoldSeconds = 10.0;
    static constexpr double kUnpacedSeconds = 1.0;
    static constexpr float kFastRate = 45.0f;
    static constexpr int kFastTarget = 60;
    static constexpr int kSlowTarget = 30;

    engine::Handle<engine::GameObject> btnTest;
    engine::Handle<engine::GameObject> TestPanel;
    engine::Handle<engine::Text> fpsText;
    engine::Handle<engine::Toggle> fpsTog;
    // The prop button's label; set in the layout, never written here.
    engine::Handle<engine::Text> InfinitePropText;
    bool isDebug = false;

    static void RegisterMethods(engine::MethodTable<UITestRoot>& t) {
        t.Add("OnBtnClick", &UITestRoot::OnBtnClick);
    }

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnBtnClick(const engine::MessageArg& arg);
    void Open();
    void Close();
    // Starts the endless 11 s cycle at its first step (the target chosen from the rate measured so far).
    void TweenCheckFps();
    static void DragRangeLimit(engine::Transform* object);
    // 100-ns ticks to whole milliseconds.
    static std::int64_t TickToMilliSec(std::int64_t ticks) { return ticks / 10000; }
    // The readout's colour bands: green above 50, yellow above 40, else red.
    [[nodiscard]] static engine::UiColor ReadoutColour(float rate);

    // The rate of the last finished 250 ms window; 0 while the readout is off.
    [[nodiscard]] float MeasuredRate() const { return rate_; }

  private:
    void OnReadoutToggle(bool on);
    void CountFrame();
    void ShowRate();
    void ChooseTargetRate();
    void StepCycle();

    bool counting_ = false;
    std::int64_t frames_ = 0;
    // Milliseconds of real time since start-up at which the current window began; -1 before the first.
    std::int64_t windowStart_ = -1;
    float rate_ = 0.0f;
    bool cycling_ = false;
    bool unpaced_ = false;
    // Real time since start-up at which the current step of the cycle began.
    double stepStart_ = 0.0;
};

}  // namespace zeph
