#pragma once
// The few transform and graphic tweens the widget kit plays, written over Tween::To so that every one is
// linked to the life of the object it moves (a tween never writes into a destroyed object).

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenMotion.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace zeph::qelui {

inline engine::TweenVec3 ToTween(engine::Vec3 v) {
    return {v.x, v.y, v.z};
}
inline engine::Vec3 FromTween(engine::TweenVec3 v) {
    return {v.x, v.y, v.z};
}

// Sets a local position that lasts: a UI object's x and y belong to its RectTransform, which the canvas
// re-applies every frame, so they are moved through the anchored position there.
inline void SetLocalPosition(engine::Transform* t, engine::Vec3 p) {
    if (auto* rt = t->gameObject()->GetComponent<engine::RectTransform>()) {
        const engine::Vec3 now = t->LocalPosition();
        rt->SetAnchoredPosition(rt->anchoredPosition() + engine::Vec2{p.x - now.x, p.y - now.y});
        t->SetLocalPosition({t->LocalPosition().x, t->LocalPosition().y, p.z});
        return;
    }
    t->SetLocalPosition(p);
}

// The world-space form of SetLocalPosition.
inline void SetPosition(engine::Transform* t, engine::Vec3 p) {
    const engine::Transform* parent = t->Parent();
    SetLocalPosition(t, parent ? parent->InverseTransformPoint(p) : p);
}

inline engine::Tween LocalScaleTo(engine::Transform* t, engine::Vec3 to, float duration) {
    return engine::Tween::To([t] { return ToTween(t->LocalScale()); },
                             [t](engine::TweenVec3 v) { t->SetLocalScale(FromTween(v)); }, ToTween(to),
                             duration)
        .SetLink(t->Watch());
}

inline engine::Tween LocalMoveTo(engine::Transform* t, engine::Vec3 to, float duration) {
    return engine::Tween::To([t] { return ToTween(t->LocalPosition()); },
                             [t](engine::TweenVec3 v) { SetLocalPosition(t, FromTween(v)); }, ToTween(to),
                             duration)
        .SetLink(t->Watch());
}

inline engine::Tween MoveTo(engine::Transform* t, engine::Vec3 to, float duration) {
    return engine::Tween::To([t] { return ToTween(t->Position()); },
                             [t](engine::TweenVec3 v) { SetPosition(t, FromTween(v)); }, ToTween(to),
                             duration)
        .SetLink(t->Watch());
}

// Euler angles tweened as plain numbers, so that a turn beyond 360 degrees runs through the full angle.
inline engine::Tween LocalRotateTo(engine::Transform* t, engine::Vec3 from, engine::Vec3 to, float duration) {
    return engine::Tween::Number(
               0.0f, 1.0f, duration,
               [t, from, to](float p) { t->SetLocalEulerAngles(engine::Vec3::Lerp(from, to, p)); })
        .SetLink(t->Watch());
}

inline engine::Tween FadeTo(engine::Graphic* g, float alpha, float duration) {
    return engine::Tween::To([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha, duration)
        .SetLink(g->Watch());
}

inline engine::Tween FadeTo(engine::CanvasGroup* group, float alpha, float duration) {
    return engine::Tween::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha,
                             duration)
        .SetLink(group->Watch());
}

// A punch of the local scale or the local angles: out to `punch`, then shrinking swings back to the value
// the property had when the punch began.
inline engine::Tween PunchScale(engine::Transform* t, engine::Vec3 punch, float duration, int vibrato,
                                float elasticity) {
    const engine::Vec3 base = t->LocalScale();
    const engine::PunchSettings settings{vibrato, elasticity};
    return engine::Tween::Number(0.0f, 1.0f, duration,
                                 [t, base, punch, settings](float p) {
                                     t->SetLocalScale(base + FromTween(engine::TweenMotion::Punch(
                                                                 ToTween(punch), p, settings)));
                                 })
        .SetEase(engine::Ease::Linear)
        .SetLink(t->Watch());
}

inline engine::Tween PunchRotation(engine::Transform* t, engine::Vec3 punch, float duration, int vibrato,
                                   float elasticity) {
    const engine::Vec3 base = t->LocalEulerAngles();
    const engine::PunchSettings settings{vibrato, elasticity};
    return engine::Tween::Number(0.0f, 1.0f, duration,
                                 [t, base, punch, settings](float p) {
                                     t->SetLocalEulerAngles(base + FromTween(engine::TweenMotion::Punch(
                                                                       ToTween(punch), p, settings)));
                                 })
        .SetEase(engine::Ease::Linear)
        .SetLink(t->Watch());
}

}  // namespace zeph::qelui
