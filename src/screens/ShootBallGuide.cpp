/*
 * Runs endless yoyo tweens on the hint's text, outline and hand, skipping any part whose handle is
 * empty. TweenEffect goes through StopEffect first, so each run starts from full alpha and, when
 * both exist, the hand's start pose.
 */
#include "screens/ShootBallGuide.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/tweenfx/UiTweens.h"

namespace zeph {

namespace fx = engine::TweenFx;

void ShootBallGuide::StopEffect() {
    // Killed before the resets below, since a tween still running would overwrite them.
    engine::Tweens::Kill(transform());
    if (engine::Text* t = text.Get()) t->color.a = 1;
    if (engine::Outline* line = textLine.Get()) line->effectColor.a = 1;
    engine::Transform* hand = pic.Get();
    const engine::Transform* start = picPos[0].Get();
    if (hand && start) {
        hand->SetPosition(start->Position());
        hand->SetLocalScale(start->LocalScale());
    }
}

void ShootBallGuide::TweenEffect() {
    if (UIPopAnimate* p = pop.Get()) p->PopStart();
    StopEffect();
    const engine::LifeWatch watch = gameObject()->Watch();
    if (engine::Text* t = text.Get())
        fx::DOFade(t, TextLowAlpha(), kFadeSeconds)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetId(transform())
            .SetLink(watch);
    if (engine::Outline* line = textLine.Get())
        fx::DOFade(line, 0.0f, kFadeSeconds)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetId(transform())
            .SetLink(watch);
    engine::Transform* hand = pic.Get();
    const engine::Transform* end = picPos[1].Get();
    if (!hand || !end) return;
    // One pass takes 0.5 s of scaling plus 1 s of moving, so out and back is 3 s. The target is a
    // local position, so the hand and the end point need the same parent space.
    engine::Sequence::Create()
        .Append(fx::DOScale(hand, 1.0f, 0.5f))
        .Append(fx::DOLocalMove(hand, end->LocalPosition(), 1.0f))
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetId(transform())
        .SetLink(watch);
}

}  // namespace zeph
