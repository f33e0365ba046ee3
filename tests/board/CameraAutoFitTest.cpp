// The game camera's fit to narrow screens, and the walls at the screen's edges.

#include "board/CameraAutoFit.h"
#include "board/UIWall.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/scene/CameraComponent.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

struct FitCase {
    int width, height;
    float expected;
};

TEST(CameraAutoFit, WidensTheViewOnlyBelowNineBySixteen) {
    const FitCase cases[] = {
        {1080, 2400, 12.000001f},  // 5.4 / 0.45 - 9.6 + 9.6 in single precision
        {720, 1600, 12.000001f},
        {1080, 1920, 9.6f},  // exactly 9:16: the scene's size stays (the fit would
                             // give 9.6 too)
        {1440, 2560, 9.6f},
        {1080, 1080, 9.6f},
        {1080, 0, 9.6f},
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(CameraAutoFit::FitSize(c.width, c.height, 9.6f), c.expected) << c.width << "x" << c.height;
    // The expression, pinned: not 5.4 / aspect rounded once.
    const float aspect = 1080.0f / 2400.0f;
    EXPECT_EQ(CameraAutoFit::FitSize(1080, 2400, 0.0f), 5.4f / aspect - 9.6f + 9.6f);
    EXPECT_EQ(CameraAutoFit::FitSize(1080, 1921, 7.0f), 5.4f / (1080.0f / 1921.0f) - 9.6f + 9.6f);
}

TEST(CameraAutoFit, FitsTheCameraOfItsObjectOnCreation) {
    engine::Platform::SetScreenSize(1080, 2400);
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    auto* camera = go->AddComponent<engine::CameraComponent>();
    camera->orthographicSize = 9.6f;
    go->AddComponent<CameraAutoFit>();
    EXPECT_EQ(camera->orthographicSize, 12.000001f);
    engine::PlayerLoop::Shutdown();
}

}  // namespace
}  // namespace zeph

namespace zeph {
namespace {

TEST(UIWall, PutsTheWallsJustOutsideTheScreenAndFitsTheFloor) {
    engine::Platform::SetScreenSize(1080, 2400);
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<engine::CameraComponent>()->orthographicSize = 9.6f;
    cameraObject->AddComponent<CameraAutoFit>();
    engine::GameObject* walls = engine::GameObject::Create("UIWall");
    for (int i = 0; i < 3; ++i) walls->AddComponent<engine::BoxCollider2D>();
    engine::GameObject* floor = engine::GameObject::Create("srBottom");
    floor->transform()->SetPosition({0, -9, 0});
    floor->transform()->SetLocalScale({2, 1, 1});
    auto* picture = floor->AddComponent<engine::SpriteRenderer>();
    auto* wall = walls->AddComponent<UIWall>();
    wall->srBottom = picture;
    testsupport::StepFrame();  // the first frame places them
    const auto boxes = walls->GetComponents<engine::BoxCollider2D>();
    ASSERT_EQ(boxes.size(), 3u);
    // The camera shows 5.4 units either side of its centre on this screen.
    EXPECT_NEAR(boxes[0]->Offset().x, -5.4f - 0.75f, 1e-3f);
    EXPECT_NEAR(boxes[1]->Offset().x, 5.4f + 0.75f, 1e-3f);
    EXPECT_NEAR(boxes[2]->Offset().y, -9.0f, 1e-5f);
    const engine::Rect bounds = picture->LocalBounds();
    EXPECT_NEAR(boxes[2]->Size().x, bounds.w * 2 * 2, 1e-4f);  // the x scale twice, as the picture is read
    engine::PlayerLoop::Shutdown();
}

}  // namespace
}  // namespace zeph
