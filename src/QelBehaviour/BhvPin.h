#pragma once
// BhvPin: keeps its object on another object's world position, frame by frame.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zeph {

class BhvPin : public engine::ComponentT<BhvPin> {
  public:
    engine::Handle<engine::Transform> target;

    void Update() override;
    void OnDestroy() override { UnPin(); }

    void Pin(engine::Transform* trans) { target = trans; }
    void UnPin() { target.Reset(); }
};
}  // namespace zeph
