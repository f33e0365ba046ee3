/*
 * Turns an index into an on or off state for each child of a parent and applies it through the
 * chosen action. SetIndex clamps, walks the children through UpdateFromIndex, then stores the
 * index. SwitchRule holds the stateless part: which positions are on, which indices are valid and
 * which child stands at a position.
 */
#include "QelUI/UISwitchChild.h"

#include "QelUI/UIColorIndex.h"
#include "QelUI/UIFrameIndex.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace zeph {

using engine::Transform;

// With four children and value 2, SELECT_ONE turns on position 2, DISPLAY_COUNT positions 0 and 1,
// and HIDE_COUNT positions 2 and 3.
bool SwitchRule::IsOn(MODE mode, int position, int value) {
    switch (mode) {
        case MODE::SELECT_ONE:
            return position == value;
        case MODE::DISPLAY_COUNT:
            return position < value;
        case MODE::HIDE_COUNT:
            return position >= value;
    }
    return false;  // a stored value outside the enumeration turns every child off
}

int SwitchRule::Clamp(MODE mode, int value, int childCount) {
    // The count modes accept one more than the last position, meaning all shown or all hidden:
    // four children allow 0 to 4, but SELECT_ONE only 0 to 3. With no children the outer max turns
    // -1 into 0.
    const int largest = mode == MODE::SELECT_ONE ? childCount - 1 : childCount;
    return std::max(0, std::min(value, largest));
}

Transform* SwitchRule::ChildAt(const Transform* parent, int position, bool reverse) {
    const int n = parent->ChildCount();
    // With four children, reversed position 0 is child 3. The caller must pass a position within
    // the child count.
    return parent->GetChild(reverse ? n - 1 - position : position);
}

void UISwitchChild::Awake() {
    if (!parent) parent = transform();
}

Transform* UISwitchChild::Parent() const {
    Transform* p = parent.Get();
    if (!p) engine::log::Warn("UISwitchChild on '{}': no parent to switch", gameObject()->Name());
    return p;
}

void UISwitchChild::SetIndex(int value) {
    Transform* p = Parent();
    const int clamped = SwitchRule::Clamp(mode, value, p ? p->ChildCount() : 0);
    UpdateFromIndex(clamped);
    _index = clamped;
}

void UISwitchChild::UpdateFromIndex(int value) {
    Transform* p = Parent();
    if (!p) return;
    // The count is read each step: an action may not change it, but a stale count would read past the end.
    for (int i = 0; i < p->ChildCount(); ++i) {
        Apply(SwitchRule::ChildAt(p, i, isReverse), SwitchRule::IsOn(mode, i, value));
    }
}

void UISwitchChild::Apply(Transform* child, bool isOn) const {
    switch (action) {
        case ACTION::OBJECT_ACTIVE:
            child->gameObject()->SetActive(isOn);
            break;
        case ACTION::FRAME_INDEX:
            // A child without the component is skipped, so mixed children are allowed.
            if (auto* frame = child->gameObject()->GetComponent<UIFrameIndex>())
                frame->SetIndex(isOn ? 1 : 0);
            break;
        case ACTION::COLOR_INDEX:
            if (auto* color = child->gameObject()->GetComponent<UIColorIndex>())
                color->SetIndex(isOn ? 1 : 0);
            break;
        case ACTION::SCALE_ZERO:
            // The child's active flag is untouched. Turning it on writes a scale of one, so a
            // custom scale is not restored.
            child->SetLocalScale(isOn ? engine::Vec3::One() : engine::Vec3::Zero());
            break;
    }
}

engine::Vec3 UISwitchChild::GetChildPosition(int index) const {
    const Transform* p = parent.Get();
    if (!p || p->ChildCount() == 0) return {};
    // The empty case has to return first, since the upper bound would be -1 and std::clamp needs
    // low <= high.
    const int i = std::clamp(index, 0, p->ChildCount() - 1);
    return SwitchRule::ChildAt(p, i, isReverse)->Position();
}

engine::GameObject* UISwitchChild::GetCurrentChild() const {
    int position = 0;
    switch (mode) {
        case MODE::SELECT_ONE:
        case MODE::HIDE_COUNT:
            position = _index;
            break;
        case MODE::DISPLAY_COUNT:
            // A count of 3 shows positions 0 to 2, so the last one shown is 2. A count of 0 gives
            // -1, which the range check turns into null.
            position = _index - 1;
            break;
    }
    const Transform* own = transform();
    if (position < 0 || position >= own->ChildCount()) return nullptr;
    return own->GetChild(position)->gameObject();
}

Transform* UISwitchChild::GetActiveChild() const {
    const Transform* own = transform();
    for (int i = 0; i < own->ChildCount(); ++i) {
        Transform* c = own->GetChild(i);
        // The first match in child order wins when several are on. Apply changes this flag only
        // for OBJECT_ACTIVE.
        if (c->gameObject()->ActiveSelf()) return c;
    }
    return nullptr;
}

int UISwitchChild::GetMaxIndex() const {
    const Transform* p = parent.Get();
    return p ? p->ChildCount() : 0;
}

}  // namespace zeph
