/*
 * Puts a pooled tip on screen for each call. The three show methods work alike: Take fetches an
 * object from the named pool and hangs it under a root, a ball's tip is moved to its ball, and the
 * tip's component receives the text. SetRoots must have run before a tip can appear.
 */
#include "screens/TipManager.h"

#include "QelUtils/pools/EasyPoolMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/CameraComponent.h"
#include "screens/BallStrTip.h"
#include "screens/BallTip.h"
#include "screens/MsgTip.h"

namespace zeph {

using engine::GameObject;

void TipManager::SetRoots(engine::Transform* msgRoot, engine::Transform* ballTipRoot) {
    msgRoot_ = msgRoot;
    ballTipRoot_ = ballTipRoot;
}

// Returns null when a tip cannot be had, so callers check before using it.
GameObject* TipManager::Take(std::string_view pool, const engine::Handle<engine::Transform>& root) {
    // The pools and the roots exist only in scene "Game"; elsewhere a tip is dropped with a line.
    EasyPoolMgr* pools = EasyPoolMgr::I();
    if (!pools || !root) {
        engine::log::Warn("TipManager: no {} here (pool registry or root missing); tip skipped",
                          pools ? "root" : "pool registry");
        return nullptr;
    }
    GameObject* tip = pools->GetTarget(pool);
    if (!tip) {
        engine::log::Warn("TipManager: pool {} gave nothing; tip skipped", pool);
        return nullptr;
    }
    tip->transform()->SetParent(root.Get(), false);
    return tip;
}

void TipManager::ShowMessage(const std::string& text) {
    GameObject* tip = Take(kMsgPool, msgRoot_);
    if (!tip) return;
    if (auto* msg = tip->GetComponent<MsgTip>()) msg->Msg(text);
}

namespace {

engine::Vec3 ScreenPointOf(engine::Vec3 world) {
    engine::CameraComponent* camera = engine::CameraComponent::Main();
    // Without a main camera the world point is returned unchanged.
    if (!camera) return world;
    const engine::Vec3 p = camera->GetCamera().WorldToScreenPoint(world);
    return {p.x, p.y, 0};
}

}  // namespace

void TipManager::ShowBallScore(const std::string& text, engine::Vec3 worldPosition) {
    GameObject* tip = Take(kBallPool, ballTipRoot_);
    if (!tip) return;
    // Placed only after Take, because the reparenting there keeps local values and could shift a
    // world position set earlier.
    tip->transform()->SetPosition(ScreenPointOf(worldPosition));
    if (auto* ball = tip->GetComponent<BallTip>()) ball->Msg(text);
}

void TipManager::ShowBallText(const std::string& text, engine::Vec3 worldPosition) {
    GameObject* tip = Take(kBallStrPool, ballTipRoot_);
    if (!tip) return;
    tip->transform()->SetPosition(ScreenPointOf(worldPosition));
    if (auto* ball = tip->GetComponent<BallStrTip>()) ball->Msg(text);
}

}  // namespace zeph
