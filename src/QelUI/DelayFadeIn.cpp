/*
 * Hides an object and runs one sequence on its CanvasGroup: wait, activate, fade to opaque. The
 * group's address is the tween id, which lets a repeated call find and replace the earlier
 * sequence.
 */
#include "QelUI/DelayFadeIn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/tweenfx/UiTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace zeph {

void DelayFadeIn::Show(engine::GameObject* object, float delaySeconds) {
    if (!object) return;
    object->SetActive(false);
    auto* group = object->GetComponent<engine::CanvasGroup>();
    if (!group) group = object->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    // Without this kill, an earlier sequence could activate the object before the new delay is
    // over.
    engine::Tweens::Kill(engine::TweenId(static_cast<const void*>(group)));
    engine::Handle<engine::GameObject> target(object);
    engine::Sequence::Create()
        .AppendInterval(delaySeconds)
        .AppendCallback([target] {
            if (engine::GameObject* go = target.Get()) go->SetActive(true);
        })
        .Append(engine::TweenFx::DOFade(group, 1, kFadeTime))
        .SetId(engine::TweenId(static_cast<const void*>(group)))
        .SetLink(object->Watch());
}

}  // namespace zeph
