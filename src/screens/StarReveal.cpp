/*
 * Reveals earned stars one after another in a coroutine that finds marks and effects by child
 * index, so both roots must keep their children in the same star order.
 */
#include "screens/StarReveal.h"

#include "QelUI/UIBhvAmn.h"
#include "audio_fx/AudioManager.h"
#include "audio_fx/BhvParticle.h"
#include "engine/task/Wait.h"

#include <string>

namespace zeph {

void HideStars(engine::Transform* starRoot) {
    if (!starRoot) return;
    for (int i = 0; i < starRoot->ChildCount(); ++i) starRoot->GetChild(i)->gameObject()->SetActive(false);
}

engine::Task<> StarReveal(engine::Handle<engine::Transform> starRoot,
                          engine::Handle<engine::Transform> starpsRoot, int stars) {
    co_await engine::async::DelaySeconds(0.5f);
    for (int i = 0; i < stars; ++i) {
        // Both handles are resolved anew after the waits, since the window may be destroyed
        // meanwhile; a vanished root or too few marks ends the reveal.
        engine::Transform* marks = starRoot.Get();
        if (!marks || i >= marks->ChildCount()) co_return;
        engine::GameObject* mark = marks->GetChild(i)->gameObject();
        mark->SetActive(true);
        float length = 0;
        // A mark without UIBhvAmn leaves length at 0.
        if (auto* amn = mark->GetComponent<UIBhvAmn>()) length = amn->Act(nullptr);
        if (length > 0) co_await engine::async::DelaySeconds(length);
        co_await engine::async::DelaySeconds(0.1f);
        if (engine::Transform* effects = starpsRoot.Get(); effects && i < effects->ChildCount())
            if (auto* particle = effects->GetChild(i)->gameObject()->GetComponent<BhvParticle>())
                particle->Play("");
        // i counts from 0, so three stars play clearing_star_show0 to clearing_star_show2.
        AudioManager::Instance().Play("clearing_star_show" + std::to_string(i), 1.5f);
    }
}

}  // namespace zeph
