// Star backgrounds: the count per layer after every rebuild, and the bands each builder places stars in.
// Also the animation-event hook that the win window attaches to.

#include "AudioFxFixture.h"
#include "audio_fx/AnimCallElement.h"
#include "audio_fx/GameStarBgCreate.h"
#include "audio_fx/StarBgCreateBase.h"
#include "audio_fx/UIStarBgCreate.h"
#include "engine/core/GameObject.h"

namespace zeph::testing {
namespace {

using engine::GameObject;

class StarBgCreateTest : public AudioFxFixture {
  protected:
    // Five layers, each a pool of star copies and a node the placed stars hang under.
    template <class Builder>
    Builder* MakeBackdrop() {
        auto* root = GameObject::Create("StarBg");
        auto* builder = root->AddComponent<Builder>();
        for (int layer = 0; layer < 5; ++layer) {
            auto* poolObject = GameObject::Create("pool" + std::to_string(layer), root);
            auto* star = GameObject::Create("star", poolObject);
            auto* pool = poolObject->AddComponent<BhvEasyPool>();
            pool->Init(star->transform()->gameObject(), 1);
            builder->starPool.emplace_back(pool);
            builder->starNode.emplace_back(
                GameObject::Create("layer" + std::to_string(layer), root)->transform());
        }
        return builder;
    }
};

TEST_F(StarBgCreateTest, EveryRebuildLeavesTheCountOfEachLayer) {
    auto* bg = MakeBackdrop<GameStarBgCreate>();
    // The game's backdrop: no star on the nearest layer, then 2, 1, 1 and 2.
    const int expected[5] = {0, 2, 1, 1, 2};
    for (int round = 0; round < 3; ++round) {
        bg->CreateStar();
        Frames(1);
        for (int layer = 0; layer < 5; ++layer)
            EXPECT_EQ(bg->starNode[static_cast<std::size_t>(layer)]->ChildCount(), expected[layer])
                << "round " << round << " layer " << layer;
    }
    // Other counts are followed as given.
    bg->starCounts = {3, 0, 0, 1, 0};
    bg->CreateStar();
    Frames(1);
    EXPECT_EQ(bg->starNode[0]->ChildCount(), 3);
    EXPECT_EQ(bg->starNode[1]->ChildCount(), 0);
    EXPECT_EQ(bg->starNode[3]->ChildCount(), 1);
    bg->ResetStar();
    for (const auto& node : bg->starNode) EXPECT_EQ(node->ChildCount(), 0);
}

TEST_F(StarBgCreateTest, StarsLieInTheirLayersBands) {
    engine::Platform::SetScreenSize(720, 1281);  // half the height is 640 whole pixels
    struct Band {
        float xMin, xMax, yMin, yMax;
    };
    struct Case {
        const char* name;
        StarBgCreateBase* builder;
        Band layer0;
        Band upper;
    };
    const Case cases[] = {
        {"world", MakeBackdrop<GameStarBgCreate>(), {-6.5f, 6.5f, -10, 10}, {-6.5f, 6.5f, 3.5f, 10}},
        {"ui", MakeBackdrop<UIStarBgCreate>(), {-360, 360, -640, 640}, {-360, 360, 128, 640}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int draw = 0; draw < 200; ++draw) {
            for (int layer = 0; layer < 5; ++layer) {
                const engine::Vec3 p = c.builder->GetPos(layer);
                const Band& b = layer == 0 ? c.layer0 : c.upper;
                ASSERT_GE(p.x, b.xMin);
                ASSERT_LT(p.x, b.xMax);
                ASSERT_GE(p.y, b.yMin) << layer;
                ASSERT_LT(p.y, b.yMax) << layer;
                ASSERT_EQ(p.z, 0);
            }
        }
    }
}

TEST_F(StarBgCreateTest, AnimationEventCallsEveryAttachedCallbackByName) {
    auto* go = GameObject::Create("win");
    auto* hook = go->AddComponent<AnimCallElement>();
    go->SendMessage("PlayAnimCall");  // nothing attached: nothing happens
    std::vector<int> calls;
    hook->animCall.push_back([&] { calls.push_back(1); });
    hook->animCall.push_back([&] { calls.push_back(2); });
    go->SendMessage("PlayAnimCall");
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace zeph::testing
