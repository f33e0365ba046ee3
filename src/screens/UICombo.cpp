/*
 * Combo switches the banner on, picks a picture and leaves the pop and the timed hide to
 * PopAndHide, a coroutine tied to the banner's object. The shown_ flag links Combo with Awake,
 * which can run inside Combo's own SetActive.
 */
#include "screens/UICombo.h"

#include "QelUtils/MyRandom.h"
#include "engine/core/GameObject.h"
#include "engine/task/Wait.h"
#include "engine/tweenfx/TweenFx.h"

namespace zeph {

void UICombo::Awake() {
    if (shown_) return;
    gameObject()->SetActive(false);
    if (engine::ParticleSystem* light = psLight.Get()) light->gameObject()->SetActive(false);
}

void UICombo::Combo() {
    // Set before SetActive: waking the banner for the first time runs Awake, which would otherwise
    // switch it straight off again.
    shown_ = true;
    gameObject()->SetActive(true);
    if (engine::ParticleSystem* light = psLight.Get()) {
        light->gameObject()->SetActive(true);
        light->Play();
    }
    if (UIFrameIndex* frames = uIFrameIndex.Get()) {
        const int count = static_cast<int>(frames->sprites.size());
        if (count > 0) frames->SetIndex(MyRandom::Range(0, count));
        if (engine::Image* picture = frames->GetImage())
            if (auto* shine = picture->GetComponent<engine::ShineSweep>()) shine->Play();
    }
    PopAndHide().Forget(gameObject()->Watch());
}

engine::Task<> UICombo::PopAndHide() {
    if (UIFrameIndex* frames = uIFrameIndex.Get()) {
        if (engine::Image* picture = frames->GetImage()) {
            engine::Transform* t = picture->transform();
            // Restarting from 0.3 lets a repeated combo pop again, although the last tween may
            // have reached 1.
            t->SetLocalScale(engine::Vec3{0.3f, 0.3f, 0.3f});
            engine::TweenFx::DOScale(t, 1.0f, 0.5f)
                .SetEase(engine::Ease::InOutBounce)
                .SetLink(t->gameObject()->Watch());
        }
    }
    co_await engine::async::Delay(kHideMilliseconds);
    gameObject()->SetActive(false);
}

}  // namespace zeph
