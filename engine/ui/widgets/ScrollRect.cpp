/*
 * Moves a content rect inside a view in answer to drags, momentum and the pull of its edges.
 * UpdateBounds measures both in the view's local space, and CalculateOffset derives from that how
 * far a position must be corrected to leave no gap, so the bounds have to be fresh before it is
 * asked. The drag handlers place the content from where the drag began. LateUpdate springs or
 * coasts it once released, estimates velocity during a drag, and reports changes since the
 * previous frame.
 */
#include "engine/ui/widgets/ScrollRect.h"

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zeph::engine {

namespace {

// Picks x or y by number so that both axes share one code path; the reference lets callers assign
// through it.
float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far content dragged `overStretching` past an edge is drawn: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // Follows the finger at about half speed at first and approaches viewSize without reaching it:
    // 100 past the edge of a 500 view is drawn about 49.5 past.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`, as the familiar SmoothDamp.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // If the step went past the target, it stops there with no speed left, so the spring never
    // swings to the other side.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
    }
    return output;
}

}  // namespace

void ScrollRect::Awake() {
    // Guarantees the rect that ViewRect falls back on when no viewport is set.
    EnsureRectTransform(gameObject());
}

void ScrollRect::OnDisable() {
    // A disabled view may not hear the end of its drag, and must not resume old momentum when
    // enabled again.
    dragging_ = false;
    velocity_ = {};
}

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    viewBounds_ = view ? view->rect() : UiRect{};
    if (c == nullptr || view == nullptr) {
        contentBounds_ = {};
        return;
    }
    // Going through world corners takes the content's own scale and rotation into account; the
    // result is the upright box around them.
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    // Starts inside out, so that the first corner sets all four sides.
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi{-lo.x, -lo.y};
    for (const Vec3& w : corners) {
        const Vec3 p = view->transform()->InverseTransformPoint(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view is treated as filling it, grown about its pivot, so that it rests
    // where its pivot puts it instead of at one edge.
    const Vec2 pivot = c->pivot();
    // A content height of 300 in a view of 500 with pivot y = 1 leaves an excess of 200, all added
    // below: the box then matches the view when the content rests at the top.
    for (int a = 0; a < 2; ++a) {
        const float excess = At(viewBounds_.size(), a) - (At(hi, a) - At(lo, a));
        if (excess > 0.0f) {
            At(lo, a) -= excess * At(pivot, a);
            At(hi, a) += excess * (1.0f - At(pivot, a));
        }
    }
    contentBounds_ = UiRect::MinMax(lo, hi);
}

UiRect ScrollRect::ContentBounds() {
    UpdateBounds();
    return contentBounds_;
}

UiRect ScrollRect::ViewBounds() {
    UpdateBounds();
    return viewBounds_;
}

// `delta` is a move not yet made, added to the cached bounds. The result is what to add to it to
// close the gap: content whose left edge would stand 30 inside the view gives x = -30. The bounds
// are at least as large as the view, so only one side of an axis can be open.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    const Vec2 min = contentBounds_.min() + delta;
    const Vec2 max = contentBounds_.max() + delta;
    if (horizontal) {
        if (min.x > viewBounds_.xMin())
            offset.x = viewBounds_.xMin() - min.x;
        else if (max.x < viewBounds_.xMax())
            offset.x = viewBounds_.xMax() - max.x;
    }
    if (vertical) {
        if (max.y < viewBounds_.yMax())
            offset.y = viewBounds_.yMax() - max.y;
        else if (min.y > viewBounds_.yMin())
            offset.y = viewBounds_.yMin() - min.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    const Vec2 current = c->anchoredPosition();
    // An axis that is switched off keeps its place whatever the caller computed.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    c->SetAnchoredPosition(position);
    // Callers go on to use the cached bounds, which must match the moved content.
    UpdateBounds();
}

float ScrollRect::Normalized(int axis) {
    UpdateBounds();
    const float contentSize = At(contentBounds_.size(), axis);
    const float viewSize = At(viewBounds_.size(), axis);
    const float contentMin = At(contentBounds_.min(), axis);
    const float viewMin = At(viewBounds_.min(), axis);
    // With nothing to scroll the division would blow up, so the answer is just one end or the
    // other.
    if (contentSize - viewSize <= 1e-4f) return viewMin > contentMin ? 1.0f : 0.0f;
    // With content of 2000 in a view of 500 starting 600 below the view's minimum, this is 600 /
    // 1500 = 0.4. On the vertical axis 0 is therefore the bottom and 1 the top.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = content.Get();
    if (c == nullptr || !std::isfinite(value)) return;
    UpdateBounds();
    const float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
    // The inverse of Normalized: 0.4 with 1500 hidden puts the content's minimum 600 below the
    // view's. The position then shifts by the difference from the present minimum, so the
    // content's anchors and pivot don't matter.
    const float targetMin = At(viewBounds_.min(), axis) - value * hidden;
    Vec2 position = c->anchoredPosition();
    const float next = At(position, axis) + targetMin - At(contentBounds_.min(), axis);
    // Tiny differences are ignored, which also leaves the momentum alone; a real move stops it on
    // this axis only.
    if (std::fabs(At(position, axis) - next) > 0.01f) {
        At(position, axis) = next;
        c->SetAnchoredPosition(position);
        At(velocity_, axis) = 0.0f;
        UpdateBounds();
    }
}

Vec2 ScrollRect::normalizedPosition() {
    return {Normalized(0), Normalized(1)};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalized(p.x, 0);
    SetNormalized(p.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() {
    return Normalized(0);
}

float ScrollRect::verticalNormalizedPosition() {
    return Normalized(1);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A press halts coasting content even if no drag follows.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled()) return;
    RectTransform* view = ViewRect();
    if (view == nullptr || content.Get() == nullptr) return;
    UpdateBounds();
    if (!view->ScreenPointToLocal(eventData.position, pointerStartLocal_)) return;
    contentStartPosition_ = content->anchoredPosition();
    // Set only after the pointer was converted and both start points were stored, since OnDrag
    // relies on them.
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !IsActiveAndEnabled()) return;
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (view == nullptr || c == nullptr) return;
    Vec2 local;
    if (!view->ScreenPointToLocal(eventData.position, local)) return;
    UpdateBounds();
    // Measured from the start of the drag rather than the last event, so errors don't add up and
    // content held at an edge stays there until the pointer comes back.
    Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The cached bounds belong to the current position, so the offset is asked for the distance
    // from there.
    const Vec2 offset = CalculateOffset(position - c->anchoredPosition());
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        // The offset has put the content on the edge; subtracting the damped amount lets it out
        // again. 100 too far gives an offset of -100, and the content ends about 49.5 past the
        // edge.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // velocity_ is kept, so that LateUpdate can let the content coast.
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    UpdateBounds();
    // Unscaled time keeps lists moving while game time is slowed or paused.
    const float dt = Time::UnscaledDeltaTime();
    const Vec2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0.0f &&
        (offset.x != 0.0f || offset.y != 0.0f || velocity_.x != 0.0f || velocity_.y != 0.0f)) {
        Vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Being past an edge takes precedence over coasting, and the spring works even without
            // inertia. It starts from the present velocity, so a fast fling runs on a little
            // before it returns.
            if (movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
                float speed = At(velocity_, axis);
                At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis),
                                                speed, elasticity, dt);
                // Slow remainders are cut to zero so that the motion ends and later frames can
                // skip this block.
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                At(velocity_, axis) = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of the frame rate: a rate of
                // 0.1 leaves a tenth of the speed after one second, in however many frames.
                At(velocity_, axis) *= std::pow(decelerationRate, dt);
                if (std::fabs(At(velocity_, axis)) < 1.0f) At(velocity_, axis) = 0.0f;
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            const Vec2 clampOffset = CalculateOffset(position - c->anchoredPosition());
            position = position + clampOffset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        // prevPosition_ still holds the last frame's position here, so this has to come before the
        // block that updates it.
        const Vec2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        // Blends out jitter in the pointer: a frame of 0.02 s moves the estimate a fifth of the
        // way, and one of 0.1 s or more replaces it.
        const float t = std::min(1.0f, dt * 10.0f);
        velocity_ = velocity_ + (newVelocity - velocity_) * t;
    }
    if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        !(c->anchoredPosition() == prevPosition_)) {
        // The first pass only records, so the initial layout isn't reported as a change. The
        // previous values are stored after the call, so a move made by a listener through
        // SetNormalized doesn't raise another event.
        if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = c->anchoredPosition();
        hasPrev_ = true;
    }
}

}  // namespace zeph::engine
