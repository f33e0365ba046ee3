// The flying images, emitted from a pool through the player loop: where each image of a burst spreads
// to, and when the images of a burst leave and arrive.

#include "QelUI/UIImageFlyTo.h"
#include "QelUiTest.h"
#include "QelUtils/pools/BhvEasyPool.h"

#include <cmath>
#include <vector>

namespace zeph::testing {
namespace {

using engine::GameObject;
using engine::Vec3;

class UIImageFlyToTest : public QelUiTest {
  protected:
    void SetUp() override {
        QelUiTest::SetUp();
        GameObject* canvas = MakeCanvas();
        auto* poolObject = GameObject::Create("coins", canvas->transform());
        auto* coin = MakeImage("coin", poolObject->transform(), 0, 0, 20, 20)->gameObject();
        coin->transform()->SetLocalScale({2, 2, 2});
        auto* pool = poolObject->AddComponent<BhvEasyPool>();
        pool->Init(coin, 4);
        fly = GameObject::Create("flyer", canvas->transform())->AddComponent<UIImageFlyTo>();
        fly->bhvEasyPool = pool;
        fly->radiusMin = fly->radiusMax = 100;
        fly->moveDelayTime = 1;
    }
    // Emits `count` images from (500, 500) toward (900, 1500), keeping each by its index.
    void Burst(int count) {
        fly->Emit({500, 500, 0}, {900, 1500, 0}, count, 1,
                  [this, count](GameObject* image, int index, int total) {
                      EXPECT_EQ(total, count);
                      if (static_cast<int>(images.size()) <= index) images.resize(index + 1);
                      images[index] = image;
                  });
    }
    UIImageFlyTo* fly = nullptr;
    std::vector<GameObject*> images;
};

// The spread of each image, once its spread time (at most 0.5 s) is over and before its flight.
TEST_F(UIImageFlyToTest, BurstsSpreadAroundTheStartInEmitOrder) {
    struct Case {
        UIImageFlyTo::SpawnType spawn;
        float degrees[4];
        Vec3 scale;  // where the image's scale ends
    };
    const Case cases[] = {
        {UIImageFlyTo::SpawnType::Explode, {0, 90, 180, 270}, {2, 2, 2}},  // right, top, left, bottom
        {UIImageFlyTo::SpawnType::Drop, {0, 22.5f, 45, 67.5f}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.spawn));
        images.clear();
        fly->spawnType = c.spawn;
        fly->emitTime = 0;
        Burst(4);
        Frames(40);  // 0.67 s
        ASSERT_EQ(images.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            const float a = c.degrees[i] * 3.14159265f / 180;
            const Vec3 p = images[static_cast<std::size_t>(i)]->transform()->Position();
            EXPECT_NEAR(p.x, 500 + 100 * std::cos(a), 0.05f) << "image " << i;
            EXPECT_NEAR(p.y, 500 + 100 * std::sin(a), 0.05f) << "image " << i;
            EXPECT_NEAR(images[static_cast<std::size_t>(i)]->transform()->LocalScale().x, c.scale.x, 1e-3f);
        }
        Frames(130);  // the flights end, and the images go back to the pool with their own scale
        for (GameObject* image : images) {
            EXPECT_FALSE(image->ActiveSelf());
            EXPECT_EQ(image->transform()->LocalScale(), (Vec3{2, 2, 2}));
        }
    }
}

// Emit(0, 0) takes the component's counts: 10 images, 1 s flights. With 0.05 s between images, the
// last leaves the pool at 0.45 s and starts moving at 0.5 s, and lands 1 s after that.
TEST_F(UIImageFlyToTest, EmitWithZerosUsesTheDefaultsAndTheLastImageStartsAfterHalfASecond) {
    fly->moveDelayTime = 0;
    fly->moveType = UIImageFlyTo::MoveType::Liner;
    auto* target = GameObject::Create("wallet", fly->transform()->Parent());
    target->transform()->SetPosition({900, 1500, 0});
    fly->targetObject = target;
    fly->transform()->SetPosition({500, 500, 0});
    int emitted = 0;
    int total = 0;
    GameObject* last = nullptr;
    fly->onParticleEmit = [&](GameObject* image, int, int count) {
        ++emitted;
        total = count;
        last = image;
    };
    fly->Emit(0, 0);
    // Frame by frame: when the last image starts (its scale comes back) and when it lands.
    int started = -1, landed = -1;
    for (int frame = 1; frame <= 120 && landed < 0; ++frame) {
        Frames(1);
        if (emitted < 10 || last == nullptr) continue;
        if (started < 0 && last->transform()->LocalScale().x == 2) started = frame;
        const Vec3 p = last->transform()->Position();
        if (started > 0 && std::abs(p.x - 900) < 0.05f && std::abs(p.y - 1500) < 0.05f) landed = frame;
    }
    EXPECT_EQ(total, 10);
    // 0.5 s is frame 30, give or take the frame a wait is seen to end on.
    EXPECT_GE(started, 29);
    EXPECT_LE(started, 32);
    EXPECT_GE(landed, started + 59);
    EXPECT_LE(landed, started + 61);
}

TEST_F(UIImageFlyToTest, AnInactiveEmitterEmitsNothing) {
    fly->gameObject()->SetActive(false);
    Burst(3);
    Frames(30);
    EXPECT_TRUE(images.empty());
}

}  // namespace
}  // namespace zeph::testing
