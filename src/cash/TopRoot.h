#pragma once
// TopRoot: the flying red-bag box over the top of the game screen. While earning is on, a box appears
// 30 s after the last one went, rests 1.5 s at its start and flies a random curve at 120 units a second;
// a tap plays a rewarded video (a paid one opens the gain popup) and arms the next wait at once. The
// component owns its wait, so destroying it ends the cycle.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/MethodTable.h"
#include "engine/tween/AnimationCurve.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace zeph {

class TopRoot : public engine::ComponentT<TopRoot> {
  public:
    static constexpr std::string_view kTweenId = "EventUI_Box";
    static constexpr float kWait = 30;
    static constexpr float kPause = 1.5f;
    static constexpr float kSpeed = 120;
    static constexpr float kSpread = 200;

    static void RegisterMethods(engine::MethodTable<TopRoot>& t) {
        t.Add("OnBtnClick", &TopRoot::OnBtnClick);
    }

    engine::Handle<engine::Transform> FlyRBNode;
    engine::Handle<engine::Transform> flyRBNodePos_1;
    engine::Handle<engine::Transform> flyRBNodePos_2;
    std::shared_ptr<const engine::AnimationCurve> boxCurve;  // none: linear

    void Start() override;
    void OnDestroy() override;

    void ScheduleFlyBox();
    void LaunchFlyBox();
    void OnBtnClick(const engine::MessageArg& arg);

    // The path's five points in the box's local space from the anchors and r1..r5.
    [[nodiscard]] static std::array<engine::Vec3, 5> PathPoints(engine::Vec3 a, engine::Vec3 b,
                                                                const std::array<float, 5>& r);
    [[nodiscard]] static float PathLength(const std::array<engine::Vec3, 5>& points);

    [[nodiscard]] bool Waiting() const { return waiting_; }
    [[nodiscard]] float FlightDuration() const { return flightDuration_; }

  private:
    void OnClickBox();
    bool waiting_ = false;
    float flightDuration_ = 0;
};

}  // namespace zeph
