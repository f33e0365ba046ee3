/*
 * Fills quad trees with bodies at chosen points and checks which node holds each one, what the
 * queries return and what goes back to the node pool. The tree is handed plain pointers, so the
 * bodies are kept in a deque, where emplace_back leaves the addresses of earlier elements valid. A
 * vector could move them while the tree still points at them.
 */
#include "QelUtils/QuadTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace zeph {
namespace {

struct Body : QuadTree::IQuadTreeBody {
    explicit Body(Vector2 p) : p(p) {}
    Vector2 Position() const override { return p; }
    bool QuadTreeIgnore() const override { return false; }
    Vector2 p;
};

class Tree : public ::testing::Test {
  protected:
    Body* Make(float x, float y) { return &bodies.emplace_back(Vector2{x, y}); }
    std::deque<Body> bodies;
    QuadTree tree{{0, 0, 100, 100}};
};

// A node keeps up to six bodies. The seventh makes it split and hand all of them down, leaving its
// own list empty: the six near (10, 10) go to child 0 and (90, 90) goes to child 2.
TEST_F(Tree, SplitsOnTheSeventhBody) {
    for (int i = 0; i < 6; ++i) tree.AddBody(Make(10.0f + i, 10));
    EXPECT_FALSE(tree.HasChildren());
    EXPECT_EQ(tree.Bodies().size(), 6u);
    tree.AddBody(Make(90, 90));
    ASSERT_TRUE(tree.HasChildren());
    EXPECT_TRUE(tree.Bodies().empty());
    EXPECT_EQ(tree.Child(0)->Bodies().size(), 6u);
    EXPECT_EQ(tree.Child(2)->Bodies().size(), 1u);
}

// Splitting can't separate bodies at one point, so without a deepest level the seventh would split
// nodes for ever. The walk remembers a node that has bodies, and finding all 20 in it proves that
// no other node holds one.
TEST_F(Tree, SamePositionBodiesStopAtTheLevelLimit) {
    for (int i = 0; i < 20; ++i) tree.AddBody(Make(30, 30));
    std::vector<const QuadTree*> stack{&tree};
    const QuadTree* holder = nullptr;
    while (!stack.empty()) {
        const QuadTree* n = stack.back();
        stack.pop_back();
        if (!n->Bodies().empty()) holder = n;
        for (int i = 0; i < 4; ++i)
            if (n->Child(i)) stack.push_back(n->Child(i));
    }
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Level(), 6);
    EXPECT_EQ(holder->Bodies().size(), 20u);
}

// The centre is (50, 50), and a coordinate equal to it counts as the lower half. Quarters run 0
// lower left, 1 lower right, 2 upper right, 3 upper left, so (50, 51) is left and up, which is 3.
TEST_F(Tree, MiddleLinesGoLeftAndDown) {
    const struct {
        Vector2 p;
        int quarter;
    } cases[] = {{{50, 50}, 0}, {{50, 51}, 3}, {{51, 50}, 1}, {{51, 51}, 2}};
    for (const auto& c : cases) {
        QuadTree t({0, 0, 100, 100});
        std::deque<Body> local;
        // Six bodies in four different quarters, so only the root splits.
        for (Vector2 p : {Vector2{10, 10}, Vector2{90, 10}, Vector2{90, 90}, Vector2{10, 90}, Vector2{20, 20},
                          Vector2{80, 80}})
            t.AddBody(&local.emplace_back(p));
        Body* probe = &local.emplace_back(c.p);
        t.AddBody(probe);
        const auto& held = t.Child(c.quarter)->Bodies();
        EXPECT_NE(std::find(held.begin(), held.end(), probe), held.end()) << c.p.x << "," << c.p.y;
    }
}

TEST_F(Tree, QueriesReturnWholeLeavesAndReuseTheirList) {
    // The points run from (5, 40) to (40, 5), all in child 0.
    for (int i = 0; i < 6; ++i) tree.AddBody(Make(5.0f + 7 * i, 40.0f - 7 * i));
    Body* far = Make(90, 90);
    tree.AddBody(far);
    const auto& first = tree.GetBodies(Vector2{10, 10}, 1);
    EXPECT_EQ(first.size(), 6u);  // bodies of the touched leaf, even those outside the circle
    // Both queries return the same list, so a result holds only until the next query; that is why
    // the first one is checked before this call.
    const auto& second = tree.GetBodies(Vector2{90, 90}, 1);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second, QuadTree::BodyList{far});
    // The Vector3 form searches by x and z; taking y would look at (90, 0) and find nothing.
    EXPECT_EQ(tree.GetBodies(Vector3{90, 0, 90}, 1).size(), 1u);
    // A rectangle that only touches the upper-right quarter's edge does not visit it.
    EXPECT_EQ(tree.GetBodies(Rect{0, 0, 50, 50}).size(), 6u);
}

TEST_F(Tree, BodiesOutsideTheRootGoToTheBorderQuarter) {
    for (int i = 0; i < 7; ++i) tree.AddBody(Make(10, 10));
    Body* outside = Make(150, -20);
    tree.AddBody(outside);
    EXPECT_EQ(tree.Child(1)->Bodies(), QuadTree::BodyList{outside});
    // The body is stored, but a query compares its circle with the node's rectangle, and this
    // circle misses the root.
    EXPECT_TRUE(tree.GetBodies(Vector2{150, -20}, 1).empty());
}

// Touching counts as a hit. From (13, 14) the nearest corner (10, 10) is 3 and 4 away, a distance
// of 5, so radius 5 hits and 4.9 misses.
TEST(QuadTree, CircleTestUsesTheCornerDistance) {
    QuadTree node({0, 0, 10, 10});
    const struct {
        Vector2 c;
        float r;
        bool hit;
    } cases[] = {{{5, 5}, 1, true},   {{13, 5}, 3, true},      {{13, 5}, 2.9f, false},
                 {{13, 14}, 5, true}, {{13, 14}, 4.9f, false}, {{-3, -4}, 5, true}};
    for (const auto& c : cases) EXPECT_EQ(node.ContainsCircle(c.c, c.r), c.hit) << c.c.x << "," << c.c.y;
}

TEST(QuadTree, ClearReturnsNodesToThePool) {
    QuadTree tree({0, 0, 64, 64});
    std::deque<Body> bodies;
    for (int i = 0; i < 200; ++i)
        bodies.emplace_back(Vector2{static_cast<float>(i % 64), static_cast<float>(i / 4)});
    for (auto& b : bodies) tree.AddBody(&b);
    // The pool is shared by all trees, so the count is compared with one taken just before Clear,
    // not with a fixed number.
    const std::size_t during = QuadTree::PoolCount();
    tree.Clear();
    EXPECT_GT(QuadTree::PoolCount(), during);
    EXPECT_FALSE(tree.HasChildren());
    EXPECT_TRUE(tree.Bodies().empty());
    EXPECT_LE(QuadTree::PoolCount(), 1025u);
}

}  // namespace
}  // namespace zeph
