/*
 * Moves an icon with the pointer during a drag and casts a ray through it to find 3D receivers.
 * Drag events move the icon and set the flag, Update casts while the flag is set, and the end of
 * the drag casts once more. A hit goes to the manager, then to the first receiver on the object if
 * its tag fits.
 */
#include "QelUI/UIDragRaycast.h"

#include "QelUI/DragRaycastManager.h"
#include "QelUI/IRaycastReceiver.h"
#include "engine/scene/Collider3D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace zeph {

void UIDragRaycast::Awake() {
    // An icon assigned beforehand is kept.
    if (!mIcon) mIcon = engine::GameObject::Create("DragIcon", transform());
}

void UIDragRaycast::PlaceIcon(engine::Vec2 pointer) {
    if (engine::GameObject* icon = mIcon.Get()) {
        engine::SetLastingPosition(icon->transform(), {pointer.x + offset.x, pointer.y + offset.y, 0});
    }
}

void UIDragRaycast::Cast() {
    engine::GameObject* icon = mIcon.Get();
    if (!icon) return;
    const engine::Vec3 p = icon->transform()->Position();
    // The icon's position, offset included, serves as the screen point; a miss empties lastHit.
    lastHit = engine::Physics3D::RaycastFromScreen({p.x, p.y});
    if (lastHit) OnRaycastHit(*lastHit);
}

void UIDragRaycast::OnBeginDrag(engine::PointerEventData&) {
    isDragging = true;
}

void UIDragRaycast::OnDrag(engine::PointerEventData& eventData) {
    isDragging = true;
    PlaceIcon(eventData.position);
}

void UIDragRaycast::Update() {
    if (isDragging) Cast();
}

void UIDragRaycast::OnEndDrag(engine::PointerEventData& eventData) {
    isDragging = false;
    PlaceIcon(eventData.position);
    // Must come before the icon's reset below, since the ray is cast from where the icon is.
    Cast();
    if (engine::GameObject* icon = mIcon.Get())
        engine::SetLastingLocalPosition(icon->transform(), engine::Vec3::Zero());
}

void UIDragRaycast::OnRaycastHit(const engine::RaycastHit3D& hit) {
    if (DragRaycastManager* manager = DragRaycastManager::Instance()) manager->OnRaycastHit(hit);
    if (!hit.collider) return;
    // Any component of the hit object that takes rays, in component order.
    IRaycastReceiver* receiver = nullptr;
    const engine::GameObject* go = hit.collider->gameObject();
    for (int i = 0; i < go->ComponentCount() && !receiver; ++i)
        receiver = dynamic_cast<IRaycastReceiver*>(go->GetComponentAt(i));
    if (!receiver) return;
    const std::string tag = receiver->GetReceiveTag();
    // An untagged receiver takes hits from any emitter; a tagged one needs its tag in emitTags.
    if (!tag.empty() && std::find(emitTags.begin(), emitTags.end(), tag) == emitTags.end()) return;
    receiver->OnHitRayCast(hit);
}

}  // namespace zeph
