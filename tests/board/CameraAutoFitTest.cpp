// The game camera's fit to narrow screens.

#include "board/CameraAutoFit.h"

#include "tests/support/StepFrames.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/scene/CameraComponent.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

struct FitCase {
    int width, height;
    float expected;
};

TEST(CameraAutoFit, WidensTheViewOnlyBelowNineBySixteen) {
    const FitCase cases[] = {
        {1080, 2400, 12.000001f},                      // 5.4 / 0.45 - 9.6 + 9.6 in single precision
        {720, 1600, 12.000001f},  {1080, 1920, 9.6f},  // exactly 9:16: the scene's size stays (the fit would
                                                       // give 9.6 too)
        {1440, 2560, 9.6f},       {1080, 1080, 9.6f}, {1080, 0, 9.6f},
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
