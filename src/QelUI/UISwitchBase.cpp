/*
 * Clamps an index and walks the parent's children, passing each one its on or off state through
 * UpdateChild. SwitchRule supplies the clamping, order and selection.
 */
#include "QelUI/UISwitchBase.h"

#include "engine/core/Log.h"

namespace zeph {

using engine::Transform;

void UISwitchBase::Awake() {
    if (!parent) parent = transform();
}

Transform* UISwitchBase::Parent() const {
    Transform* p = parent.Get();
    if (!p) engine::log::Warn("UISwitchBase on '{}': no parent to switch", gameObject()->Name());
    return p;
}

void UISwitchBase::SetIndex(int value) {
    Transform* p = Parent();
    const int clamped = SwitchRule::Clamp(mode, value, p ? p->ChildCount() : 0);
    UpdateFromIndex(clamped);
    // Assigned after the walk, so index() still returns the previous value inside UpdateChild.
    // With no parent the clamp gives 0, and that is stored.
    _index = clamped;
}

void UISwitchBase::UpdateFromIndex(int value) {
    Transform* p = Parent();
    if (!p) return;
    for (int i = 0; i < p->ChildCount(); ++i) {
        UpdateChild(SwitchRule::ChildAt(p, i, isReverse), SwitchRule::IsOn(mode, i, value));
    }
}

int UISwitchBase::GetMaxIndex() const {
    const Transform* p = parent.Get();
    return p ? p->ChildCount() : 0;
}

}  // namespace zeph
