/*
 * Plays a short feedback animation on Target() and uses busy to ignore calls that arrive while one
 * is running. RunTween sets the flag, builds the tween for the chosen type, tags it with
 * TweenTag() and clears the flag on completion. OnDisable kills by DisableTag(), which reaches the
 * tween only when both tags are equal.
 */
#include "QelUI/PresetTween.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/tweenfx/UiTweens.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace zeph {

using engine::Sequence;

using engine::Tween;

using engine::Vec3;

// Captures this object's own scale, from which scale punches start; until then restScale is 1 on
// each axis.
void PresetTween::Start() {
    restScale = transform()->LocalScale();
}

void PresetTween::OnDisable() {
    engine::Tweens::Kill(DisableTag());
    // The kill skips the completion that would clear the flag; without this the button would never
    // play its feedback again once it had been hidden mid-tween. A target tagged otherwise plays on and
    // clears the flag itself.
    if (TweenTag() == DisableTag()) busy = false;
}

void PresetTween::RunTween() {
    if (busy) return;
    engine::Transform* t = Target();
    if (!t) {
        engine::log::Warn("PresetTween on '{}': no target to animate", gameObject()->Name());
        return;
    }
    busy = true;
    const float d = duration;
    const float p = power;
    engine::Graphic* graphic = t->gameObject()->GetComponent<engine::Graphic>();
    engine::TweenHandle handle;
    switch (type) {
        case PresetTweenType::PunchRotate:
            handle =
                engine::TweenFx::DOPunchRotation(t, {0, 0, 30 * p}, d, 10, 1).SetEase(engine::Ease::Linear);
            break;
        case PresetTweenType::FadeInOut:
        case PresetTweenType::FadeWave: {
            if (!graphic) {
                engine::log::Warn("PresetTween on '{}': no graphic to fade", gameObject()->Name());
                // No tween will complete on this path, so the flag has to be released here or
                // later calls would be ignored.
                busy = false;
                return;
            }
            Sequence s = Sequence::Create();
            if (type == PresetTweenType::FadeInOut) {
                // A power of 0.4 fades to 0.6 and back to 1; the clamp keeps a power above 1 from
                // asking for a negative alpha.
                s.Append(engine::TweenFx::DOFade(graphic, std::clamp(1 - p, 0.0f, 1.0f), d / 2))
                    .Append(engine::TweenFx::DOFade(graphic, 1, d / 2));
            } else {
                // The scale grows from zero to power + 1 over the whole duration, alongside the
                // two fades, so the wave ends enlarged and fully transparent.
                t->SetLocalScale(Vec3::Zero());
                s.Append(engine::TweenFx::DOFade(graphic, 1, d / 2))
                    .Append(engine::TweenFx::DOFade(graphic, 0, d / 2))
                    .Insert(0, engine::TweenFx::DOScale(t, Vec3::One() * (p + 1), d));
            }
            s.SetLink(t->Watch());
            handle = s;
            break;
        }
        case PresetTweenType::JellyBounce: {
            Sequence s = Sequence::Create();
            // With power 1 the scale goes to 1.1 by 0.9, then 0.9 by 1.05, then back to 1; the
            // three steps together take 0.99 of the duration.
            s.Append(engine::TweenFx::DOScale(t, {1 + 0.1f * p, 1 - 0.1f * p, 1}, 0.33f * d))
                .Append(engine::TweenFx::DOScale(t, {1 - 0.1f * p, 1 + 0.05f * p, 1}, 0.33f * d))
                .Append(engine::TweenFx::DOScale(t, Vec3::One(), 0.33f * d));
            s.SetLink(t->Watch());
            handle = s;
            break;
        }
        case PresetTweenType::PunchScale:
        default: {
            // Starting from the rest scale keeps a punch from building on a scale that a killed
            // tween left behind.
            t->SetLocalScale(restScale);
            const float k = PunchScaleAmount() * p;
            handle = engine::TweenFx::DOPunchScale(t, {k, k, k}, d, 10, 1).SetEase(engine::Ease::Linear);
            break;
        }
    }
    // The tween may complete after this component is gone, so the callback checks the handle
    // before it touches busy.
    engine::Handle<engine::Component> self(this);
    Tween(handle).SetId(TweenTag()).OnComplete([self, this] {
        if (self) busy = false;
    });
}

}  // namespace zeph
