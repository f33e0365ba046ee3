/*
 * Adds a wave value to a captured base and writes the sum to the one transform component that the
 * movement selects. AfterInit captures the base, and UpdateFromPhase applies the wave to it
 * through ReadAxis and WriteAxis. For positions and angles, lastKnownValue remembers what was last
 * written, so a difference on the next update is taken as an outside move and shifts the base.
 * Scales are written from the base alone, and the value movement touches no transform.
 */
#include "QelBehaviour/BhvSine.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace zeph {

using engine::Vec3;

// The base is read from the object as it stands. Called mid-wave on the same axis, it makes the
// displaced place the new centre: a rest position of 0 displaced by 1 gives a base of 1. An axis
// left behind keeps its last written value.
void BhvSine::SetMovement(Movement m) {
    movement = m;
    AfterInit();
}

float BhvSine::ReadAxis() const {
    const engine::Transform* t = transform();
    switch (movement) {
        case Movement::horizontal:
            return t->LocalPosition().x;
        case Movement::vertical:
            return t->LocalPosition().y;
        case Movement::depth:
            return t->LocalPosition().z;
        case Movement::scale:
        // Uniform scale is represented by x alone.
        case Movement::scaleX:
            return t->LocalScale().x;
        case Movement::scaleY:
            return t->LocalScale().y;
        case Movement::scaleZ:
            return t->LocalScale().z;
        case Movement::eulerX:
            return t->LocalEulerAngles().x;
        case Movement::eulerY:
            return t->LocalEulerAngles().y;
        case Movement::eulerZ:
            return t->LocalEulerAngles().z;
        case Movement::value:
            return 0.0f;
    }
    // Reached only when movement holds a number outside the enum.
    return 0.0f;
}

void BhvSine::WriteAxis(float v) {
    engine::Transform* t = transform();
    // The whole vectors are read first and one component replaced, so the other two keep whatever
    // other code has given them.
    Vec3 p = t->LocalPosition();
    Vec3 s = t->LocalScale();
    Vec3 e = t->LocalEulerAngles();
    switch (movement) {
        // On a UI object the canvas re-applies its rect: the move must go through it to last.
        case Movement::horizontal:
            p.x = v;
            return engine::SetLastingLocalPosition(t, p);
        case Movement::vertical:
            p.y = v;
            return engine::SetLastingLocalPosition(t, p);
        case Movement::depth:
            p.z = v;
            return engine::SetLastingLocalPosition(t, p);
        case Movement::scale:
            // All three components get the same value, so an object scaled (1, 2, 3) becomes
            // uniform about 1 at the first write.
            return t->SetLocalScale({v, v, v});
        case Movement::scaleX:
            s.x = v;
            return t->SetLocalScale(s);
        case Movement::scaleY:
            s.y = v;
            return t->SetLocalScale(s);
        case Movement::scaleZ:
            s.z = v;
            return t->SetLocalScale(s);
        case Movement::eulerX:
            e.x = v;
            return t->SetLocalEulerAngles(e);
        case Movement::eulerY:
            e.y = v;
            return t->SetLocalEulerAngles(e);
        case Movement::eulerZ:
            e.z = v;
            return t->SetLocalEulerAngles(e);
        case Movement::value:
            return;
    }
}

void BhvSine::AfterInit() {
    switch (movement) {
        case Movement::horizontal:
        case Movement::vertical:
        case Movement::depth:
        case Movement::scale:
        case Movement::scaleX:
        case Movement::scaleY:
        case Movement::scaleZ:
        case Movement::eulerX:
        case Movement::eulerY:
        case Movement::eulerZ:
            initialValue = ReadAxis();
            break;
        case Movement::value:
            initialValue = 0.0f;
            break;
        // A number outside the enum only logs; the base stays as it was.
        default:
            engine::log::Warn("Invalid sin movement type");
            break;
    }
    // Starting equal to the base keeps the first update from seeing an outside move that never
    // happened.
    lastKnownValue = initialValue;
}

void BhvSine::UpdateFromPhase(float v) {
    switch (movement) {
        case Movement::horizontal:
        case Movement::vertical:
        case Movement::depth:
        case Movement::eulerY:
        case Movement::eulerZ:
        case Movement::eulerX: {
            const float current = ReadAxis();
            // With base 2 and a last value of 2.5, an object found at 3.5 was moved by 1, so the
            // base becomes 3 and the wave goes on about it.
            if (current != lastKnownValue) initialValue += current - lastKnownValue;
            float target = initialValue + v;
            if (movement == Movement::eulerX) {
                // A tilt past ±90° would flip the other two angles; fold it back into [-90, 90].
                target = std::fmod(target, 180.0f);
                // fmod keeps the sign of its input, so both sides need a check: 350 leaves 170 and
                // becomes -10, while -350 leaves -170 and becomes 10.
                if (target > 90.0f) target -= 180.0f;
                if (target < -90.0f) target += 180.0f;
            }
            WriteAxis(target);
            // Read back, so that the engine's normalisation of angles never reads as an outside move.
            lastKnownValue = ReadAxis();
            break;
        }
        case Movement::scale:
        case Movement::scaleX:
        case Movement::scaleY:
        case Movement::scaleZ:
            // No outside change is looked for here: a scale set by other code is overwritten at
            // the next update.
            WriteAxis(initialValue + v);
            break;
        case Movement::value:
            break;
    }
}

}  // namespace zeph
