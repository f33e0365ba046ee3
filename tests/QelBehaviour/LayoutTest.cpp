// Layout positions: tower rows, lines and rings, the hexagonal board, circles and the line anchor.

#include "BehaviourTest.h"
#include "QelBehaviour/Bhv3DShapeLayout.h"
#include "QelBehaviour/BhvCircleLayout.h"
#include "QelBehaviour/BhvHexLayout.h"
#include "QelBehaviour/BhvLineLayout.h"
#include "QelUtils/Gizmos.h"
#include "QelUtils/GizmosExtension.h"

#include <cmath>

namespace zeph {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Compares each axis on its own with an absolute tolerance. The checks are not fatal, so one
// failure still reports the other axes.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// One row of the table: the inputs of GetTowerHeights and the row sizes it should give, bottom row
// first.
struct HeightsCase {
    int children, bottom, offset;
    std::vector<int> rows;
};

class TowerHeights : public ::testing::TestWithParam<HeightsCase> {};

TEST_P(TowerHeights, RowsBottomFirstHoldEveryChild) {
    const HeightsCase& c = GetParam();
    const std::vector<int> rows = Bhv3DShapeLayout::GetTowerHeights(c.children, c.bottom, c.offset);
    EXPECT_EQ(rows, c.rows);
    int held = 0;
    for (int r : rows) held += r;
    // The rows may offer more places than there are children, but not fewer: 12 children get
    // 4+4+3+2+1 = 14 places.
    EXPECT_GE(held, c.children);
}

// Rows shrink by the offset down to 1, and when that holds too few the bottom size is repeated.
// For 20 children, 4+3+2+1 = 10 is short, and three more rows of 4 make 22. An offset of 0 keeps
// the rows equal, a bottom of 0 counts as 1, and no children give no rows.
INSTANTIATE_TEST_SUITE_P(Table, TowerHeights,
                         ::testing::Values(HeightsCase{10, 4, 1, {4, 3, 2, 1}},
                                           HeightsCase{12, 4, 1, {4, 4, 3, 2, 1}},
                                           HeightsCase{20, 4, 1, {4, 4, 4, 4, 3, 2, 1}},
                                           HeightsCase{6, 3, 0, {3, 3}}, HeightsCase{3, 0, 1, {1, 1, 1}},
                                           HeightsCase{0, 4, 1, {}}));

TEST(LayoutMaths, LinesAndRingsOfOneOrNoneSitAtTheOrigin) {
    EXPECT_EQ(Bhv3DShapeLayout::GetLinePositions(5, 0), (std::vector<Vec3>{{0, 0, 0}}));
    EXPECT_EQ(Bhv3DShapeLayout::GetRingPositions(3, 1), (std::vector<Vec3>{{0, 0, 0}}));
    // A length of 4 shared by 4 points is a step of 1, centred on the origin: the first sits at -2
    // + 0.5 = -1.5.
    const auto line = Bhv3DShapeLayout::GetLinePositions(4, 4);
    ASSERT_EQ(line.size(), 4u);
    const float xs[] = {-1.5f, -0.5f, 0.5f, 1.5f};
    for (int k = 0; k < 4; ++k) ExpectNear(line[static_cast<std::size_t>(k)], {xs[k], 0, 0});
    // Radius 2 starting at 90 degrees puts the first point on +z. The next is a quarter turn on,
    // at 180 degrees, which is -x.
    const auto ring = Bhv3DShapeLayout::GetRingPositions(2, 4, 90);
    ExpectNear(ring[0], {0, 0, 2});
    ExpectNear(ring[1], {-2, 0, 0});
}

TEST(LayoutMaths, RadiusScaleTable) {
    // The values for 0 to 5 follow no single line, while 6, 8 and -1 all lie on 0.14 x n + 0.31: 8
    // gives 1.12 + 0.31 = 1.43. A negative count therefore gives 0.17, not the 0 of an empty one.
    const std::pair<int, float> cases[] = {{0, 0},     {1, 0},     {2, 0.5f},  {3, 0.67f}, {4, 1.0f},
                                           {5, 1.05f}, {6, 1.15f}, {8, 1.43f}, {-1, 0.17f}};
    for (auto [n, scale] : cases) EXPECT_NEAR(Bhv3DShapeLayout::GetRadiusScaleByCount(n), scale, 1e-5f) << n;
}

TEST(LayoutMaths, FitBottomCountFollowsTheStackFromTheTop) {
    // From a top row of 2 growing by 1: 2+3+4 = 9 >= 8, bottom 4; capped by the maximum.
    EXPECT_EQ(Bhv3DShapeLayout::GetFitTowerBottomCount(8, 10, 1), 4);
    EXPECT_EQ(Bhv3DShapeLayout::GetFitTowerBottomCount(8, 3, 1), 3);
    // With no growth between rows the answer is the child count itself, 5, as it is under the
    // maximum of 10. No children still give a bottom of 1, so callers never get 0 here.
    EXPECT_EQ(Bhv3DShapeLayout::GetFitTowerBottomCount(5, 10, 0), 5);
    EXPECT_EQ(Bhv3DShapeLayout::GetFitTowerBottomCount(0, 10, 1), 1);
}

TEST(LayoutMaths, HeapRowsRiseAndPlaneRowsLieCentred) {
    // Six children fill rows of 3, 2 and 1, so indices 0, 3 and 5 are the first of each row. The
    // row widths are 3 and then 2, giving a step of 1 in both: the rows start at x = -1 and x =
    // -0.5. The size's y of 2 sets the heights 0, 2 and 4.
    Bhv3DShapeLayout::TowerInfo info;
    info.bottomCount = 3;
    info.offsetCount = 1;
    info.bottomRadius = 3;
    info.offsetRadius = 1;
    const auto heap = Bhv3DShapeLayout::GetTowerPositions({1, 2, 1}, 6, Bhv3DShapeLayout::Shape::Heap, info);
    ASSERT_EQ(heap.size(), 6u);
    ExpectNear(heap[0], {-1, 0, 0});
    ExpectNear(heap[3], {-0.5f, 2, 0});
    ExpectNear(heap[5], {0, 4, 0});
    const auto plane =
        Bhv3DShapeLayout::GetTowerPositions({1, 2, 1}, 6, Bhv3DShapeLayout::Shape::Plane, info);
    // The same rows laid flat are spread along z by the size's z of 1 and centred, at -1, 0 and 1,
    // with y left at 0.
    EXPECT_NEAR(plane[0].z, -1.0f, 1e-5f);
    EXPECT_NEAR(plane[5].z, 1.0f, 1e-5f);
    EXPECT_EQ(plane[5].y, 0.0f);
}

TEST(LayoutMaths, TowerRingsTurnPerSizeStep) {
    Bhv3DShapeLayout::TowerInfo info;
    info.bottomCount = 2;
    info.offsetCount = 1;
    info.bottomRadius = 2;
    info.offsetTowerSpin = 90;
    const auto tower =
        Bhv3DShapeLayout::GetTowerPositions({1, 1, 1}, 3, Bhv3DShapeLayout::Shape::Tower, info);
    ASSERT_EQ(tower.size(), 3u);
    // The bottom ring holds two children on radius 2, half a turn apart. The third child is a ring
    // of one, so it sits on the axis, one size step up.
    ExpectNear(tower[0], {2, 0, 0});
    ExpectNear(tower[1], {-2, 0, 0});
    ExpectNear(tower[2], {0, 1, 0});
}

class HexBoard : public ::testing::TestWithParam<int> {};

// Ring k around the centre adds 6k cells, which sums to the expected count: r = 3 gives 1 + 6 + 12
// = 19.
TEST_P(HexBoard, HoldsOnePlusThreeRRMinusOneCellsOneSpacingApart) {
    const int r = GetParam();
    std::vector<Vec2> cells;
    float cellSize = 0;
    BhvHexLayout::GetHexLayoutPositions(r, 3, 2, false, cells, cellSize);
    ASSERT_EQ(static_cast<int>(cells.size()), 1 + 3 * r * (r - 1));
    EXPECT_NEAR(cellSize, 0.5f, 1e-5f);
    // No two cells closer than the spacing; every ring cell has a neighbour one spacing away.
    for (std::size_t a = 0; a < cells.size(); ++a) {
        // Starts above any real distance so that the first neighbour replaces it. A board of one
        // cell has no neighbour and keeps this value, which is why the check below needs more than
        // one cell.
        float nearest = 1e9f;
        for (std::size_t b = 0; b < cells.size(); ++b) {
            if (a != b) nearest = std::min(nearest, (cells[a] - cells[b]).Magnitude());
        }
        if (cells.size() > 1) {
            EXPECT_NEAR(nearest, 1.0f, 1e-4f);
        }
    }
    // The width is the inverse of the cell count: a full board gives back r, and a single cell
    // more needs the next ring. For r = 2, 7 cells give 2 and 8 give 3.
    EXPECT_EQ(BhvHexLayout::GetHexLayoutWidth(static_cast<int>(cells.size())), r);
    EXPECT_EQ(BhvHexLayout::GetHexLayoutWidth(static_cast<int>(cells.size()) + 1), r + 1);
}

INSTANTIATE_TEST_SUITE_P(Rings, HexBoard, ::testing::Values(1, 2, 3, 4, 6));

TEST(LayoutMaths, HexWidthOfNoneIsZero) {
    EXPECT_EQ(BhvHexLayout::GetHexLayoutWidth(0), 0);
    EXPECT_EQ(BhvHexLayout::GetHexLayoutWidth(7), 2);
    EXPECT_EQ(BhvHexLayout::GetHexLayoutWidth(8), 3);
}

class Layouts : public testing::BehaviourTest {};

TEST_F(Layouts, HexPlacesTopRowsFirstHidesTheRestAndDrawsItsCircles) {
    GameObject* board = GameObject::Create("board");
    // Nine children are two more than the component's default board of 1 + 6 places can hold, so
    // the last two have to be switched off.
    for (int k = 0; k < 9; ++k) GameObject::Create("cell", board);
    auto* hex = board->AddComponent<BhvHexLayout>();
    hex->UpdateLayout();
    ASSERT_EQ(hex->_posArr.size(), 7u);
    EXPECT_FLOAT_EQ(hex->_cellSize, 0.5f);
    int shown = 0;
    for (int k = 0; k < 9; ++k) shown += board->transform()->GetChild(k)->gameObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 7);
    // Upper row first: the first cell placed is higher than the last.
    EXPECT_GT(board->transform()->GetChild(0)->LocalPosition().z,
              board->transform()->GetChild(6)->LocalPosition().z);
    // Gizmo lines gather in a shared list, so it is emptied first for the count to cover this draw
    // alone. Each circle is 90 lines, and there are eight, one more than the cells.
    Gizmos::Clear();
    hex->OnDrawGizmosSelected();
    EXPECT_EQ(Gizmos::Lines().size(), 90u * 8u);
}

TEST_F(Layouts, CircleSpreadsFourChildrenToTheFourQuarters) {
    GameObject* ring = GameObject::Create("ring");
    ring->transform()->SetPosition({1, 0, 0});
    for (int k = 0; k < 4; ++k) GameObject::Create("c", ring);
    auto* layout = ring->AddComponent<BhvCircleLayout>();
    layout->radius = 2;
    layout->lookAtToPivot = true;
    Frames(1);
    // World positions around a pivot at x = 1: the first child is on +z, and the others follow by
    // quarter turns through +x, -z and -x.
    const Vec3 expected[] = {{1, 0, 2}, {3, 0, 0}, {1, 0, -2}, {-1, 0, 0}};
    for (int k = 0; k < 4; ++k) {
        engine::Transform* c = ring->transform()->GetChild(k);
        ExpectNear(c->Position(), expected[k]);
        // With lookAtToPivot set the children face away from the pivot: (3,0,0) less (1,0,0), over
        // the radius of 2, is a forward of (1,0,0).
        ExpectNear(c->Forward(), (expected[k] - Vec3{1, 0, 0}) / 2);
    }
}

struct AnchorCase {
    float pivot;
    int count;
    float first;  // x of the first shown child, in grid cells
};

class LineAnchor : public testing::BehaviourTest, public ::testing::WithParamInterface<AnchorCase> {};

// Positions are the line's own position plus cells times gridSize. Pivot 0.5 with 5 children gives
// floor(2.5) = 2, so the first is at x = -2 x 2 = -4 and the last at (-2 + 4) x 2 = 4. The y of 5
// shows that the line's position is added.
TEST_P(LineAnchor, FirstChildSitsAtMinusTheAnchor) {
    const AnchorCase c = GetParam();
    GameObject* line = GameObject::Create("line");
    line->transform()->SetPosition({0, 5, 0});
    for (int k = 0; k < 8; ++k) GameObject::Create("c", line);
    auto* layout = line->AddComponent<BhvLineLayout>();
    layout->gridSize = 2;
    layout->pivot = c.pivot;
    // Setting the count lays the children out at once, with no frame run, so the grid size and
    // pivot must be set before it.
    layout->count(c.count);
    ExpectNear(line->transform()->GetChild(0)->Position(), {c.first * 2, 5, 0});
    ExpectNear(line->transform()->GetChild(c.count - 1)->Position(),
               {(c.first + static_cast<float>(c.count - 1)) * 2, 5, 0});
}

// Odd rows take floor(pivot x count); even rows centre at the default pivot as odd ones do.
INSTANTIATE_TEST_SUITE_P(Table, LineAnchor,
                         ::testing::Values(AnchorCase{0.5f, 5, -2}, AnchorCase{0.5f, 3, -1},
                                           AnchorCase{0.0f, 3, 0}, AnchorCase{1.0f, 3, -3},
                                           AnchorCase{0.5f, 1, 0}, AnchorCase{0.5f, 4, -1.5f},
                                           AnchorCase{0.5f, 2, -0.5f}, AnchorCase{0.0f, 4, 0}));

TEST_F(Layouts, LineCountIsClampedToTheChildrenAndHidesTheRest) {
    GameObject* line = GameObject::Create("line");
    for (int k = 0; k < 6; ++k) GameObject::Create("c", line);
    auto* layout = line->AddComponent<BhvLineLayout>();
    layout->count(10);
    EXPECT_EQ(layout->count(), 6);
    layout->count(2);
    EXPECT_TRUE(line->transform()->GetChild(1)->gameObject()->ActiveSelf());
    EXPECT_FALSE(line->transform()->GetChild(2)->gameObject()->ActiveSelf());
    // The count is held between 0 and the number of children, so a negative one hides them all.
    layout->count(-3);
    EXPECT_EQ(layout->count(), 0);
    // A zero direction has no length to normalise. The children must then stack on the line's
    // position and not get NaN coordinates.
    layout->direction = {0, 0, 0};
    layout->count(3);
    ExpectNear(line->transform()->GetChild(2)->Position(), line->transform()->Position());
}

TEST_F(Layouts, ShapeLayoutParksChildrenWithoutAPlace) {
    GameObject* heap = GameObject::Create("heap");
    for (int k = 0; k < 4; ++k) GameObject::Create("c", heap);
    auto* layout = heap->AddComponent<Bhv3DShapeLayout>();
    // Two places for four children: the first two take them as local positions, and the others are
    // moved to a far world position.
    layout->_sortPosition = {{1, 0, 0}, {2, 0, 0}};
    layout->UpdateLayout();
    ExpectNear(heap->transform()->GetChild(1)->LocalPosition(), {2, 0, 0});
    ExpectNear(heap->transform()->GetChild(3)->Position(), {999, 999, 999});
}

}  // namespace
}  // namespace zeph
