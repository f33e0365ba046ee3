// The aim through the player loop on the game scene: presses, drags and releases injected as the
// player makes them, the guide path the casts build on the real board, the dots along it and the laser
// emitter's turn.

#include "GameSceneFixture.h"

#include "QelBehaviour/BhvSpriteIndex.h"
#include "QelUtils/MyRandom.h"
#include "board/DrawLine.h"
#include "board/LinePoint.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/OutputDir.h"

#include <cmath>

namespace zeph {
namespace {

using testing::GameSceneTest;

class AimTest : public GameSceneTest {
  protected:
    static GameStatus Status() { return GameManager::GetGameStatus(); }
    static bool RunUntil(const std::function<bool()>& done, int limit = 900) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    void Start(const std::string& map) {
        MyRandom::SetSeed(7);
        ConfigManager::UseFixtureMap(map);
        LoadGame();
        ASSERT_TRUE(RunUntil([] { return Status() == GameStatus::idle; }));
        Frames(1);  // the aim's first idle frame hides the dots
        ASSERT_NE(DrawLine::Instance(), nullptr);
    }
    static DrawLine& Aim() { return *DrawLine::Instance(); }
    static engine::Vec3 Node(const std::string& key) {
        return Board().ballPosDic[static_cast<std::size_t>(*BoardGrid::Parse(key))]->Position();
    }
    static engine::Vec2 Launcher() {
        const engine::Vec3 p = Aim().transform()->Position();
        return {p.x, p.y};
    }
    // Input's pixels (top left) of a world point.
    static engine::ScreenPoint ScreenOf(engine::Vec3 world) {
        const engine::Vec3 s = GameSceneRefs::Instance().camera->GetCamera().WorldToScreenPoint(world);
        return {s.x, engine::UI::ScreenSize().y - s.y};
    }
    // Input's pixels of a point `yUp` pixels above the screen's bottom.
    static engine::ScreenPoint Up(float x, float yUp) { return {x, engine::UI::ScreenSize().y - yUp}; }
    static const std::vector<engine::Vec3>& PathTo(engine::Vec3 target) {
        const engine::Vec2 from = Launcher();
        engine::Vec2 d{target.x - from.x, target.y - from.y};
        const float l = std::sqrt(d.x * d.x + d.y * d.y);
        return Aim().BuildPath(from, {d.x / l, d.y / l});
    }
    static int ShownDots() {
        int shown = 0;
        for (const auto& dot : Aim().dots)
            if (dot && dot->GetComponentInChildren<engine::SpriteRenderer>(true)->Enabled()) ++shown;
        return shown;
    }
    static bool MarkerShown() { return Aim().lineEndPoint->GetChild(0)->gameObject()->ActiveSelf(); }
};

constexpr float kLimit = 430.0f;  // the aim limit of the level screen's layout, pixels from the bottom

// ---- the aiming cycle, by injected input

struct PressCase {
    const char* name;
    engine::ScreenPoint press;
    std::vector<engine::ScreenPoint> drag;  // a frame each, before the release
    bool onButton;
    bool shoots;
};

TEST_F(AimTest, PressesDragsAndReleasesDecideWhetherTheShotGoes) {
    const PressCase cases[] = {
        {"pressAtTheLimit", Up(540, kLimit), {}, false, false},
        {"pressBelowTheLimit", Up(540, kLimit - 40), {}, false, false},
        {"pressOnAButton", Up(540, 1400), {}, true, false},
        {"pressAboveAndRelease", Up(540, 1400), {}, false, true},
        {"dragBelowAndRelease", Up(540, 1400), {Up(540, 1000), Up(560, 200)}, false, false},
        {"dragBelowAndBackUp", Up(540, 1400), {Up(560, 200), Up(300, 1500)}, false, true},
        {"dragOffTheScreen", Up(540, 1400), {Up(-20, 1500)}, false, false},
        {"dragOffTheRightEdge", Up(540, 1400), {Up(1100, 1500)}, false, false},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start("aabbccddeea");
        engine::GameObject* button = nullptr;
        if (c.onButton) {
            button = engine::GameObject::Create("button", GameSceneRefs::Instance().canvas->gameObject());
            auto* rt = engine::EnsureRectTransform(button);
            rt->Set({0, 0}, {0, 0}, {540, 1400}, {300, 200});
            button->AddComponent<engine::Image>();
            Frames(1);
        }
        const int balls = GameData::I().ballNum();
        engine::Input::InjectPress(0, c.press);
        Frames(1);
        EXPECT_EQ(Aim().isAiming, c.shoots || !c.drag.empty());
        for (engine::ScreenPoint p : c.drag) {
            engine::Input::InjectMove(0, p);
            Frames(1);
        }
        engine::Input::InjectRelease(0);
        Frames(1);
        EXPECT_FALSE(Aim().isAiming);
        EXPECT_FALSE(MarkerShown());
        EXPECT_EQ(ShownDots(), 0);
        EXPECT_TRUE(Aim().lineRenderer->points.empty());
        EXPECT_EQ(Status() == GameStatus::ballmove, c.shoots);
        EXPECT_EQ(GameData::I().ballNum(), c.shoots ? balls - 1 : balls);
        if (button) engine::DestroyImmediate(button);
    }
}

TEST_F(AimTest, AnAimShowsTheLineTheDotsAndTheMarkerAndTheShotFliesToTheMarkedCell) {
    Start("aabbccddeea");
    const engine::ScreenPoint target = ScreenOf(Node("2_3"));
    engine::Input::InjectPress(0, target);
    Frames(2);
    ASSERT_TRUE(Aim().isAiming);
    EXPECT_TRUE(MarkerShown());
    EXPECT_GT(ShownDots(), 10);
    EXPECT_EQ(Aim().lineRenderer->points, Aim().pathPoints);
    EXPECT_EQ(Board().lastTargetKey, "2_3");
    ASSERT_EQ(Aim().shotPath.size(), Aim().pathPoints.size());
    EXPECT_EQ(Aim().shotPath.back(), Node("2_3"));
    engine::Input::InjectRelease(0);
    Frames(1);
    EXPECT_EQ(Status(), GameStatus::ballmove);
    ASSERT_TRUE(RunUntil([] { return Board().FlyingBall() == nullptr; }, 240));
    EXPECT_NE(Board().BallAt(*BoardGrid::Parse("2_3")), nullptr);
}

TEST_F(AimTest, NothingIsSeenOutsideIdleAndAimingKeepsItsValueUntilIdleAgain) {
    Start("aabbccddeea");
    Manager().SetGameStatus(GameStatus::ballmove);
    engine::Input::InjectPress(0, Up(540, 1400));
    Frames(1);
    EXPECT_FALSE(Aim().isAiming);
    Manager().SetGameStatus(GameStatus::idle);
    Frames(1);  // the pointer is held, but its press went by unseen
    EXPECT_FALSE(Aim().isAiming);
    engine::Input::InjectRelease(0);
    Frames(1);
    EXPECT_EQ(Status(), GameStatus::idle);
}

TEST_F(AimTest, AnAimWithNoDirectionIsCancelledAndItsReleaseFiresNothing) {
    Start("aabbccddeea");
    // With the limit moved under the launcher, a press can sit on the launcher itself: no direction.
    engine::Transform* limit = GameSceneRefs::Instance().cancelTrans.Get();
    ASSERT_NE(limit, nullptr);
    const engine::Vec3 at = limit->Position();
    limit->SetPosition({at.x, 1.0f, at.z});
    ASSERT_EQ(DrawLine::AimLowerLimit(), 1.0f);
    const int balls = GameData::I().ballNum();
    engine::Input::InjectPress(0, ScreenOf(Aim().transform()->Position()));
    Frames(1);
    ASSERT_TRUE(Aim().isAiming);
    EXPECT_EQ(Aim().pathPoints.size(), 1u);
    EXPECT_TRUE(Aim().aimCancelled);
    EXPECT_FALSE(MarkerShown());
    EXPECT_EQ(ShownDots(), 0);
    engine::Input::InjectRelease(0);
    Frames(1);
    EXPECT_EQ(Status(), GameStatus::idle);
    EXPECT_EQ(GameData::I().ballNum(), balls);
    limit->SetPosition(at);
}

// ---- the guide path on the board

TEST_F(AimTest, AStraightAimAtABallEndsJustBelowItsContact) {
    Start("aabbccddeea");
    const engine::Vec3 ball = Node("1_6");
    const std::vector<engine::Vec3> path = Aim().BuildPath(Launcher(), {0, 1});
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path[0], Aim().transform()->Position());
    EXPECT_NEAR(path[1].x, ball.x, 1e-4f);
    EXPECT_NEAR(path[1].y, ball.y - ShotBoard::kBallRadius - 0.05f, 1e-3f);
    // Straight under the middle of 1_6 lies the border of 2_5 and 2_6; the half goes to the even column.
    EXPECT_EQ(Board().lastTargetKey, "2_5");
    EXPECT_EQ(Aim().shotPath.back(), Node("2_5"));
    EXPECT_EQ(Aim().dotPath, path);
}

TEST_F(AimTest, AWallTurnsThePathMirroredAndTheWallJustLeftIsPassedOver) {
    Start("aabbccddeea");
    const engine::Vec2 from = Launcher();
    const std::vector<engine::Vec3> path = Aim().BuildPath(from, {-0.6f, 0.8f});
    ASSERT_EQ(path.size(), 3u);
    const float leftFace = path[1].x;
    EXPECT_LT(leftFace, -5.0f);
    // The path runs through the contacts, a cast's radius off the centre line: the first leg keeps its
    // slant, the second starts on the wall mirrored and ends on a ball's contact.
    const float r = (BoardGrid::kPitch - BoardGrid::kOffsetD) * 0.5f;
    EXPECT_NEAR((path[1].y - path[0].y) / (path[1].x + r - path[0].x), -0.8f / 0.6f, 1e-3f);
    const engine::Vec2 mirrored{0.6f, 0.8f};
    const float off = (path[2].x - path[1].x) * mirrored.y - (path[2].y - path[1].y) * mirrored.x;
    EXPECT_LE(std::fabs(off), r + 1e-3f);
    EXPECT_GT(path[2].y, Node("1_1").y - 1.0f);
}

TEST_F(AimTest, AShallowAimStopsAfterFifteenCasts) {
    Start("aabbccddeea");
    const float a = 3.0f * 3.14159265f / 180.0f;
    const std::vector<engine::Vec3> path = Aim().BuildPath(Launcher(), {std::cos(a), std::sin(a)});
    ASSERT_EQ(path.size(), 16u);  // the start and 15 wall points
    for (std::size_t i = 1; i < path.size(); ++i) EXPECT_GT(std::fabs(path[i].x), 5.0f) << i;
    EXPECT_LT(path.back().y, Node("1_1").y - 5.0f);
}

TEST_F(AimTest, ThePropBorderEndsThePathOnlyWithAPropArmed) {
    Start("aaaaa0aaaaa");
    // The prop border put in the open, half way up: only an armed prop stops there.
    const float border = 2.0f;
    Board().PropTopBorder->SetPosition({0, border, 0});
    engine::Physics2D::SyncTransforms();
    struct Case {
        PropType prop;
        float endY;  // NaN: the path ends at the top border, in row 1
    };
    const Case cases[] = {{PropType::Other, NAN},
                          {PropType::Bomb, border - 0.05f},
                          {PropType::Colouring, border - 0.05f},
                          {PropType::Flash, border + 0.05f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.prop));
        GameData::I().usePropType = c.prop;
        const std::vector<engine::Vec3> path = Aim().BuildPath(Launcher(), {0, 1});
        ASSERT_EQ(path.size(), 2u);
        if (std::isnan(c.endY)) {
            EXPECT_GT(path[1].y, Node("2_1").y);
            EXPECT_EQ(Board().CellAt(path[1]).row, 1);
        } else {
            EXPECT_NEAR(path[1].y, c.endY, 1e-3f);
        }
    }
}

TEST_F(AimTest, ABallThatIsNotAtRestDoesNotStopThePath) {
    Start("aabbccddeea");
    Chess* ball = Board().BallAt(*BoardGrid::Parse("1_6"));
    ball->Status = ChessStatus::fall;
    const std::vector<engine::Vec3> path = Aim().BuildPath(Launcher(), {0, 1});
    ASSERT_EQ(path.size(), 2u);
    // On to the top border, past the ball's contact.
    EXPECT_GT(path[1].y, Node("1_6").y - ShotBoard::kBallRadius);
}

TEST_F(AimTest, AnAimAtTheTopRightCornerLandsInTheCornerCell) {
    Start("aaaaaaaaaa0");
    PathTo(Node("1_11"));
    EXPECT_EQ(Board().lastTargetKey, "1_11");
    EXPECT_EQ(Aim().shotPath.back(), Node("1_11"));
}

TEST_F(AimTest, TheLaserMarksTheBallsAtRestOnItsRayInTheViewOnly) {
    // Twenty full rows: the upper ones lie above the view, and the laser's 25 units reach into them.
    std::string map;
    for (int row = 1; row <= 20; ++row) map += row % 2 == 1 ? "aaaaaaaaaaa" : "aaaaaaaaaa0";
    Start(map);
    GameData::I().usePropType = PropType::Laser;
    Board().BallAt(*BoardGrid::Parse("20_6"))->Status = ChessStatus::fall;
    const std::vector<engine::Vec3> path = Aim().BuildPath(Launcher(), {0, 1});
    ASSERT_EQ(path.size(), 2u);
    EXPECT_NEAR(path[1].y - path[0].y, DrawLine::kLaserLength, 1e-4f);
    const std::vector<std::string>& keys = Board().keyList_Laser;
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(Board().GetViewBallInList(keys), keys);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "20_6"), 0);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "19_6"), 1);
    for (const std::string& key : keys)
        EXPECT_GE(Board().GetChessHangLie(key).first, Board().GetTopViewRow());
}

TEST_F(AimTest, ALaserAimTurnsTheLauncherAndHidesTheMarker) {
    Start("aabbccddeea");
    GameData::I().usePropType = PropType::Laser;
    const engine::Vec3 l = Aim().transform()->Position();
    engine::Input::InjectPress(0, ScreenOf({l.x + 3, l.y + 3, 0}));
    Frames(1);
    ASSERT_TRUE(Aim().isAiming);
    EXPECT_FALSE(MarkerShown());
    EXPECT_NEAR(GameSceneRefs::Instance().launcher->EulerAngles().z, 360.0f - 45.0f, 0.5f);
}

TEST(LaserAngle, TurnsTheLaunchersUpTowardsThePoint) {
    struct Case {
        float dx, dy, angle;
    };
    const Case cases[] = {{1, 1, -45}, {-1, 1, 45}, {0, 1, 0}, {1, 0, -90}, {-1, 0, 90}, {1, -1, 45}};
    for (const Case& c : cases)
        EXPECT_NEAR(DrawLine::LaserAngle(c.dx, c.dy), c.angle, 1e-3f) << c.dx << "," << c.dy;
}

// ---- the dots

TEST_F(AimTest, DotsFillEachSegmentFromItsStartMarkEveryCornerAndSkipTheEnd) {
    Start("aabbccddeea");
    DrawLine& aim = Aim();
    auto place = [&](std::vector<engine::Vec3> path) {
        aim.pathPoints = path;
        aim.dotPath = path;
        aim.PlaceDots();
        return ShownDots();
    };
    EXPECT_EQ(place({{0, 0, 0}, {200, 0, 0}}), DrawLine::kDotCount);
    EXPECT_EQ(place({{0, 0, 0}, {0.6f, 0, 0}}), 0);
    EXPECT_EQ(place({{0, 0, 0}}), 0);
    // A corner at (1, 0): one dot before it, one on it, one after; the end (1, 1) has none.
    ASSERT_EQ(place({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), 3);
    const auto at = [&](int i) { return aim.dots[static_cast<std::size_t>(i)]->transform()->Position(); };
    EXPECT_NEAR(at(0).x, 1 / 1.5f, 1e-5f);
    EXPECT_EQ(at(1), (engine::Vec3{1, 0, 0}));
    EXPECT_NEAR(at(2).y, 1 / 1.5f, 1e-5f);
    EXPECT_NEAR(at(2).x, 1.0f, 1e-5f);
    // Neighbours pulse in opposite phase: even dots start small, odd ones big.
    EXPECT_EQ(aim.dots[0]->pulseState, 1);
    EXPECT_EQ(aim.dots[1]->pulseState, 2);
    EXPECT_EQ(aim.dots[0]->transform()->LocalScale(), aim.dots[0]->smallScale);
    EXPECT_EQ(aim.dots[1]->transform()->LocalScale(), aim.dots[1]->bigScale);
    Frames(15);  // a quarter second into the first half of the pulse: each on its way to the other end
    EXPECT_GT(aim.dots[0]->transform()->LocalScale().x, 0.52f);
    EXPECT_LT(aim.dots[1]->transform()->LocalScale().x, 0.78f);
    Frames(15);
    EXPECT_NEAR(aim.dots[0]->transform()->LocalScale().x, 0.8f, 0.02f);
    EXPECT_NEAR(aim.dots[1]->transform()->LocalScale().x, 0.5f, 0.02f);
    aim.HideDots();
    EXPECT_EQ(ShownDots(), 0);
    EXPECT_EQ(aim.dots[0]->pulseState, 0);
}

TEST_F(AimTest, TheDotsTakeTheLauncherBallsColour) {
    Start("aabbccddeea");
    Board().curBall->color(BallColor::blue);
    engine::Input::InjectPress(0, ScreenOf(Node("3_3")));
    Frames(1);
    ASSERT_GT(ShownDots(), 0);
    EXPECT_EQ(Aim().dots[0]->SpriteIndex->index(), ball_kind::Value(BallColor::blue));
    const auto& sprite = Aim().dots[0]->GetComponentInChildren<engine::SpriteRenderer>(true)->sprite;
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "ball_3");  // the ball pictures count from red at 0
}

// Pictures of an aim with its dots and marker, an aim turned by a wall and a laser-prop aim, made by the
// offscreen renderer into the build tree.
class AimPictures : public AimTest {
  protected:
    void SetUp() override {
        AimTest::SetUp();
        engine::RenderSystem::Shutdown();
        ASSERT_TRUE(engine::RenderSystem::Init({.headless = true, .width = 1080, .height = 2400}));
        engine::PlayerLoop::AddHook(engine::LoopPhase::Render, engine::RenderSystem::RenderFrame);
    }
    void TearDown() override {
        AimTest::TearDown();
        engine::PlayerLoop::ClearHooks();
        engine::RenderSystem::Shutdown();
    }
    static void Save(const std::string& name) {
        const std::string path = (testsupport::OutputDir() / name).string();
        EXPECT_TRUE(engine::RenderSystem::SaveScreenshot(path)) << path;
    }
};

TEST_F(AimPictures, AnAimAReflectedAimAndALaserAim) {
    Start(std::string("aabbccddeea") + "bbccddaabb" + "0" + "ccddaaeebbc");
    engine::Input::InjectPress(0, ScreenOf(Node("4_4")));
    Frames(10);
    EXPECT_TRUE(MarkerShown());
    Save("aim_dots.png");
    const engine::Vec3 l = Aim().transform()->Position();
    engine::Input::InjectMove(0, ScreenOf({l.x - 4.0f, l.y + 2.5f, 0}));
    Frames(10);
    EXPECT_GE(Aim().pathPoints.size(), 3u);
    Save("aim_reflected.png");
    engine::Input::InjectMove(0, Up(540, 300));  // below the limit: cancelled, nothing left drawn
    Frames(1);
    engine::Input::InjectRelease(0);
    Frames(1);
    ASSERT_EQ(Status(), GameStatus::idle);
    Board().UseProp(PropType::Laser);
    ASSERT_TRUE(RunUntil([] { return Status() == GameStatus::idle; }, 120));
    engine::Input::InjectPress(0, ScreenOf({l.x + 2.0f, l.y + 8.0f, 0}));
    Frames(10);
    EXPECT_FALSE(Board().keyList_Laser.empty());
    Save("aim_laser.png");
}

}  // namespace
}  // namespace zeph
