/*
 * Staggers tweens over the direct children of a panel. PopStart records rest states through
 * ResetChildren, puts each child into a displaced, shrunk or transparent start state and tweens it
 * back to rest. PopEnd tweens the children away from where they stand and deactivates none of
 * them. Both pick the effect by animateType and scale its strength by an ease value, where 1 is
 * the full effect and 0 leaves slides without distance.
 */
#include "QelUI/UIGroupAnimate.h"

#include "engine/tween/Tween.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/tweenfx/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

#include <algorithm>
#include <cstdint>

namespace zeph {

using engine::Transform;
using engine::Vec3;

namespace {

// An Image is preferred over a Text; the result is null when the object has neither, and callers
// then skip the child.
engine::Graphic* FadeTarget(engine::GameObject* go) {
    if (auto* image = go->GetComponent<engine::Image>()) return image;
    return go->GetComponent<engine::Text>();
}

// Without a RectTransform the size is zero, so a sideways or vertical slide covers no distance.
engine::Vec2 RectSize(const Transform* t) {
    auto* rt = t->gameObject()->GetComponent<engine::RectTransform>();
    return rt ? rt->rect().size() : engine::Vec2{};
}

// Maps strength to scale: 0 gives 1, 0.25 gives 0.75, and 1 or more gives 0. A negative strength
// leaves the scale at 1.
float ScaleFactor(float e) {
    return e >= 0 ? 1 - std::min(e, 1.0f) : 1.0f;
}

// Adds the missing group, so that the child and what lies beneath it can be faded through one
// alpha.
engine::CanvasGroup* GroupOf(engine::GameObject* go) {
    auto* group = go->GetComponent<engine::CanvasGroup>();
    return group ? group : go->AddComponent<engine::CanvasGroup>();
}

}  // namespace

// The key follows the object and not its sibling position, so reordering the children keeps their
// rest states matched.
std::string UIGroupAnimate::Key(const Transform* child) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(child->gameObject()));
}

void UIGroupAnimate::ResetChildren() {
    Transform* t = transform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        Transform* child = t->GetChild(i);
        // try_emplace leaves an existing entry alone. A later PopStart finds the children where
        // PopEnd moved them, and overwriting would record those places as rest.
        restStates.try_emplace(Key(child), GroupChildState{child->LocalPosition(), child->LocalEulerAngles(),
                                                           child->LocalScale()});
        child->gameObject()->SetActive(false);
    }
}

void UIGroupAnimate::PopStart() {
    gameObject()->SetActive(true);
    // Must run before the loop: looking up a child without a recorded state would create a default
    // entry and send the child to the origin.
    ResetChildren();
    Transform* t = transform();
    const float e = easeValuePopIn;
    const float d = speedPopIn;
    int index = 0;
    for (int i = 0; i < t->ChildCount(); ++i) {
        Transform* child = t->GetChild(i);
        engine::GameObject* go = child->gameObject();
        go->SetActive(true);
        const GroupChildState& rest = restStates[Key(child)];
        // With offsetDelayTime 0.1 and delayTime 0, the third child starts after 0.2 seconds.
        const float delay = static_cast<float>(index) * offsetDelayTime + delayTime;
        switch (animateType) {
            case AnimateType::Fade: {
                engine::Graphic* g = FadeTarget(go);
                if (!g) continue;  // only activated; takes no place in the stagger
                // At strength 1 the graphic starts fully transparent, at 0.3 it starts at alpha
                // 0.7.
                g->color.a = 1 - e;
                engine::TweenFx::DOFade(g, 1, d).SetDelay(delay).SetEase(easePopIn);
                break;
            }
            case AnimateType::MoveCenterHorizontal: {
                // A child left of the panel's position starts further left, any other further
                // right, by its own width times the strength. A negative strength reverses the
                // side.
                const float s = child->Position().x < t->Position().x ? -1.0f : 1.0f;
                engine::SetLastingLocalPosition(child,
                                                rest.localPosition + Vec3{s * RectSize(child).x * e, 0, 0});
                engine::TweenFx::DOLocalMove(child, rest.localPosition, d).SetDelay(delay).SetEase(easePopIn);
                break;
            }
            case AnimateType::MoveCenterVertical: {
                // The sign runs opposite to the horizontal case: a child below the panel's
                // position starts above its rest place and moves down into it.
                const float s = child->Position().y < t->Position().y ? 1.0f : -1.0f;
                engine::SetLastingLocalPosition(child,
                                                rest.localPosition + Vec3{0, s * RectSize(child).y * e, 0});
                engine::TweenFx::DOLocalMove(child, rest.localPosition, d).SetDelay(delay).SetEase(easePopIn);
                break;
            }
            case AnimateType::Scale:
                // The start scale is uniform and does not depend on the rest scale, which is where
                // the tween ends.
                child->SetLocalScale(Vec3::One() * ScaleFactor(e));
                engine::TweenFx::DOScale(child, rest.localScale, d).SetDelay(delay).SetEase(easePopIn);
                break;
            case AnimateType::MoveBottomToTop: {
                // Position and alpha share delay, length and ease, so the child becomes opaque
                // just as it arrives.
                engine::CanvasGroup* group = GroupOf(go);
                group->alpha = 0;
                engine::SetLastingLocalPosition(child, rest.localPosition - Vec3{0, 400 * e, 0});
                engine::TweenFx::DOLocalMove(child, rest.localPosition, d).SetDelay(delay).SetEase(easePopIn);
                engine::TweenFx::DOFade(group, 1, d).SetDelay(delay).SetEase(easePopIn);
                break;
            }
        }
        ++index;
    }
}

// With 3 children, offsetDelayTime 0.1 and delayTime 0, the delays are 0.3, 0.2 and 0.1 seconds in
// child order.
void UIGroupAnimate::PopEnd() {
    Transform* t = transform();
    const float e = easeValuePopOut;
    const float d = speedPopOut;
    // The first child leaves last: its delay is one stagger per child.
    float delay = static_cast<float>(t->ChildCount()) * offsetDelayTime + delayTime;
    for (int i = 0; i < t->ChildCount(); ++i) {
        Transform* child = t->GetChild(i);
        engine::GameObject* go = child->gameObject();
        switch (animateType) {
            case AnimateType::Fade: {
                engine::Graphic* g = FadeTarget(go);
                // Leaves the loop turn before the delay is lowered, so the next child gets the
                // same delay this one would have had.
                if (!g) continue;
                engine::TweenFx::DOFade(g, 0, d).SetDelay(delay).SetEase(easePopOut);
                break;
            }
            case AnimateType::MoveCenterHorizontal: {
                const float s = child->Position().x < t->Position().x ? -1.0f : 1.0f;
                // The target is relative to the position at the time of the call and not to the
                // recorded rest place.
                engine::TweenFx::DOLocalMove(
                    child, child->LocalPosition() + Vec3{s * RectSize(child).x * e, 0, 0}, d)
                    .SetDelay(delay)
                    .SetEase(easePopOut);
                break;
            }
            case AnimateType::MoveCenterVertical: {
                const float dy =
                    child->Position().y < t->Position().y ? -RectSize(child).y * e : RectSize(child).y * e;
                engine::TweenFx::DOLocalMove(child, child->LocalPosition() + Vec3{0, dy, 0}, d)
                    .SetDelay(delay)
                    .SetEase(easePopOut);
                break;
            }
            case AnimateType::Scale:
                engine::TweenFx::DOScale(child, Vec3::One() * ScaleFactor(e), d)
                    .SetDelay(delay)
                    .SetEase(easePopOut);
                break;
            case AnimateType::MoveBottomToTop: {
                // A child that is still inactive is switched on first, so that its exit can be
                // seen.
                go->SetActive(true);
                engine::CanvasGroup* group = GroupOf(go);
                engine::TweenFx::DOFade(group, 0, d).SetDelay(delay).SetEase(easePopOut);
                engine::TweenFx::DOLocalMove(child, child->LocalPosition() - Vec3{0, 400 * e, 0}, d)
                    .SetDelay(delay)
                    .SetEase(easePopOut);
                break;
            }
        }
        delay -= offsetDelayTime;
    }
}

}  // namespace zeph
