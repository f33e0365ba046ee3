/*
 * Computes UI rects from anchors, pivot, anchored position and size delta, and writes the
 * resulting place to the Transform. Setters store values, then call Apply, which reports the
 * change and places this rect and those below, or ApplyMove, which places this one alone. Sizes
 * are worked out on demand: rect() asks for the parent's rect, and so on up to a root, whose size
 * is set from outside, or a rect with no parent rect. ParentRect caches its lookup to keep that
 * climb short.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/internal/LayoutMarks.h"

#include <algorithm>
#include <cmath>

namespace zeph::engine {

namespace {

float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

std::uint64_t gCensus = 1;

}  // namespace

// Making, copying or destroying a Census moves the shared counter on, so every cached parent rect
// is looked up again at its next use.
RectTransform::Census::Census() {
    ++gCensus;
}
RectTransform::Census::Census(const Census&) {
    ++gCensus;
}
RectTransform::Census::~Census() {
    ++gCensus;
}

const RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = transform()->Parent();
    // Comparing parents catches a move in the hierarchy; the census covers a rect added to or
    // removed from the same parent. A null result is cached too.
    if (parent != parentSeen_ || parentCensus_ != gCensus) {
        parentSeen_ = parent;
        parentCensus_ = gCensus;
        parentRect_ = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
    }
    return parentRect_;
}

void RectTransform::Awake() {
    ApplyTree();
}

void RectTransform::OnEnable() {
    ApplySelf();  // the rects above may have changed while it was inactive
}

void RectTransform::OnTransformChildrenChanged() {
    ApplyTree();
}

RectTransform* EnsureRectTransform(GameObject* go) {
    if (go == nullptr) return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

Vec2 RectTransform::offsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1.0f - pivot_.x),
            anchoredPosition_.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

void RectTransform::SetAnchorMin(Vec2 v) {
    anchorMin_ = v;
    Apply();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    anchorMax_ = v;
    Apply();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}

// The anchored position stays, so the area shifts around the pivot: a 100 wide rect spans -50 to
// 50 at pivot 0.5 and 0 to 100 at pivot 0.
void RectTransform::SetPivot(Vec2 v) {
    pivot_ = v;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    anchoredPosition_ = v;
    // A move leaves rect() unchanged, so the children's local positions still hold and need no
    // pass.
    ApplyMove();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    sizeDelta_ = v;
    Apply();
}

void RectTransform::SetOffsetMin(Vec2 v) {
    // Read before sizeDelta_ changes, because offsetMax depends on it. With offsets -40 and 60 and
    // pivot 0.5, a new min of 0 gives size 60 and position 30, and the max stays at 60.
    const Vec2 max = offsetMax();
    sizeDelta_ = max - v;
    anchoredPosition_ = {v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y};
    Apply();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 min = offsetMin();
    sizeDelta_ = v - min;
    anchoredPosition_ = {min.x + sizeDelta_.x * pivot_.x, min.y + sizeDelta_.y * pivot_.y};
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = static_cast<int>(axis);
    const Vec2 parent = ParentSize();
    // The size delta is what the anchored span lacks: under a 400 wide parent with anchors 0 and
    // 0.5, a size of 250 stores 250 - 200 = 50.
    At(sizeDelta_, a) = size - At(parent, a) * (At(anchorMax_, a) - At(anchorMin_, a));
    Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromMax = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromMax ? 1.0f : 0.0f;
    At(anchorMin_, axis) = anchor;
    At(anchorMax_, axis) = anchor;
    At(sizeDelta_, axis) = size;
    const float p = At(pivot_, axis);
    // With inset 10, size 100 and pivot 0.5, the left edge gives 10 + 50 = 60 and the right edge
    // -10 - 50 = -60.
    At(anchoredPosition_, axis) = fromMax ? -inset - size * (1.0f - p) : inset + size * p;
    Apply();
}

void RectTransform::StretchToParent() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    const Vec2 zero{};
    sizeDelta_ = zero;
    anchoredPosition_ = zero;
    Apply();
}

void RectTransform::Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    Apply();
}

Vec2 RectTransform::ParentSize() const {
    if (isRoot_) return rootSize_;
    const RectTransform* parent = ParentRect();
    return parent ? parent->rect().size() : Vec2{};
}

UiRect RectTransform::rect() const {
    Vec2 size;
    if (isRoot_) {
        size = rootSize_;
    } else {
        const Vec2 parent = ParentSize();
        size = {parent.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                parent.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    }
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::GetLocalCorners(Vec3 out[4]) const {
    const UiRect r = rect();
    out[0] = {r.xMin(), r.yMin(), 0};
    out[1] = {r.xMin(), r.yMax(), 0};
    out[2] = {r.xMax(), r.yMax(), 0};
    out[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    GetLocalCorners(out);
    const Mat4& m = transform()->LocalToWorldMatrix();
    for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(out[i]);
}

UiRect RectTransform::WorldBounds() const {
    Vec3 c[4];
    GetWorldCorners(c);
    Vec2 lo{c[0].x, c[0].y}, hi = lo;
    for (const Vec3& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return UiRect::MinMax(lo, hi);
}

bool RectTransform::ScreenPointToLocal(Vec2 screenPoint, Vec2& local) const {
    // Overlay canvases live in screen space, so the screen point is a world point on the canvas plane.
    const Mat4& m = transform()->LocalToWorldMatrix();
    const float det = m.At(0, 0) * m.At(1, 1) - m.At(0, 1) * m.At(1, 0);
    // A rect scaled to nothing or turned edge-on has no inverse on the screen plane. `local` is
    // then left unwritten, so callers must test the result first.
    if (std::fabs(det) < 1e-12f) return false;
    const Vec3 p = transform()->InverseTransformPoint(Vec3{screenPoint.x, screenPoint.y, m.Translation().z});
    local = {p.x, p.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    Vec2 local;
    return ScreenPointToLocal(screenPoint, local) && rect().Contains(local);
}

void RectTransform::SetRootSize(Vec2 size) {
    isRoot_ = true;
    rootSize_ = size;
}

Vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    Vec2 ref{};
    if (parent != nullptr) {
        const UiRect pr = parent->rect();
        for (int a = 0; a < 2; ++a) {
            const float lo = At(anchorMin_, a), hi = At(anchorMax_, a);
            // The anchor point is taken at the pivot's share between the anchors. In a parent
            // spanning -200 to 200, anchors 0.5 and 1 with pivot 0.5 give -200 + 400 * 0.75 = 100.
            At(ref, a) = At(pr.min(), a) + At(pr.size(), a) * (lo + (hi - lo) * At(pivot_, a));
        }
    }
    return ref;
}

void RectTransform::SetLocalPosition(Vec3 p) {
    Transform* t = transform();
    if (isRoot_) {
        t->SetLocalPosition(p);
        return;
    }
    const Vec2 ref = AnchorReference();
    // The reverse of ApplySelf: stored relative to the anchor point, the position survives later
    // placing passes.
    anchoredPosition_ = {p.x - ref.x, p.y - ref.y};
    const Vec3 old = t->LocalPosition();
    // Anchors decide only x and y, so z goes to the Transform directly, and ApplySelf carries it
    // over.
    if (old.z != p.z) t->SetLocalPosition({old.x, old.y, p.z});
    ApplyMove();
}

void RectTransform::SetPosition(Vec3 p) {
    const Transform* parent = transform()->Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

void SetLastingLocalPosition(Transform* t, Vec3 p) {
    if (t == nullptr) return;
    // On an object with a rect, a position written only to the Transform would be replaced by the
    // next ApplySelf.
    if (auto* rt = t->gameObject()->GetComponent<RectTransform>()) {
        rt->SetLocalPosition(p);
    } else {
        t->SetLocalPosition(p);
    }
}

void SetLastingPosition(Transform* t, Vec3 p) {
    if (t == nullptr) return;
    if (auto* rt = t->gameObject()->GetComponent<RectTransform>()) {
        rt->SetPosition(p);
    } else {
        t->SetPosition(p);
    }
}

void RectTransform::ApplySelf() {
    if (isRoot_) return;  // the canvas places itself
    const Vec2 ref = AnchorReference();
    Transform* t = transform();
    const Vec3 old = t->LocalPosition();
    const Vec3 next{ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, old.z};
    if (!(next == old)) t->SetLocalPosition(next);
}

void RectTransform::Apply() {
    // Without an object there is no Transform to place; the values stay stored until Awake applies
    // them.
    if (gameObject() == nullptr) return;
    ui_detail::RectChanged(*this);
    ApplyTree();
}

void RectTransform::ApplyMove() {
    if (gameObject() == nullptr) return;
    ui_detail::RectChanged(*this);
    ApplySelf();
}

void RectTransform::ApplyTree() {
    ApplySelf();
    Transform* t = transform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        // A child without a rect ends the descent, which matches ParentRect looking only at the
        // direct parent.
        if (auto* child = t->GetChild(i)->gameObject()->GetComponent<RectTransform>()) child->ApplyTree();
    }
}

}  // namespace zeph::engine
