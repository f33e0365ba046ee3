#pragma once
// QuadTree: a 2-D spatial index of bodies in rectangles that split into four quarters when they hold too
// many. It is rebuilt rather than edited (Clear, then add again); the quarters a clear releases go back
// to a process-wide pool, so a tree rebuilt every frame allocates nothing once warm. Queries return every
// body of every leaf the area touches (bodies are not tested one by one), in a list owned by the queried
// node that is valid until the next query on it. Main thread only.

#include "QelUtils/Geometry.h"

#include <vector>

namespace zeph {

class QuadTree {
  public:
    class IQuadTreeBody {
      public:
        virtual ~IQuadTreeBody() = default;
        [[nodiscard]] virtual Vector2 Position() const = 0;
        [[nodiscard]] virtual bool QuadTreeIgnore() const = 0;
    };

    using BodyList = std::vector<IQuadTreeBody*>;

    explicit QuadTree(Rect bounds, int maxBodiesPerNode = 6, int maxLevel = 6);
    ~QuadTree();
    QuadTree(const QuadTree&) = delete;
    QuadTree& operator=(const QuadTree&) = delete;

    // The body must outlive its stay in the tree (until the next Clear).
    void AddBody(IQuadTreeBody* body);
    // By x and z of a 3-D point.
    const BodyList& GetBodies(Vector3 point, float radius);
    const BodyList& GetBodies(Vector2 point, float radius);
    const BodyList& GetBodies(const Rect& rect);
    [[nodiscard]] bool ContainsCircle(Vector2 circleCenter, float radius) const;
    [[nodiscard]] bool ContainsRect(const Rect& rect) const { return bounds_.Overlaps(rect); }
    void Clear();
    // Debug lines (Gizmos) of every node rectangle, children first, in cyan on the plane y = 0.1.
    void DrawGizmos() const;

    [[nodiscard]] const Rect& Bounds() const { return bounds_; }
    [[nodiscard]] int Level() const { return curLevel_; }
    [[nodiscard]] bool HasChildren() const { return childA_ != nullptr; }
    [[nodiscard]] const BodyList& Bodies() const { return bodies_; }
    // A, B, C, D: lower-left, lower-right, upper-right, upper-left.
    [[nodiscard]] QuadTree* Child(int index) const;

    // Nodes waiting in the shared pool (1024 made on first use).
    static std::size_t PoolCount();

  private:
    friend class QuadTreePool;
    QuadTree() = default;

    QuadTree* GetQuadrant(Vector2 point) const;
    QuadTree* GetLowestChild(Vector2 point);
    void Split();
    void CollectCircle(Vector2 point, float radius, BodyList& out) const;
    void CollectRect(const Rect& rect, BodyList& out) const;
    BodyList& Cache();

    QuadTree* parent_ = nullptr;
    Rect bounds_{};
    BodyList bodies_;
    int maxBodiesPerNode_ = 6;
    int maxLevel_ = 6;
    int curLevel_ = 0;
    QuadTree* childA_ = nullptr;
    QuadTree* childB_ = nullptr;
    QuadTree* childC_ = nullptr;
    QuadTree* childD_ = nullptr;
    BodyList entCache_;
    bool hasCache_ = false;
};

}  // namespace zeph
