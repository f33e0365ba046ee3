/*
 * Builds small canvases and checks the draw list that UI::BuildDrawList makes from them: which
 * graphics appear, in what order, and with which bounds, alpha, clip and texture. Nothing is
 * rendered to pixels; Draw turns a fresh list into ItemInfo values each time, so a change to the
 * scene shows only in a later Draw. Items are found by index, which makes the order in which a
 * test creates its objects part of its expectations.
 */
#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/RectMask2D.h"

namespace zeph::engine::testing {
namespace {

class UiDrawTest : public UiTest {
  protected:
    std::vector<ItemInfo> Draw() {
        DrawListPtr list = NewDrawList();
        UI::BuildDrawList(*list);
        return Items(*list);
    }
};

TEST_F(UiDrawTest, CanvasesDrawInSortingOrderAboveTheWorldAndGraphicsInHierarchyOrder) {
    // The canvas with the higher order is made first, so the expected result can't come from
    // creation order. Even the negative order stays on the overlay layer.
    Canvas* high = MakeCanvas("High", 3);
    Canvas* low = MakeCanvas("Low", -2);
    MakeImage("h", high->transform(), 0, 0, 10, 10);
    MakeImage("l1", low->transform(), 100, 0, 10, 10);
    MakeImage("l2", low->transform(), 200, 0, 10, 10);
    const auto items = Draw();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].order, -2);
    EXPECT_FLOAT_EQ(items[0].minX, 100);
    EXPECT_FLOAT_EQ(items[1].minX, 200);
    EXPECT_EQ(items[2].order, 3);
    for (const ItemInfo& i : items) EXPECT_EQ(i.sortingLayer, UI::kOverlaySortingLayer);
}

TEST_F(UiDrawTest, InactiveObjectsAndDisabledGraphicsAreNotDrawn) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* hidden = MakeImage("hidden", canvas->transform(), 0, 0, 10, 10);
    Image* off = MakeImage("off", canvas->transform(), 0, 0, 10, 10);
    // Placed at x 50 while the other two are at 0, so minX tells which image was drawn.
    MakeImage("shown", canvas->transform(), 50, 0, 10, 10);
    // The two ways to hide a graphic: switching off the whole object, and disabling just the
    // component.
    hidden->gameObject()->SetActive(false);
    off->SetEnabled(false);
    const auto items = Draw();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0].minX, 50);
}

TEST_F(UiDrawTest, CanvasGroupAlphaCascadesToEveryGraphicBelow) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* outer = MakeRect("outer", canvas->transform(), 0, 0, 500, 500);
    outer->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    RectTransform* inner = MakeRect("inner", outer->transform(), 0, 0, 500, 500);
    inner->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* img = MakeImage("img", inner->transform(), 0, 0, 10, 10);
    img->color = UiColor{1, 1, 1, 0.8f};
    const auto items = Draw();
    ASSERT_EQ(items.size(), 1u);
    // Both groups and the image's own colour multiply: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_NEAR(items[0].alpha, 0.2f, 1e-5f);
}

TEST_F(UiDrawTest, MaskedItemsCarryTheClipRectAndMissPointersOutsideIt) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* viewport = MakeImage("viewport", canvas->transform(), 100, 100, 200, 200);
    viewport->gameObject()->AddComponent<RectMask2D>();
    // One child inside the mask, one hanging out past its right edge.
    Image* inside = MakeImage("inside", viewport->transform(), 10, 10, 50, 50);
    // Starts at screen x 100 + 250 = 350, while the mask ends at 300, so none of it is visible.
    Image* outside = MakeImage("outside", viewport->transform(), 250, 10, 50, 50);
    std::vector<std::string> log;
    inside->gameObject()->AddComponent<PointerRecorder>()->log = &log;
    outside->gameObject()->AddComponent<PointerRecorder>()->log = &log;

    const auto items = Draw();
    ASSERT_EQ(items.size(), 3u);
    // Starts at 1 because item 0 is the viewport's own image.
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(items[static_cast<std::size_t>(i)].clipped);
        EXPECT_FLOAT_EQ(items[static_cast<std::size_t>(i)].clipX, 100);
        EXPECT_FLOAT_EQ(items[static_cast<std::size_t>(i)].clipY, 100);
        EXPECT_FLOAT_EQ(items[static_cast<std::size_t>(i)].clipW, 200);
        EXPECT_FLOAT_EQ(items[static_cast<std::size_t>(i)].clipH, 200);
    }
    EXPECT_FLOAT_EQ(items[2].minX, 350);  // drawn where it is; the clip hides it

    Click({375, 125});  // over "outside", beyond the mask
    EXPECT_TRUE(log.empty());
    // The point is inside the image's own rect (350 to 400, 110 to 160), so only the mask can make
    // it miss. The viewport does not reach that far either, hence no hit at all.
    EXPECT_EQ(EventSystem::RaycastTop({375, 125}), nullptr);
    Click({125, 125});
    EXPECT_EQ(std::count(log.begin(), log.end(), "inside.Click"), 1);
}

TEST_F(UiDrawTest, NestedMasksClipToTheirIntersectionAndHiddenMaskGraphicStillClips) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* outer = MakeImage("outer", canvas->transform(), 0, 0, 300, 300);
    // Hiding the mask's graphic removes its item from the list but must leave its clipping in
    // place.
    outer->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    Image* inner = MakeImage("inner", outer->transform(), 200, 200, 300, 300);
    inner->gameObject()->AddComponent<RectMask2D>();
    MakeImage("leaf", inner->transform(), 0, 0, 50, 50);
    const auto items = Draw();
    ASSERT_EQ(items.size(), 2u);  // the outer mask's own graphic is hidden
    // Item 0 is the inner image. The outer mask covers 0 to 300 and the inner one 200 to 500 on
    // both axes, so their overlap starts at 200 and is 100 wide and high.
    const ItemInfo& leaf = items[1];
    EXPECT_TRUE(leaf.clipped);
    EXPECT_FLOAT_EQ(leaf.clipX, 200);
    EXPECT_FLOAT_EQ(leaf.clipY, 200);
    EXPECT_FLOAT_EQ(leaf.clipW, 100);
    EXPECT_FLOAT_EQ(leaf.clipH, 100);
}

TEST_F(UiDrawTest, SpritesAndRawImagesAreTextured) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* sliced = MakeImage("sliced", canvas->transform(), 0, 0, 300, 100);
    // The 8 pixel borders split the sprite into slices, yet the image still counts as a single
    // item below.
    sliced->sprite = MakeSprite(32, 32, 8);
    sliced->type = Image::Type::Sliced;
    Image* filled = MakeImage("filled", canvas->transform(), 0, 200, 200, 100);
    filled->sprite = MakeSprite(32, 32);
    filled->type = Image::Type::Filled;
    filled->fillMethod = Image::FillMethod::Horizontal;
    filled->SetFillAmount(0.25f);
    Image* empty = MakeImage("empty", canvas->transform(), 0, 400, 200, 100);
    empty->sprite = MakeSprite(32, 32);
    empty->type = Image::Type::Filled;
    // A zero fill adds no item, so the raw image made after it becomes item 2.
    empty->SetFillAmount(0.0f);
    MakeRect("raw", canvas->transform(), 0, 600, 64, 64)->gameObject()->AddComponent<RawImage>();
    const auto items = Draw();
    ASSERT_EQ(items.size(), 3u);  // the empty fill draws nothing
    EXPECT_TRUE(items[0].textured);
    EXPECT_FLOAT_EQ(items[0].maxX, 300);
    EXPECT_TRUE(items[1].textured);
    EXPECT_NEAR(items[1].maxX, 50, 1e-3f);  // a quarter of 200
    EXPECT_FALSE(items[2].textured);        // no texture: a plain quad
}

TEST_F(UiDrawTest, APlainFilledQuadFillsAlongTheStraightMethods) {
    // In the table origin 0 fills from the low edge and origin 1 from the high edge. A quarter of
    // the 200 width is 50, so horizontal origin 1 covers 150 to 200; a quarter of the 100 height
    // is 25, so vertical origin 1 covers 75 to 100.
    struct Case {
        Image::FillMethod method;
        int origin;
        float minX, maxX, minY, maxY;  // of a 200 x 100 quad at (0, 0), a quarter filled
    } cases[] = {
        {Image::FillMethod::Horizontal, 0, 0, 50, 0, 100},
        {Image::FillMethod::Horizontal, 1, 150, 200, 0, 100},
        {Image::FillMethod::Vertical, 0, 0, 200, 0, 25},
        {Image::FillMethod::Vertical, 1, 0, 200, 75, 100},
    };
    for (const Case& c : cases) {
        // Puts method and origin into one number, the last digit being the origin, so a failure
        // names its case.
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
        Canvas* canvas = MakeCanvas("Canvas");
        Image* bar = MakeImage("bar", canvas->transform(), 0, 0, 200, 100);
        bar->type = Image::Type::Filled;
        bar->fillMethod = c.method;
        bar->fillOrigin = c.origin;
        bar->SetFillAmount(0.25f);
        const auto items = Draw();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_NEAR(items[0].maxX - items[0].minX, c.maxX - c.minX, 1e-3f);
        EXPECT_NEAR(items[0].maxY - items[0].minY, c.maxY - c.minY, 1e-3f);
        if (c.method == Image::FillMethod::Horizontal) {
            EXPECT_NEAR(items[0].minX, c.minX, 1e-3f);
        }
        // All cases run inside one test, so the canvas has to go before the next round or its bar
        // would be counted there too.
        DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(UiDrawTest, NativeSizeIsTheSpritePixelSize) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* img = MakeImage("img", canvas->transform(), 0, 0, 10, 10);
    // Width and height differ from each other and from the starting 10 x 10, so swapped axes or an
    // unchanged rect would both fail.
    img->sprite = MakeSprite(48, 20);
    img->SetNativeSize();
    EXPECT_FLOAT_EQ(img->rectTransform()->rect().width, 48);
    EXPECT_FLOAT_EQ(img->rectTransform()->rect().height, 20);
}

}  // namespace
}  // namespace zeph::engine::testing
