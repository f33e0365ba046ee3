/*
 * Plays one rise of the number and hides it 1.05 s after Fly (0.15 + 0.7 + 0.2); origin_, taken in
 * Awake, lets a new flight start from the same place as the last.
 */
#include "cash/UIFlyTipRoot.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tweenfx/TweenFx.h"

#include <fmt/format.h>

namespace zeph {

namespace fx = engine::TweenFx;

void UIFlyTipRoot::Awake() {
    origin_ = transform()->LocalPosition();
}

void UIFlyTipRoot::Fly(int n) {
    engine::GameObject* go = gameObject();
    go->SetActive(true);
    if (engine::Text* label = txtInfo.Get())
        label->text = n > 0 ? fmt::format("+{}", n) : fmt::format("{}", n);
    // Killed before the position is reset: an old rise would move the tip on, and its closing
    // callback would hide the new number early.
    engine::Tweens::Kill(go);
    transform()->SetLocalPosition(origin_);
    engine::Handle<engine::GameObject> self(go);
    auto rise = isLocalMove ? fx::DOLocalMoveY(transform(), origin_.y + this->rise, 0.7f)
                            : fx::DOMoveY(transform(), transform()->Position().y + this->rise, 0.7f);
    engine::Sequence::Create()
        .AppendInterval(0.15f)
        .Append(std::move(rise))
        .AppendInterval(0.2f)
        .AppendCallback([self] {
            if (engine::GameObject* tip = self.Get()) tip->SetActive(false);
        })
        .SetId(go)
        .SetLink(go->Watch());
}

}  // namespace zeph
