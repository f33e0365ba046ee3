/*
 * Msg restarts the tip from full opacity, then runs a fade and a rise side by side; both last 0.2
 * + 0.5 = 0.7 seconds, and the rise ends by putting the object back in its pool.
 */
#include "screens/BallStrTip.h"

#include "engine/tween/Tween.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/tweenfx/UiTweens.h"
#include "screens/TipManager.h"
#include "screens/internal/TipParts.h"

namespace zeph {

using engine::Sequence;
using tip_parts::GroupOf;
using tip_parts::KeepOwn;
using tip_parts::OutlineOf;
using tip_parts::PutBack;
namespace fx = engine::TweenFx;

void BallStrTip::Awake() {
    KeepOwn(this, txtInfo);
}

void BallStrTip::Msg(const std::string& text) {
    engine::GameObject* go = gameObject();
    transform()->SetLocalScale(engine::Vec3::One());
    if (engine::Text* label = txtInfo.Get()) label->text = text;
    // Must come before the resets of alpha and outline: a fade still running would overwrite them,
    // and the old callback would pool the object while the new text shows. It finds the tweens by
    // the id go.
    engine::Tweens::Kill(go);
    engine::CanvasGroup* group = GroupOf(go);
    group->alpha = 1;
    engine::Outline* outline = OutlineOf(txtInfo);
    Sequence fade = Sequence::Create();
    if (outline) {
        outline->effectColor = kOutline;
        fx::DOFade(outline, 0, 0.5f).SetId(go).SetLink(go->Watch());
    }
    fade.AppendInterval(0.2f).Append(fx::DOFade(group, 0, 0.5f));
    if (outline) fade.Join(fx::DOFade(outline, 0, 0.5f));
    fade.SetId(go).SetLink(go->Watch());
    engine::Handle<engine::GameObject> self(go);
    Sequence::Create()
        .AppendInterval(0.2f)
        .Append(fx::DOMoveY(transform(), transform()->Position().y + 100, 0.5f))
        .AppendCallback([self] { PutBack(self, TipManager::kBallStrPool); })
        .SetId(go)
        .SetLink(go->Watch());
}

}  // namespace zeph
