/*
 * Shows one message on a pooled object: Msg stops the old tweens, resets scale, position and
 * alpha, fits the widths to the text, then starts two sequences side by side. One moves the toast
 * and hands it back to the pool, the other fades it.
 */
#include "screens/MsgTip.h"

#include "QelUtils/pools/EasyPoolMgr.h"
#include "engine/tween/Tween.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/tweenfx/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "screens/TipManager.h"
#include "screens/internal/TipParts.h"

namespace zeph {

using engine::Sequence;
namespace fx = engine::TweenFx;

void MsgTip::Awake() {
    tip_parts::KeepOwn(this, txtInfo);
    if (engine::Image* bg = background.Get(); bg && !bg->transform()->IsChildOf(transform()))
        background = GetComponentInChildren<engine::Image>(true);
}

void MsgTip::Msg(const std::string& text) {
    engine::GameObject* go = gameObject();
    // The last toast on this object may still be fading (its fade ends 0.1 s after it went back to the
    // pool); it must not fade this one out.
    engine::Tweens::Kill(go);
    transform()->SetLocalScale(engine::Vec3::One());
    if (engine::Text* label = txtInfo.Get()) {
        label->text = text;
        // Measured after the text is set, since the width must be the new message's; the
        // background then gets this width plus padding, so 300 becomes 360.
        const float width = label->preferredWidth();
        engine::EnsureRectTransform(label->gameObject())
            ->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
        if (engine::Image* bg = background.Get())
            engine::EnsureRectTransform(bg->gameObject())
                ->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width + padding);
    }
    engine::EnsureRectTransform(go)->SetLocalPosition(engine::Vec3::Zero());
    auto* group = go->GetComponent<engine::CanvasGroup>();
    if (!group) group = go->AddComponent<engine::CanvasGroup>();
    group->alpha = 1;

    engine::Handle<engine::GameObject> self(go);
    // 0.5 + 0.7 + 0.7 puts the callback at 1.9 s. Both sequences carry the object as their id,
    // which is how the Kill at the top of the next Msg finds them.
    Sequence::Create()
        .AppendInterval(0.5f)
        .Append(fx::DOLocalMoveY(transform(), 200, 0.7f))
        .AppendInterval(0.7f)
        .AppendCallback([self] {
            if (engine::GameObject* tip = self.Get())
                if (EasyPoolMgr* pools = EasyPoolMgr::I()) pools->PutTarget(TipManager::kMsgPool, tip);
        })
        .SetId(go)
        .SetLink(go->Watch());
    // Runs from 1.5 s to 2.0 s, so it outlasts the return to the pool.
    Sequence::Create().AppendInterval(1.5f).Append(fx::DOFade(group, 0, 0.5f)).SetId(go).SetLink(go->Watch());
}

}  // namespace zeph
