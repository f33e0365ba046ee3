/*
 * Shows received items, with `Init` as the entry point: it stops the previous run, returns that
 * run's pooled objects, switches between the single display and the box, then fills the one view
 * or hands over to `PlayMultiReward`. `shown_` holds the pool objects on display and is what
 * `ResetPool` gives back on the next `Init`; closing only plays the pop-out.
 */
#include "screens/UIReceiveTip.h"

#include "QelUtils/MyRandom.h"
#include "audio_fx/AudioManager.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace zeph {

using engine::GameObject;

using engine::Vec3;

namespace fx = engine::TweenFx;

// With itemWidth 170 the pitch w is 200. Six items make k 4 and x0 100 - 400 = -300, so item 5
// lands in row 1 at x = -300 + 200 = -100, y = -1.5 heights. x0 comes from the first row, so a
// shorter last row starts at the left edge instead of being centred.
Vec3 UIReceiveTip::SlotOf(int i, int count, float itemWidth, float itemHeight) {
    const float w = itemWidth + 30;
    const int k = std::min(count, kPerRow);
    const float x0 = w * 0.5f - w * static_cast<float>(k) * 0.5f;
    const int row = i / kPerRow;
    return {x0 + w * static_cast<float>(i % kPerRow), -(itemHeight * 1.5f * static_cast<float>(row)), 0};
}

void UIReceiveTip::Init(const std::vector<ItemData>& items) {
    AudioManager::Instance().Play("receive_reward", 1);
    // Must precede `ResetPool`: a flight still running would go on moving and scaling objects
    // already back in the pool.
    engine::Tweens::Kill(kTweenId);
    if (UIPopAnimate* p = pop.Get()) p->PopStart();
    ResetPool();
    if (GameObject* single = singleTrans.Get()) single->SetActive(items.size() == 1);
    if (GameObject* box = boxTrans.Get()) box->SetActive(items.size() != 1);
    items_ = items;
    if (items_.size() > 1) {
        PlayMultiReward();
        return;
    }
    if (items_.empty()) return;
    if (GameObject* single = singleTrans.Get())
        if (auto* view = single->GetComponentInChildren<signInAwardItem>(true)) view->Show(items_.front());
}

void UIReceiveTip::ClickCloseBtn() {
    if (UIPopAnimate* p = pop.Get()) p->PopEnd();
}

void UIReceiveTip::ResetPool() {
    BhvEasyPool* pool = itemPool.Get();
    for (const auto& item : shown_)
        if (GameObject* go = item.Get(); go && pool) pool->Put(go);
    shown_.clear();
}

void UIReceiveTip::PlayMultiReward() {
    BhvEasyPool* pool = itemPool.Get();
    GameObject* box = boxTrans.Get();
    if (!pool || !box || !pool->cloneObject) return;
    // The clone source is only measured here; the flying objects come from `Get`.
    const engine::UiRect size = engine::EnsureRectTransform(pool->cloneObject.Get())->rect();
    engine::Transform* space = pool->transform();
    const Vec3 boxWorld = box->transform()->Position();
    // Slots are local to the pool, so the box position is brought into that space, the path is
    // worked out there, and each point is converted back to world space.
    const Vec3 s = space->InverseTransformPoint(boxWorld);
    const int count = static_cast<int>(items_.size());

    engine::Sequence sequence = engine::Sequence::Create();
    for (int i = 0; i < count; ++i) {
        GameObject* go = pool->Get();
        if (!go) continue;
        if (auto* view = go->GetComponent<signInAwardItem>()) view->Show(items_[static_cast<std::size_t>(i)]);
        go->transform()->SetPosition(boxWorld);
        go->transform()->SetLocalScale(Vec3::Zero());
        shown_.emplace_back(go);
        // The middle point lies at one and a half times the box's local position, shifted sideways
        // at random so that the curves differ.
        Vec3 m = s + s * 0.5f;
        m.x += static_cast<float>(MyRandom::Range(-200, 200));
        const Vec3 slot = SlotOf(i, count, size.width, size.height);
        std::vector<Vec3> path{space->TransformPoint(s), space->TransformPoint(m),
                               space->TransformPoint(slot)};
        sequence.Append(fx::DOPath(go->transform(), std::move(path), 0.3f, engine::PathType::CatmullRom, 10));
        sequence.Join(fx::DOScale(go->transform(), Vec3::One(), 0.2f));
    }
    // The id lets the next `Init` kill this sequence; the link ties it to this window's object.
    sequence.SetId(kTweenId).SetLink(gameObject()->Watch());
}

}  // namespace zeph
