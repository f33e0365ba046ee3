#pragma once
// Drag-and-drop over 3D scene objects: UIDragRaycast, on a draggable UI element, moves an icon with the
// finger and casts a ray from the main camera through it every frame; a receiver (any component with
// IRaycastReceiver, such as DragRaycastReceiver, which raises "hit" while the ray touches its object and
// "exit" shortly after it stops) on an object with a 3D collider is told of each hit. Emitters and
// receivers pair by tag; DragRaycastManager sees every hit first.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Physics3D.h"
#include "engine/ui/events/EventHandlers.h"

#include <optional>
#include <string>
#include <vector>

namespace zeph {

class UIDragRaycast : public engine::ComponentT<UIDragRaycast>,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
  public:
    engine::Handle<engine::GameObject> mIcon;
    engine::Vec2 offset;
    bool isDragging = false;
    std::vector<std::string> emitTags;
    std::optional<engine::RaycastHit3D> lastHit;

    void Awake() override;
    void Update() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void OnRaycastHit(const engine::RaycastHit3D& hit);
    void OnRaycastHitCancel() {}

  private:
    void PlaceIcon(engine::Vec2 pointer);
    void Cast();
};

}  // namespace zeph
