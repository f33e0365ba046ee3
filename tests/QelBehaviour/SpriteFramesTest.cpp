// Sprite and atlas frames: index clamping, the name template, and clip timing.

#include "BehaviourTest.h"
#include "QelBehaviour/BhvAtlasAnimate.h"
#include "QelBehaviour/BhvSpriteIndex.h"
#include "engine/render/Texture.h"

namespace zeph {
namespace {

using engine::GameObject;
using engine::Sprite;
using engine::SpriteRenderer;

// The name is the one field set, since these tests tell sprites apart by name.
Sprite Named(std::string name) {
    Sprite s;
    s.name = std::move(name);
    return s;
}

// An atlas of frames f0..f3 and coin_12, coin_99999.
std::shared_ptr<const engine::SpriteAtlas> MakeAtlas() {
    // Six 4 by 4 cells on a 16 by 8 texture: four fill the first row, the two coins start the
    // second. coin_99999 is there for the test of the highest index.
    const char* json = R"({"frames": [
        {"name": "f0", "x": 0, "y": 0, "w": 4, "h": 4}, {"name": "f1", "x": 4, "y": 0, "w": 4, "h": 4},
        {"name": "f2", "x": 8, "y": 0, "w": 4, "h": 4}, {"name": "f3", "x": 12, "y": 0, "w": 4, "h": 4},
        {"name": "coin_12", "x": 0, "y": 4, "w": 4, "h": 4}, {"name": "coin_99999", "x": 4, "y": 4, "w": 4, "h": 4}]})";
    return std::make_shared<const engine::SpriteAtlas>(
        engine::SpriteAtlas::FromJson(engine::Texture::Create(16, 8), json, "test"));
}

std::string Shown(const GameObject* go) {
    const auto& s = go->GetComponent<SpriteRenderer>()->sprite;
    return s ? s->name : "<none>";
}

class SpriteFrames : public testing::BehaviourTest {};

// With four entries, 9 is stored as 3 and -2 as 0. The empty entry at 2 is a valid index: it is
// stored as written and the renderer is cleared.
TEST_F(SpriteFrames, SpriteIndexClampsAndShowsNothingForAnEmptyEntry) {
    GameObject* go = GameObject::Create("ball");
    go->AddComponent<SpriteRenderer>();
    auto* index = go->AddComponent<BhvSpriteIndex>();
    index->sprites = {Named("red"), Named("blue"), std::nullopt, Named("green")};
    const struct {
        int write, stored;
        const char* shown;
    } cases[] = {{9, 3, "green"}, {-2, 0, "red"}, {1, 1, "blue"}, {2, 2, "<none>"}};
    for (const auto& c : cases) {
        index->index(c.write);
        EXPECT_EQ(index->index(), c.stored) << c.write;
        EXPECT_EQ(Shown(go), c.shown) << c.write;
    }
}

// The star is replaced by the index, so 12 gives "coin_12". 200000 is held at 99999 before the
// name is built.
TEST_F(SpriteFrames, AtlasFrameFillsItsTemplateAndClampsTheIndex) {
    GameObject* go = GameObject::Create("coin");
    go->AddComponent<SpriteRenderer>();
    auto* frame = go->AddComponent<BhvAtlasFrame>();
    frame->atlas = MakeAtlas();
    frame->atlasNameTemplate = "coin_*";
    frame->index(12);
    EXPECT_EQ(Shown(go), "coin_12");
    EXPECT_EQ(frame->frameName(), "coin_12");
    frame->index(200000);
    EXPECT_EQ(frame->index(), 99999);
    EXPECT_EQ(Shown(go), "coin_99999");
    // The atlas has no coin_7: this call only builds the name and does not look for a frame.
    EXPECT_EQ(frame->GetNameFromTemplate(7), "coin_7");
    // Two stars check that each one is replaced, not just the first.
    frame->atlasNameTemplate = "*_*";
    EXPECT_EQ(frame->GetNameFromTemplate(3), "3_3");
}

TEST_F(SpriteFrames, MissingFrameShowsTheDefaultOrNothing) {
    GameObject* go = GameObject::Create("coin");
    go->AddComponent<SpriteRenderer>();
    auto* frame = go->AddComponent<BhvAtlasFrame>();
    frame->atlas = MakeAtlas();
    frame->frameName("f1");
    frame->frameName("nope");
    EXPECT_EQ(Shown(go), "<none>");
    frame->defaultSprite = Named("fallback");
    // The return value names the sprite really shown, "fallback", and not the one asked for.
    EXPECT_EQ(frame->ResetImageSprite("nope"), "fallback");
    EXPECT_EQ(Shown(go), "fallback");
}

// One clip of four frames lasts 1 s, so an advance is due after 0.25 s / speed: 15 engine frames
// at speed 1, and 7.5 at speed 2, where the eighth is the first to reach it.
struct ClipCase {
    float speed;
    int framesPerAdvance;  // engine frames at 60 a second
};

class ClipTiming : public testing::BehaviourTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipTiming, FourFramesOverOneSecondAdvanceEveryQuarterOverSpeed) {
    const ClipCase c = GetParam();
    GameObject* go = GameObject::Create("anim");
    go->AddComponent<SpriteRenderer>();
    auto* anim = go->AddComponent<BhvAtlasAnimate>();
    anim->atlas = MakeAtlas();
    ASSERT_TRUE(anim->AddAnimation("spin", {"f0", "f1", "f2", "f3"}, 1.0f, true));
    anim->Play("spin", c.speed);
    // Play shows the first frame at once, before an engine frame has run.
    EXPECT_EQ(Shown(go), "f0");
    // One engine frame short of the advance, so the next Frames(1) pins the exact frame on which
    // the index moves.
    Frames(c.framesPerAdvance - 1);
    EXPECT_EQ(anim->animateIndex, 0);
    Frames(1);
    EXPECT_EQ(anim->animateIndex, 1);
    Frames(3 * c.framesPerAdvance);
    EXPECT_EQ(anim->animateIndex, 0) << "loops back";
    EXPECT_EQ(Shown(go), "f0");
}

INSTANTIATE_TEST_SUITE_P(Speeds, ClipTiming, ::testing::Values(ClipCase{1, 15}, ClipCase{2, 8}));

// Each clip frame is due for 0.01 / 3 / 10 s, about 0.0003 s, far less than one engine frame. Even
// so the index moves by one per engine frame, so no picture is skipped, and the clip then rests on
// f2.
TEST_F(SpriteFrames, OneFrameAtMostPerEngineFrameAndAOneShotStopsOnItsLast) {
    GameObject* go = GameObject::Create("anim");
    go->AddComponent<SpriteRenderer>();
    auto* anim = go->AddComponent<BhvAtlasAnimate>();
    anim->atlas = MakeAtlas();
    anim->AddAnimation("once", {"f0", "f1", "f2"}, 0.01f, false);
    anim->Play("once", 10);
    Frames(1);
    EXPECT_EQ(anim->animateIndex, 1);
    Frames(5);
    EXPECT_FALSE(anim->isPlaying);
    EXPECT_EQ(Shown(go), "f2");
    EXPECT_EQ(anim->frameName(), "f2");
}

// The second "a" is refused and the stored clip keeps its single frame. "empty" is refused when
// added, so playing it is the same as playing an unknown key, and the renderer stays as it was.
TEST_F(SpriteFrames, UnknownClipDuplicateKeyAndEmptyClipChangeNothing) {
    GameObject* go = GameObject::Create("anim");
    go->AddComponent<SpriteRenderer>();
    auto* anim = go->AddComponent<BhvAtlasAnimate>();
    anim->atlas = MakeAtlas();
    anim->AddAnimation("a", {"f1"});
    EXPECT_FALSE(anim->AddAnimation("a", {"f2", "f3"}));
    EXPECT_EQ(anim->animateDic.at("a").frames.size(), 1u);
    EXPECT_FALSE(anim->AddAnimation("empty", {}));
    anim->Play("missing");
    anim->Play("empty");
    EXPECT_FALSE(anim->isPlaying);
    EXPECT_EQ(Shown(go), "<none>");
}

}  // namespace
}  // namespace zeph
