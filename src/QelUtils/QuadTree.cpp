/*
 * Bodies go down to the leaf under their position, and a leaf that grows past its limit splits
 * into four quarters and hands its bodies on. A query walks from the node it is called on into the
 * quarters its area overlaps and appends whole leaves to that node's reused list. Nodes below a
 * root come from one shared ring and return to it on Clear, so every tree in the process draws on
 * the same stock. A node has either four children and no bodies of its own, or no children.
 */
#include "QelUtils/QuadTree.h"

#include "QelUtils/Gizmos.h"
#include "QelUtils/GizmosExtension.h"

#include <cmath>
#include <memory>

namespace zeph {

// The shared pool of idle nodes: a fixed ring, so taking and returning nodes never allocates.
class QuadTreePool {
  public:
    static constexpr std::size_t kMaxPoolCount = 1024;
    // A node goes back while the pool holds at most kMaxPoolCount, so it can reach one more.
    static constexpr std::size_t kCapacity = kMaxPoolCount + 1;

    static QuadTreePool& Shared() {
        static QuadTreePool pool;
        return pool;
    }

    // Reused nodes keep the settings of their last tree, so bounds, limits and level are all
    // written again here. Children and bodies need no reset, because PoolQuadTree cleared them on
    // the way in.
    QuadTree* GetQuadTree(const Rect& bounds, QuadTree* parent) {
        QuadTree* node = nullptr;
        if (count_ == 0) {
            node = new QuadTree();
            node->bodies_.reserve(static_cast<std::size_t>(parent->maxBodiesPerNode_));
        } else {
            node = ring_[head_];
            ring_[head_] = nullptr;
            head_ = (head_ + 1) % kCapacity;
            --count_;
        }
        node->parent_ = parent;
        node->bounds_ = bounds;
        node->maxBodiesPerNode_ = parent->maxBodiesPerNode_;
        node->maxLevel_ = parent->maxLevel_;
        node->curLevel_ = parent->curLevel_ + 1;
        return node;
    }

    // Clear comes before the count test because it pools the node's own children first, which
    // changes count_. A whole subtree is therefore returned from the bottom up by this one call.
    void PoolQuadTree(QuadTree* tree) {
        if (tree == nullptr) return;
        tree->Clear();
        tree->parent_ = nullptr;
        if (count_ <= kMaxPoolCount) {
            // The tail wraps round: with head_ 1 and count_ 1024 the slot is 1025 % 1025 = 0, the
            // one emptied by the last take.
            ring_[(head_ + count_) % kCapacity] = tree;
            ++count_;
        } else {
            delete tree;
        }
    }

    [[nodiscard]] std::size_t Count() const { return count_; }

    // Frees only the idle nodes; nodes handed out belong to their trees until those are cleared.
    ~QuadTreePool() {
        for (std::size_t i = 0; i < count_; ++i) delete ring_[(head_ + i) % kCapacity];
    }

  private:
    QuadTreePool() {
        for (std::size_t i = 0; i < kMaxPoolCount; ++i) {
            auto* node = new QuadTree();
            node->bodies_.reserve(6);
            ring_[i] = node;
        }
        count_ = kMaxPoolCount;
    }

    QuadTree* ring_[kCapacity] = {};
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

QuadTree::QuadTree(Rect bounds, int maxBodiesPerNode, int maxLevel)
    : bounds_(bounds), maxBodiesPerNode_(maxBodiesPerNode), maxLevel_(maxLevel) {
    // A negative limit would turn into a huge size in the cast, hence the clamp to 0.
    bodies_.reserve(static_cast<std::size_t>(std::max(maxBodiesPerNode, 0)));
}

QuadTree::~QuadTree() {
    Clear();
}

std::size_t QuadTree::PoolCount() {
    return QuadTreePool::Shared().Count();
}

QuadTree* QuadTree::Child(int index) const {
    switch (index) {
        case 0:
            return childA_;
        case 1:
            return childB_;
        case 2:
            return childC_;
        case 3:
            return childD_;
        default:
            return nullptr;
    }
}

// Null on a leaf, which is what ends the descent in GetLowestChild. The comparisons are strict, so
// a point on a middle line goes to the lower or left side: in a 100 by 100 node at the origin,
// (50, 50) goes to A and (51, 50) to B. Points outside the bounds still get a quarter.
QuadTree* QuadTree::GetQuadrant(Vector2 point) const {
    if (!childA_) return nullptr;
    const float midX = bounds_.x + bounds_.width / 2;
    const float midY = bounds_.y + bounds_.height / 2;
    const bool right = point.x > midX;
    const bool upper = point.y > midY;
    if (upper) return right ? childC_ : childD_;
    return right ? childB_ : childA_;
}

QuadTree* QuadTree::GetLowestChild(Vector2 point) {
    QuadTree* node = this;
    while (QuadTree* next = node->GetQuadrant(point)) node = next;
    return node;
}

void QuadTree::AddBody(IQuadTreeBody* body) {
    if (body == nullptr) return;
    QuadTree* leaf = GetLowestChild(body->Position());
    leaf->bodies_.push_back(body);
    // With a limit of 6 the seventh body causes the split. The level test ends the recursion when
    // bodies share one position: they keep landing in the same quarter, and the leaf at maxLevel_
    // simply grows past the limit.
    if (static_cast<int>(leaf->bodies_.size()) > leaf->maxBodiesPerNode_ && leaf->curLevel_ < leaf->maxLevel_)
        leaf->Split();
}

void QuadTree::Split() {
    const float halfW = bounds_.width / 2;
    const float halfH = bounds_.height / 2;
    auto& pool = QuadTreePool::Shared();
    childA_ = pool.GetQuadTree({bounds_.x, bounds_.y, halfW, halfH}, this);
    childB_ = pool.GetQuadTree({bounds_.x + halfW, bounds_.y, halfW, halfH}, this);
    childC_ = pool.GetQuadTree({bounds_.x + halfW, bounds_.y + halfH, halfW, halfH}, this);
    childD_ = pool.GetQuadTree({bounds_.x, bounds_.y + halfH, halfW, halfH}, this);
    // All four children must exist by now, as GetQuadrant picks among them. AddBody may split a
    // quarter again if every body falls into it.
    while (!bodies_.empty()) {
        IQuadTreeBody* body = bodies_.back();
        bodies_.pop_back();
        GetQuadrant(body->Position())->AddBody(body);
    }
}

QuadTree::BodyList& QuadTree::Cache() {
    if (!hasCache_) {
        entCache_.reserve(64);
        hasCache_ = true;
    }
    // Clearing keeps the capacity, so repeated queries reuse the same storage.
    entCache_.clear();
    return entCache_;
}

const QuadTree::BodyList& QuadTree::GetBodies(Vector3 point, float radius) {
    return GetBodies(Vector2{point.x, point.z}, radius);
}

const QuadTree::BodyList& QuadTree::GetBodies(Vector2 point, float radius) {
    BodyList& out = Cache();
    CollectCircle(point, radius, out);
    return out;
}

const QuadTree::BodyList& QuadTree::GetBodies(const Rect& rect) {
    BodyList& out = Cache();
    CollectRect(rect, out);
    return out;
}

// The node's own bounds are not tested, only its children's, so a root that has not split returns
// all its bodies wherever the circle lies. A body is stored in a single leaf, so one added once
// appears at most once in the result.
void QuadTree::CollectCircle(Vector2 point, float radius, BodyList& out) const {
    if (childA_) {
        for (const QuadTree* child : {childA_, childB_, childC_, childD_})
            if (child->ContainsCircle(point, radius)) child->CollectCircle(point, radius, out);
    } else {
        out.insert(out.end(), bodies_.begin(), bodies_.end());
    }
}

void QuadTree::CollectRect(const Rect& rect, BodyList& out) const {
    if (childA_) {
        for (const QuadTree* child : {childA_, childB_, childC_, childD_})
            if (child->ContainsRect(rect)) child->CollectRect(rect, out);
    } else {
        out.insert(out.end(), bodies_.begin(), bodies_.end());
    }
}

// True when the circle overlaps or touches the rectangle, not only when it lies inside. By
// symmetry only the distances from the centre matter. Beyond both sides the nearest corner
// decides: half sizes 5 and 5, offsets 8 and 9 and radius 5 leave 3 and 4, and 9 + 16 <= 25 counts
// as a hit.
bool QuadTree::ContainsCircle(Vector2 circleCenter, float radius) const {
    const float hw = bounds_.width / 2;
    const float hh = bounds_.height / 2;
    const float dx = std::abs(circleCenter.x - (bounds_.x + hw));
    if (dx > hw + radius) return false;
    const float dy = std::abs(circleCenter.y - (bounds_.y + hh));
    if (dy > hh + radius) return false;
    if (dx <= hw || dy <= hh) return true;
    const double cx = static_cast<double>(dx) - hw;
    const double cy = static_cast<double>(dy) - hh;
    return cx * cx + cy * cy <= static_cast<double>(radius) * radius;
}

void QuadTree::Clear() {
    if (childA_) {
        auto& pool = QuadTreePool::Shared();
        pool.PoolQuadTree(childA_);
        pool.PoolQuadTree(childB_);
        pool.PoolQuadTree(childC_);
        pool.PoolQuadTree(childD_);
        childA_ = childB_ = childC_ = childD_ = nullptr;
    }
    // Drops the pointers only; the bodies are not owned, and the capacity stays for the next fill.
    bodies_.clear();
}

void QuadTree::DrawGizmos() const {
    for (const QuadTree* child : {childA_, childB_, childC_, childD_}) {
        if (child) child->DrawGizmos();
    }
    const Color saved = Gizmos::GetColor();
    Gizmos::SetColor({0, 1, 1, 1});
    const Rect& r = bounds_;
    const Vector3 corners[4] = {
        {r.x, 0.1f, r.y}, {r.xMax(), 0.1f, r.y}, {r.xMax(), 0.1f, r.yMax()}, {r.x, 0.1f, r.yMax()}};
    // The modulo joins the last corner back to the first.
    for (int i = 0; i < 4; ++i) Gizmos::DrawLine(corners[i], corners[(i + 1) % 4]);
    Gizmos::SetColor(saved);
}

}  // namespace zeph
