/*
 * Adds to a stored yaw and writes all three world angles back each frame, which overrides outside
 * rotation until SyncAngles reads it in.
 */
#include "QelBehaviour/BhvRotateAlone.h"

#include "engine/time/Time.h"

namespace zeph {

void BhvRotateAlone::SyncAngles() {
    angles = transform()->EulerAngles();
}

void BhvRotateAlone::Update() {
    angles.y += speed * engine::Time::DeltaTime();
    transform()->SetEulerAngles(angles);
}

}  // namespace zeph
