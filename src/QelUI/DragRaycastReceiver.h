#pragma once
// DragRaycastReceiver: a raycast receiver on a 3D object that raises "hit" while a drag ray touches it
// and "exit" once the ray has been off it for hitKeepDuration.

#include "QelUI/IRaycastReceiver.h"
#include "engine/core/Component.h"
#include "engine/ui/events/UiEvent.h"

#include <string>

namespace zeph {

class DragRaycastReceiver : public engine::ComponentT<DragRaycastReceiver>, public IRaycastReceiver {
  public:
    std::string receiveTag;
    engine::UiEvent<> onRaycastHit;
    engine::UiEvent<> onRaycastExit;
    bool isRaycastHit = false;
    float hitKeepDuration = 0.1f;
    float remainHitTime = 0.1f;

    void Awake() override { remainHitTime = 0; }
    void Update() override;
    [[nodiscard]] std::string GetReceiveTag() const override { return receiveTag; }
    void OnHitRayCast(const engine::RaycastHit3D& hit) override;
};

}  // namespace zeph
