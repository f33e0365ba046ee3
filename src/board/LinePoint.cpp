/*
 * Runs the endless pulse of one guide dot and picks its sprite. `pulseState` records the phase in
 * play, so ScaleTo can be called repeatedly without restarting the motion; StopScaleTo resets it,
 * so that the next ScaleTo begins afresh.
 */
#include "board/LinePoint.h"

#include "QelBehaviour/BhvSpriteIndex.h"
#include "engine/core/Transform.h"
#include "engine/tweenfx/TweenFx.h"

namespace zeph {

void LinePoint::Awake() {
    // A clone's handles still point into its template: find its own sprite choice.
    SpriteIndex = GetComponentInChildren<BhvSpriteIndex>(true);
}

void LinePoint::Start() {
    pulseState = 0;
}

void LinePoint::ScaleTo(int index) {
    const int state = index % 2 == 1 ? 2 : 1;
    if (pulseState == state) return;
    // The old sequence must end before the new one starts, or both would drive the same scale.
    pulse.Kill();
    pulseState = state;
    const engine::Vec3 from = state == 2 ? bigScale : smallScale;
    const engine::Vec3 to = state == 2 ? smallScale : bigScale;
    engine::Transform* t = transform();
    t->SetLocalScale(from);
    pulse = engine::Sequence::Create();
    // Out and back take 0.5 s each by default; the cycle ends at the scale it began with, so the
    // restart shows no jump.
    pulse.Append(engine::TweenFx::DOScale(t, to, pulseTime))
        .Append(engine::TweenFx::DOScale(t, from, pulseTime))
        .SetLoops(engine::kInfiniteLoops, engine::LoopType::Restart)
        .SetLink(t->Watch());
}

void LinePoint::StopScaleTo() {
    pulse.Kill();
    pulseState = 0;
}

void LinePoint::SetSpriteIndex(int index) {
    BhvSpriteIndex* choice = SpriteIndex.Get();
    if (choice && choice->index() != index) choice->index(index);
}

}  // namespace zeph
