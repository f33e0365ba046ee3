#include "QelBehaviour/BhvSineRotate.h"

#include "engine/core/Transform.h"

namespace zeph {

void BhvSineRotate::ResetState() {
    _saveRotation = transform()->LocalRotation();
}

void BhvSineRotate::UpdateFromPhase(float v) {
    engine::Vec3 axis;
    switch (rotateAxis) {
        case Axis::X:
            axis = engine::Vec3::Right();
            break;
        case Axis::Y:
            axis = engine::Vec3::Up();
            break;
        case Axis::Z:
            axis = engine::Vec3::Forward();
            break;
        default:
            transform()->SetLocalRotation(_saveRotation);
            return;
    }
    // Applied after the saved rotation: about the parent's axis, not the object's own.
    transform()->SetLocalRotation(engine::Quat::AngleAxis(v, axis) * _saveRotation);
}

}  // namespace zeph
