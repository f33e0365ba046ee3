/*
 * Copies position only, so rotation and scale stay free; without a live target the object stays
 * where it is.
 */
#include "QelBehaviour/BhvPin.h"

#include "engine/time/Time.h"

namespace zeph {

void BhvPin::Update() {
    if (engine::Transform* t = target.Get()) transform()->SetPosition(t->Position());
}

}  // namespace zeph
