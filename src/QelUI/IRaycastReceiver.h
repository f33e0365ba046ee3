#pragma once
// What a 3D object must offer to be hit by a UIDragRaycast: the tag it answers to, and the hit.

#include "engine/scene/Physics3D.h"

#include <string>

namespace zeph {

class IRaycastReceiver {
  public:
    virtual ~IRaycastReceiver() = default;
    [[nodiscard]] virtual std::string GetReceiveTag() const = 0;
    virtual void OnHitRayCast(const engine::RaycastHit3D& hit) = 0;
};

}  // namespace zeph
