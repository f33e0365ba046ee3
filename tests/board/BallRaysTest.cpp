// The laser's and arrows' sets as physics casts over the balls' colliders, in a world without rendering.

#include "ShotFixture.h"

#include "board/BoardLayers.h"
#include "board/PhysicsBallRays.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/StepFrames.h"

namespace zeph::testing {
namespace {

class BallRaysTest : public ShotTest {
  protected:
    PhysicsBallRays rays;

    void SetUp() override {
        ShotTest::SetUp();
        engine::Physics2D::Install();
        BoardLayers::Install();
        board.SetRays(&rays);
    }
    void TearDown() override {
        engine::PlayerLoop::Shutdown();
        engine::PlayerLoop::ClearHooks();
        engine::Physics2D::Reset();
    }
    // A collider on the "ball" layer for every ball of the board, plus the ones given (falling balls).
    void Colliders(float radius, std::vector<engine::Vec3> extra = {}) {
        board.ChessDic().ForEach([&](CellIndex c, BallId) { extra.push_back(board.Centre(c)); });
        for (const engine::Vec3& p : extra) {
            engine::GameObject* go = engine::GameObject::Create("ball");
            go->SetLayer(BoardLayers::kBall);
            go->transform()->SetPosition(p);
            go->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
        }
        testsupport::StepFrame();
    }
    std::vector<std::string> Set(const std::string& key) {
        CellList set;
        const BallState& b = At(key);
        if (b.kind == BallColor::laser)
            board.CheckNearLaserBallInChessDic(C(key), board.At(C(key)), set);
        else
            board.CheckNearArrowsBallInChessDic(C(key), board.At(C(key)), set);
        std::vector<std::string> keys;
        for (CellIndex c : set) keys.push_back(K(c));
        return keys;
    }
};

// Balls are 0.88 apart and the cast is 0.44 wide either side: the collider must be smaller than half a
// cell, or the cast would take the balls beside and below the laser as it starts.
TEST_F(BallRaysTest, TheLaserTakesItsColumnUpwardsOnly) {
    Fill(Rows({"0a", "aa", "aga", "0a"}));
    Colliders(ShotBoard::kBallRadius);
    // 2_1 and 2_2 are grazed; 3_1, 3_3 beside and 4_2 below are not.
    EXPECT_EQ(Set("3_2"), (std::vector<std::string>{"3_2", "2_1", "2_2", "1_2"}));
}

TEST_F(BallRaysTest, ArrowsPointingRightTakeTheRightOnly) {
    Fill(Rows({"", "", "aala", "aa"}));
    Colliders(ShotBoard::kBallRadius);
    EXPECT_EQ(Set("3_3"), (std::vector<std::string>{"3_3", "3_4"}));
    At("3_3").arrowsDirIndex = 1;  // left: along its row, grazing the row below
    EXPECT_EQ(Set("3_3"), (std::vector<std::string>{"3_3", "3_2", "4_2", "3_1", "4_1"}));
}

TEST_F(BallRaysTest, AFallingBallOnTheRayCountsForTheCellItIsOver) {
    Fill(Rows({"", "", "0g", "", "a0000000a"}));
    // A falling ball on the ray is mapped to the cell it is over: 1_2, which holds nothing.
    Colliders(ShotBoard::kBallRadius, {board.Centre(C("1_2")) + engine::Vec3(0.1f, 0.0f, 0.0f)});
    EXPECT_EQ(Set("3_2"), std::vector<std::string>{"3_2"});
    // Once 1_2 holds a ball (which has no collider of its own here), the falling ball stands for it.
    Fill(Rows({"0a", "", "0g"}));
    EXPECT_EQ(Set("3_2"), (std::vector<std::string>{"3_2", "1_2"}));
}

}  // namespace
}  // namespace zeph::testing
