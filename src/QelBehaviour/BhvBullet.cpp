/*
 * Adds the frame's acceleration to the speed before moving, so the step already uses the raised
 * speed; the drop acts on y whatever the heading.
 */
#include "QelBehaviour/BhvBullet.h"

#include "engine/time/Time.h"

namespace zeph {

void BhvBullet::Update() {
    const float dt = engine::Time::DeltaTime();
    speed += acceleration * dt;
    engine::Transform* t = transform();
    engine::Vec3 p = t->Position() + t->Forward() * (speed * dt);
    p.y -= gravity * dt;
    t->SetPosition(p);
}

}  // namespace zeph
