/*
 * Each hit raises onRaycastHit and refills a countdown; Update drains it by frame time and raises
 * onRaycastExit once when it runs out.
 */
#include "QelUI/DragRaycastReceiver.h"

#include "engine/time/Time.h"

namespace zeph {

void DragRaycastReceiver::OnHitRayCast(const engine::RaycastHit3D&) {
    onRaycastHit.Invoke();
    isRaycastHit = true;
    remainHitTime = hitKeepDuration;
}

void DragRaycastReceiver::Update() {
    if (!isRaycastHit) return;
    remainHitTime -= engine::Time::DeltaTime();
    if (remainHitTime <= 0) {
        isRaycastHit = false;
        onRaycastExit.Invoke();
    }
}

}  // namespace zeph
