/*
 * Msg holds a text at full opacity for 0.3 seconds, then fades it over 0.7 while a parallel
 * sequence lifts it by 100 and pools the object after 1 second in all.
 */
#include "screens/BallTip.h"

#include "engine/tween/Tween.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/tweenfx/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/TipManager.h"
#include "screens/internal/TipParts.h"

namespace zeph {

using engine::Sequence;
namespace fx = engine::TweenFx;

using tip_parts::GroupOf;
using tip_parts::KeepOwn;
using tip_parts::OutlineOf;
using tip_parts::PutBack;

void BallTip::Awake() {
    KeepOwn(this, txtInfo);
    // Read before the first fade, which takes the outline's alpha to 0; Msg restores this colour
    // for each new text.
    if (engine::Outline* outline = OutlineOf(txtInfo)) outlineColor_ = outline->effectColor;
}

void BallTip::Msg(const std::string& text) {
    engine::GameObject* go = gameObject();
    transform()->SetLocalScale(engine::Vec3::One());
    if (engine::Text* label = txtInfo.Get()) label->text = text;
    engine::Tweens::Kill(go);
    engine::CanvasGroup* group = GroupOf(go);
    group->alpha = 1;
    engine::Outline* outline = OutlineOf(txtInfo);
    if (outline) outline->effectColor = outlineColor_;

    Sequence fade = Sequence::Create().AppendInterval(0.3f).Append(fx::DOFade(group, 0, 0.7f));
    if (outline) fade.Join(fx::DOFade(outline, 0, 0.7f));
    fade.SetId(go).SetLink(go->Watch());
    // The callback runs a second later, so it holds a handle, which can tell that the object is
    // gone, and not the raw pointer.
    engine::Handle<engine::GameObject> self(go);
    Sequence::Create()
        .AppendInterval(0.3f)
        .Append(fx::DOMoveY(transform(), transform()->Position().y + 100, 0.7f))
        .AppendCallback([self] { PutBack(self, TipManager::kBallPool); })
        .SetId(go)
        .SetLink(go->Watch());
}

}  // namespace zeph
