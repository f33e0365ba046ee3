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
#include "engine/ui/events/UiEvent.h"

#include <optional>
#include <string>
#include <vector>

namespace zeph {

class IRaycastReceiver {
  public:
    virtual ~IRaycastReceiver() = default;
    [[nodiscard]] virtual std::string GetReceiveTag() const = 0;
    virtual void OnHitRayCast(const engine::RaycastHit3D& hit) = 0;
};

class DragRaycastManager {
  public:
    virtual ~DragRaycastManager() = default;
    static DragRaycastManager*& Instance() {
        static DragRaycastManager* instance = nullptr;
        return instance;
    }
    virtual void OnRaycastHit(const engine::RaycastHit3D& hit) { (void)hit; }
};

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
