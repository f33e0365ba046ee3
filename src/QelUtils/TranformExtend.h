#pragma once
// TranformExtend (the name game code calls it by): operations on a transform's children. The pool
// registry's put-all and the referral list of the cash screens empty containers with DestroyChildren.

namespace zeph::engine {
class Transform;
}

namespace zeph {

class TranformExtend {
  public:
    // Every child's object is destroyed at the end of the frame, so the children stay while the caller
    // goes on in this frame.
    static void DestroyChildren(engine::Transform* transform);
    // Every child's object is destroyed now, the last first.
    static void DestroyChildrenImmediate(engine::Transform* transform);
    // Null when there are no children.
    [[nodiscard]] static engine::Transform* GetLastChild(const engine::Transform* transform);
    // Null (logged) when there are no children.
    [[nodiscard]] static engine::Transform* GetFirstChild(const engine::Transform* transform);
    // Orders the children by name in the game's fixed culture (ICU root collation), descending when
    // `reverse`.
    static void SortChildrenByName(engine::Transform* transform, bool reverse = false);
};

}  // namespace zeph
