/*
 * Checks components that turn an index into a visible state: which children are on, which sprite
 * an image shows, which colour a graphic or its text effects take. An index is first clamped to
 * what exists, then stored, then applied, even if it equals the stored one. The child switchers
 * walk the children under the current mode and direction and give each an on or off; the tests
 * read that back as a pattern or a record of calls. Most effects are checked right after SetIndex,
 * and only the drawn shadow needs frames.
 */
#include "QelUI/UIColorIndex.h"
#include "QelUI/UIFrameIndex.h"
#include "QelUI/UISwitchBase.h"
#include "QelUI/UISwitchChild.h"
#include "QelUiTest.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/Text.h"
#include "tests/engine/ui/DrawnQuads.h"

#include <algorithm>
#include <vector>

namespace zeph::testing {
namespace {

using engine::GameObject;
using Mode = UISwitchChild::MODE;

class UISwitchChildTest : public QelUiTest {
  protected:
    // The children exist before the component is added, so it meets a complete set.
    UISwitchChild* MakeSwitch(int children) {
        GameObject* root = GameObject::Create("switch");
        for (int i = 0; i < children; ++i) GameObject::Create("c" + std::to_string(i), root);
        return root->AddComponent<UISwitchChild>();
    }
    // Gives one character per child in sibling order, '1' for on. It reads the child's own flag,
    // so an inactive parent makes no difference.
    static std::string Pattern(const UISwitchChild* s) {
        std::string out;
        const engine::Transform* p = s->transform();
        for (int i = 0; i < p->ChildCount(); ++i)
            out += p->GetChild(i)->gameObject()->ActiveSelf() ? '1' : '0';
        return out;
    }
};

// `written` is what the test passes to SetIndex and `stored` what index() must give back after
// clamping.
struct SwitchCase {
    Mode mode;
    bool reverse;
    int children;
    int written;
    int stored;
    const char* pattern;  // by sibling index
};

TEST_F(UISwitchChildTest, ModesClampAndReverseMapping) {
    // SELECT_ONE clamps to the last child, so 5 of 3 becomes 2; the counting modes allow the full
    // count, so 9 becomes 3. Reversed, positions count from the last sibling: showing 1 of 4 gives
    // 0001 and hiding 1 gives 1110. Without children the index is 0. An unknown mode stores the
    // index but turns the children off.
    const std::vector<SwitchCase> cases = {
        {Mode::SELECT_ONE, false, 3, 5, 2, "001"},     {Mode::SELECT_ONE, false, 3, -1, 0, "100"},
        {Mode::SELECT_ONE, false, 3, 1, 1, "010"},     {Mode::DISPLAY_COUNT, false, 3, 3, 3, "111"},
        {Mode::DISPLAY_COUNT, false, 3, 0, 0, "000"},  {Mode::DISPLAY_COUNT, false, 3, 9, 3, "111"},
        {Mode::HIDE_COUNT, false, 3, 1, 1, "011"},     {Mode::HIDE_COUNT, false, 3, 3, 3, "000"},
        {Mode::SELECT_ONE, true, 3, 0, 0, "001"},      {Mode::DISPLAY_COUNT, true, 4, 1, 1, "0001"},
        {Mode::HIDE_COUNT, true, 4, 1, 1, "1110"},     {Mode::SELECT_ONE, false, 0, 4, 0, ""},
        {static_cast<Mode>(7), false, 3, 1, 1, "000"},
    };
    for (const SwitchCase& c : cases) {
        UISwitchChild* s = MakeSwitch(c.children);
        s->mode = c.mode;
        s->isReverse = c.reverse;
        s->SetIndex(c.written);
        EXPECT_EQ(s->index(), c.stored) << "mode " << static_cast<int>(c.mode) << " written " << c.written;
        EXPECT_EQ(Pattern(s), c.pattern) << "mode " << static_cast<int>(c.mode) << " written " << c.written;
        engine::DestroyImmediate(s->gameObject());
    }
}

TEST_F(UISwitchChildTest, SameIndexIsAppliedAgainToCurrentChildren) {
    UISwitchChild* s = MakeSwitch(3);
    s->SetIndex(1);
    // Changes the children without telling the switcher. If an equal index were skipped, child 1
    // would stay off and child 2 on; applying it again also takes in the child added later.
    s->transform()->GetChild(1)->gameObject()->SetActive(false);
    s->transform()->GetChild(2)->gameObject()->SetActive(true);
    GameObject::Create("late", s->gameObject());
    s->SetIndex(1);
    EXPECT_EQ(Pattern(s), "0100");
}

TEST_F(UISwitchChildTest, FrameAndScaleActionsLeaveChildrenWithoutTheComponentAlone) {
    UISwitchChild* s = MakeSwitch(3);
    s->action = UISwitchChild::ACTION::FRAME_INDEX;
    auto a = std::make_shared<engine::Sprite>();
    auto b = std::make_shared<engine::Sprite>();
    std::vector<UIFrameIndex*> frames;
    // Only the first two children get the component the action works on; the third stands for one
    // without it.
    for (int i = 0; i < 2; ++i) {
        auto* f = s->transform()->GetChild(i)->gameObject()->AddComponent<UIFrameIndex>();
        f->sprites = {a, b};
        f->lockedSize = true;
        frames.push_back(f);
    }
    s->transform()->GetChild(2)->gameObject()->SetActive(false);
    s->SetIndex(1);
    // With this action, on and off become frame 1 and frame 0 of the child, so both sprites in the
    // list are needed.
    EXPECT_EQ(frames[0]->index(), 0);
    EXPECT_EQ(frames[1]->index(), 1);
    EXPECT_FALSE(s->transform()->GetChild(2)->gameObject()->ActiveSelf());

    // This action shows on and off as scale one and zero, and needs no component on the child.
    s->action = UISwitchChild::ACTION::SCALE_ZERO;
    s->SetIndex(2);
    EXPECT_EQ(s->transform()->GetChild(0)->LocalScale(), engine::Vec3::Zero());
    EXPECT_EQ(s->transform()->GetChild(2)->LocalScale(), engine::Vec3::One());
}

TEST_F(UISwitchChildTest, QueriesFollowModeAndChildren) {
    UISwitchChild* s = MakeSwitch(4);
    EXPECT_EQ(s->GetMaxIndex(), 4);
    s->mode = Mode::DISPLAY_COUNT;
    s->SetIndex(0);
    // With a count of 0 nothing is shown, so there is no current child. With 2 it is the last one
    // shown, c1, while the active child is the first one found on, c0.
    EXPECT_EQ(s->GetCurrentChild(), nullptr);
    s->SetIndex(2);
    EXPECT_EQ(s->GetCurrentChild()->Name(), "c1");
    EXPECT_EQ(s->GetActiveChild()->gameObject()->Name(), "c0");
    s->transform()->GetChild(3)->SetLocalPosition({5, 6, 0});
    s->isReverse = true;
    // Reversed, index 0 means the last sibling, the one just moved. A negative index is clamped to
    // 0 and gives the same position.
    EXPECT_EQ(s->GetChildPosition(0), engine::Vec3(5, 6, 0));
    EXPECT_EQ(s->GetChildPosition(-3), engine::Vec3(5, 6, 0));
}

TEST_F(UISwitchChildTest, SwitchOnNeverActiveObjectNeedsItsParentAndSaysSo) {
    GameObject* root = GameObject::Create("inactive");
    // Switched off before the component is added, so the creation step has not run and the
    // switcher does not know its parent yet.
    root->SetActive(false);
    GameObject::Create("c0", root);
    auto* s = root->AddComponent<UISwitchChild>();
    // Must exist before SetIndex is called, because it catches only what is logged during its
    // lifetime.
    engine::log::Capture capture;
    s->SetIndex(0);
    EXPECT_TRUE(capture.HasPart("no parent"));
    // Setting the parent by hand stands in for the creation step; the same call then works
    // although the object is still inactive.
    s->parent = root->transform();
    s->SetIndex(0);
    EXPECT_TRUE(root->transform()->GetChild(0)->gameObject()->ActiveSelf());
}

// A switcher that records what the base walk asks of it.
class RecordingSwitch : public engine::ComponentT<RecordingSwitch, UISwitchBase> {
  public:
    // Grows by the child's name and a sign for each child visited, so it shows the order of the
    // walk as well as the decisions.
    std::string calls;

  protected:
    void UpdateChild(engine::Transform* child, bool isOn) override {
        calls += child->gameObject()->Name() + (isOn ? "+" : "-");
    }
};

TEST_F(UISwitchChildTest, BaseWalksLikeTheSwitchAndLetsTheSubclassDecide) {
    GameObject* root = GameObject::Create("base");
    for (int i = 0; i < 3; ++i) GameObject::Create("c" + std::to_string(i), root);
    auto* s = root->AddComponent<RecordingSwitch>();
    s->isReverse = true;
    s->SetIndex(9);
    EXPECT_EQ(s->index(), 2);
    // 9 is clamped to 2. Reversed, c2 counts as position 0 and c0 as position 2, so the walk
    // starts at c2 and turns on c0.
    EXPECT_EQ(s->calls, "c2-c1-c0+");
}

TEST_F(UISwitchChildTest, FrameIndexClampsAndTakesNativeSizeUnlessLocked) {
    GameObject* canvas = MakeCanvas();
    engine::Image* image = MakeImage("img", canvas->transform(), 0, 0, 10, 10);
    auto* frame = image->gameObject()->AddComponent<UIFrameIndex>();
    auto big = std::make_shared<engine::Sprite>();
    big->rect = {0, 0, 64, 32};
    big->texture = engine::Texture::Create(64, 32);
    frame->sprites = {nullptr, big};
    // 7 is beyond the two entries and becomes 1; the image then takes the sprite's 64 by 32 in
    // place of its own 10 by 10.
    frame->SetIndex(7);
    EXPECT_EQ(frame->index(), 1);
    EXPECT_EQ(image->sprite, big);
    EXPECT_EQ(image->rectTransform()->sizeDelta(), engine::Vec2(64, 32));
    frame->SetIndex(0);  // no sprite there: the image stays
    EXPECT_EQ(image->sprite, big);
    // The size is put back first, so that a locked frame which still resized the image would be
    // noticed.
    image->rectTransform()->SetSizeDelta({10, 10});
    frame->lockedSize = true;
    frame->SetIndex(1);
    EXPECT_EQ(image->rectTransform()->sizeDelta(), engine::Vec2(10, 10));
    // An empty list gives index 0, not -1, and no sprite is looked up.
    frame->sprites.clear();
    frame->SetIndex(3);
    EXPECT_EQ(frame->index(), 0);
}

TEST_F(UISwitchChildTest, ColorIndexColoursGraphicsOrRaisesItsEvent) {
    GameObject* canvas = MakeCanvas();
    engine::Image* image = MakeImage("img", canvas->transform(), 0, 0, 10, 10);
    engine::Image* child = MakeImage("child", image->transform(), 0, 0, 10, 10);
    auto* colors = image->gameObject()->AddComponent<UIColorIndex>();
    const engine::UiColor red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    colors->colors = {red, blue};
    // 4 is clamped to the last colour. With forEachChild off, only the object's own graphic is
    // painted and the child stays white.
    colors->SetIndex(4);
    EXPECT_EQ(image->color, blue);
    EXPECT_EQ(child->color, engine::UiColor::White());
    colors->forEachChild = true;
    colors->SetIndex(0);
    EXPECT_EQ(child->color, red);
    // In this mode the colour goes to the listeners, and curColor keeps it for later reading.
    colors->type = UIColorIndex::TYPE::Event;
    std::vector<engine::UiColor> heard;
    colors->colorEvent.AddListener([&](engine::UiColor c) { heard.push_back(c); });
    colors->SetIndex(1);
    EXPECT_EQ(heard, std::vector<engine::UiColor>{blue});
    EXPECT_EQ(colors->curColor, blue);
}

// Shadow mode colours the engine's text effects, so the new colour is the one drawn: the shadow of the
// object's own text, and with forEachChild an outline in a child too.
TEST_F(UISwitchChildTest, ColorIndexShadowModeColoursTheDrawnShadow) {
    GameObject* canvas = MakeCanvas();
    auto* label = MakeRect("label", canvas->transform(), 300, 300, 400, 100)->gameObject();
    label->AddComponent<engine::Text>()->text = "Hi";
    auto* shadow = label->AddComponent<engine::Shadow>();
    shadow->effectDistance = {6, -6};
    auto* inner = MakeRect("inner", label->transform(), 200, 50, 400, 100)->gameObject();
    inner->AddComponent<engine::Text>()->text = "Yo";
    auto* outline = inner->AddComponent<engine::Outline>();
    outline->effectDistance = {2, 2};
    auto* colors = label->AddComponent<UIColorIndex>();
    colors->type = UIColorIndex::TYPE::Shadow;
    // The two colours differ from each other in alpha too, so a quad counts only if the whole
    // colour has reached the drawing.
    const engine::UiColor green{0, 1, 0, 0.75f}, magenta{1, 0, 1, 0.5f};
    colors->colors = {green, magenta};
    // Builds a fresh draw list at each call and counts its quads of one colour. That checks what
    // is really drawn, where reading effectColor would only show that a field was set.
    const auto drawnIn = [](engine::UiColor c) {
        engine::DrawList list;
        engine::UI::BuildDrawList(list);
        const auto quads = engine::testing::Quads(list);
        return std::count_if(quads.begin(), quads.end(), [&](const engine::testing::DrawnQuad& q) {
            return engine::testing::SameColour(q.colour, engine::Colour{c.r, c.g, c.b, c.a});
        });
    };
    colors->SetIndex(1);
    Frames(1);
    EXPECT_EQ(drawnIn(magenta), 2) << "the shadow's two glyphs";
    colors->forEachChild = true;
    colors->SetIndex(0);
    Frames(1);
    // Two quads come from "Hi" and two from "Yo". No magenta may remain, or part of the drawing
    // would still use the former colour.
    EXPECT_EQ(drawnIn(green), 4) << "the shadow's glyphs and the outline's";
    EXPECT_EQ(drawnIn(magenta), 0);
    EXPECT_EQ(outline->effectColor, green);
}

}  // namespace
}  // namespace zeph::testing
