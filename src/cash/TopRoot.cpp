/*
 * Runs the flying box as a loop of wait, flight and hide. ScheduleFlyBox arms the wait, its
 * callback launches the flight, and the end of the flight or a tap hides the box and arms the next
 * wait. The wait is tagged with the component and the flight with kTweenId, so either can be
 * killed alone. The box must be inactive before ScheduleFlyBox is called, which otherwise returns
 * at once.
 */
#include "cash/TopRoot.h"

#include "QelUI/ButtonClickBinder.h"
#include "ads/GameAdControl.h"
#include "cash/CashWindows.h"
#include "cash/OSRpCtr.h"
#include "device_analytics/ThinkingAnalyticsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tweenfx/TweenFx.h"
#include "online/OSGameManager.h"

#include <vector>

namespace zeph {

using engine::Vec3;

namespace {

bool EarningSwitch() {
    return GameAdControl::EarningSwitch();
}

}  // namespace

// The middle point comes right after the ends, as p[1] and p[3] are built from it. Offsets change
// y only: with a = (0,0,0), b = (400,0,0), r[2] = 100 and the other offsets 0, p[2] is
// (200,100,0), p[1] is (100,50,0) and p[3] is (300,50,0).
std::array<Vec3, 5> TopRoot::PathPoints(Vec3 a, Vec3 b, const std::array<float, 5>& r) {
    std::array<Vec3, 5> p{};
    p[0] = a + Vec3{0, r[0], 0};
    p[4] = b + Vec3{0, r[1], 0};
    p[2] = (p[0] + p[4]) * 0.5f + Vec3{0, r[2], 0};
    p[1] = (p[2] + p[0]) * 0.5f + Vec3{0, r[3], 0};
    p[3] = (p[2] + p[4]) * 0.5f + Vec3{0, r[4], 0};
    return p;
}

// Sums the straight pieces between the points, so for a curved flight it is a low estimate. The
// example points of PathPoints give about 447 units, or 3.7 s at 120 units a second.
float TopRoot::PathLength(const std::array<Vec3, 5>& points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Vec3::Distance(points[i], points[i - 1]);
    return length;
}

void TopRoot::Start() {
    ButtonClickBinder::Bind(transform());
    if (engine::Transform* box = FlyRBNode.Get()) box->gameObject()->SetActive(false);
    ScheduleFlyBox();
}

void TopRoot::OnDestroy() {
    engine::Tweens::Kill(this);
    engine::Tweens::Kill(kTweenId);
}

void TopRoot::ScheduleFlyBox() {
    engine::Transform* box = FlyRBNode.Get();
    if (!EarningSwitch() || (box && box->gameObject()->ActiveSelf())) return;
    engine::log::Info("飞行宝箱");
    // Drops a wait still pending, so a repeated call restarts the 30 s instead of leaving two
    // waits.
    engine::Tweens::Kill(this);
    waiting_ = true;
    engine::Handle<TopRoot> self(this);
    // The wait carries this component as its id and dies with its object, so it never calls a gone box.
    engine::Sequence::Create()
        .AppendInterval(kWait)
        .AppendCallback([self] {
            if (TopRoot* root = self.Get()) {
                root->waiting_ = false;
                root->LaunchFlyBox();
            }
        })
        .SetId(this)
        .SetLink(gameObject()->Watch());
}

void TopRoot::LaunchFlyBox() {
    engine::Transform* box = FlyRBNode.Get();
    engine::Transform* anchorA = flyRBNodePos_1.Get();
    engine::Transform* anchorB = flyRBNodePos_2.Get();
    if (!box || !anchorA || !anchorB) {
        engine::log::Warn("TopRoot: the box or its anchors are missing; no flight");
        return;
    }
    std::array<float, 5> r{};
    for (float& v : r) v = engine::Random::Range(-kSpread, kSpread);
    const auto points = PathPoints(anchorA->LocalPosition(), anchorB->LocalPosition(), r);
    const float length = PathLength(points);
    box->SetLocalPosition(points[0]);
    box->gameObject()->SetActive(true);
    // Our path tween takes world points: the local path goes through the box's parent.
    engine::Transform* parent = box->Parent();
    std::vector<Vec3> world;
    // Starts at 1 because the box already stands on points[0].
    for (std::size_t i = 1; i < points.size(); ++i)
        world.push_back(parent ? parent->TransformPoint(points[i]) : points[i]);
    flightDuration_ = length / kSpeed;
    auto path =
        engine::TweenFx::DOPath(box, std::move(world), flightDuration_, engine::PathType::CatmullRom, 10);
    path.SetId(kTweenId);
    if (boxCurve) path.SetEase(boxCurve);
    engine::Handle<TopRoot> self(this);
    engine::Sequence::Create()
        .AppendInterval(kPause)
        .Append(std::move(path))
        .AppendCallback([self] {
            TopRoot* root = self.Get();
            if (!root) return;
            if (engine::Transform* b = root->FlyRBNode.Get()) b->gameObject()->SetActive(false);
            root->ScheduleFlyBox();
        })
        .SetId(kTweenId)
        .SetLink(gameObject()->Watch());
}

void TopRoot::OnBtnClick(const engine::MessageArg& arg) {
    if (ButtonClickBinder::ClickedName(arg) == "flyRbBtn") OnClickBox();
}

void TopRoot::OnClickBox() {
    if (ThinkingAnalyticsManager* ta = ThinkingAnalyticsManager::I())
        ta->TrackButton_showEvent("REWARDED_VIDEO", "飞行宝箱_奖励", "飞行宝箱",
                                  OSGameManager::placement_idRewardAd());
    if (OSRpCtr* ctr = OSRpCtr::I()) ctr->isBuyPop = true;
    engine::log::Info("点击飞行宝箱");
    // The flag is shared by all copies of the callback, so just the first answer counts and a
    // second cannot open another popup.
    GameAdControl::ShowReward([answered = std::make_shared<bool>(false)](
                                  bool success, const std::optional<RewardResponseData>& reply) {
        if (*answered) return;
        *answered = true;
        if (success) CashWindows::OpenGainPopup(reply);
    });
    // A killed flight does not reach its closing callback, so the tap hides the box and arms the
    // next wait itself, without waiting for the video's answer.
    engine::Tweens::Kill(kTweenId);
    if (engine::Transform* box = FlyRBNode.Get()) box->gameObject()->SetActive(false);
    ScheduleFlyBox();
    if (ThinkingAnalyticsManager* ta = ThinkingAnalyticsManager::I()) ta->TrackFlyBoxClickEvent();
}

}  // namespace zeph
