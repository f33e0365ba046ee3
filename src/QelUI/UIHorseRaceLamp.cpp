/*
 * Cycles through the children with a coroutine that starts on enable and is stopped on disable.
 * The index survives in between, so the cycle resumes at the same child.
 */
#include "QelUI/UIHorseRaceLamp.h"

#include "engine/core/Log.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/ui/RectTransform.h"

namespace zeph {

using engine::Transform;
using engine::Vec3;

// Stacks the children upwards, one height apart, with the first in the visible place.
void UIHorseRaceLamp::ResetState() {
    Transform* t = transform();
    for (int i = 0; i < t->ChildCount(); ++i)
        engine::SetLastingLocalPosition(t->GetChild(i), {0, height * static_cast<float>(i), 0});
}

void UIHorseRaceLamp::OnEnable() {
    StartCoroutine(RunRace());
}

engine::Routine UIHorseRaceLamp::RunRace() {
    for (;;) {
        Transform* t = transform();
        // Read anew each turn, so added or removed children are taken into account.
        const int n = t->ChildCount();
        if (n == 0) {
            // Nothing to show: wait rather than divide by zero, and pick up children added later.
            engine::log::Warn("UIHorseRaceLamp on '{}': no children to show", gameObject()->Name());
            co_await engine::WaitSeconds{displayTime > 0 ? displayTime : 1.0f};
            continue;
        }
        // With 3 children, index 3 shows child 0 and sends child 2 out.
        const int cur = index % n;
        const int prev = (index - 1) % n;  // keeps the dividend's sign: -1 while index is 0
        for (int i = 0; i < n; ++i) {
            Transform* child = t->GetChild(i);
            if (i == cur) {
                engine::TweenFx::DOLocalMove(child, Vec3::Zero(), transitionTime);
            } else if (i == prev) {
                engine::TweenFx::DOLocalMove(child, {0, height, 0}, transitionTime);
            } else {
                // Parks the others below, ready to slide up.
                engine::SetLastingLocalPosition(child, {0, -height, 0});
            }
        }
        // The slide runs within this pause, not before it.
        co_await engine::WaitSeconds{displayTime};
        ++index;
    }
}

}  // namespace zeph
