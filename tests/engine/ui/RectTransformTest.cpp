#include "UiTestSupport.h"

#include <cmath>

namespace zeph::engine::testing {
namespace {

class RectTransformTest : public UiTest {
  protected:
    // A 400 x 300 parent whose pivot sits at its bottom-left corner, at screen (100, 200).
    RectTransform* Parent() {
        Canvas* canvas = MakeCanvas("Canvas");
        return MakeRect("parent", canvas->transform(), 100, 200, 400, 300);
    }
};

struct RectCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    UiRect rect;         // local, about the pivot
    Vec2 localPosition;  // in the parent's space (its pivot at its bottom-left)
};

TEST_F(RectTransformTest, RectAndPositionFollowAnchorsAndPivot) {
    const RectCase cases[] = {
        {"centre point",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {-50, -25, 100, 50},
         {200, 150}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {10, 20}},
        {"top-right pivot", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {-100, -50, 100, 50}, {390, 280}},
        {"stretch all", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -150, 400, 300}, {200, 150}},
        {"stretch with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {5, 0},
         {-20, -40},
         {-190, -130, 380, 260},
         {205, 150}},
        {"stretch width, top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, -10},
         {-40, 60},
         {-180, -60, 360, 60},
         {200, 290}},
        {"stretch height, left", {0, 0}, {0, 1}, {0, 0.5f}, {30, 0}, {80, 0}, {0, -150, 80, 300}, {30, 150}},
        {"anchors apart, pivot off centre",
         {0.25f, 0},
         {0.75f, 0.5f},
         {0, 1},
         {0, 0},
         {0, 0},
         {0, -150, 200, 150},
         {100, 150}},
    };
    for (const RectCase& c : cases) {
        RectTransform* parent = Parent();
        RectTransform* rt = EnsureRectTransform(GameObject::Create(c.name, parent->transform()));
        rt->SetPivot(c.pivot);
        rt->Set(c.anchorMin, c.anchorMax, c.anchoredPosition, c.sizeDelta);
        const UiRect r = rt->rect();
        EXPECT_NEAR(r.x, c.rect.x, 1e-4f) << c.name;
        EXPECT_NEAR(r.y, c.rect.y, 1e-4f) << c.name;
        EXPECT_NEAR(r.width, c.rect.width, 1e-4f) << c.name;
        EXPECT_NEAR(r.height, c.rect.height, 1e-4f) << c.name;
        const Vec3 lp = rt->transform()->LocalPosition();
        EXPECT_NEAR(lp.x, c.localPosition.x, 1e-4f) << c.name;
        EXPECT_NEAR(lp.y, c.localPosition.y, 1e-4f) << c.name;
        ResetAll();
    }
}

TEST_F(RectTransformTest, OffsetsRoundTripAndChildrenFollowParentResize) {
    RectTransform* parent = Parent();
    RectTransform* rt = EnsureRectTransform(GameObject::Create("child", parent->transform()));
    rt->SetPivot({0.3f, 0.8f});
    rt->SetAnchors({0.1f, 0.2f}, {0.9f, 0.7f});
    rt->SetOffsetMin({12, 7});
    rt->SetOffsetMax({-8, -3});
    EXPECT_NEAR(rt->offsetMin().x, 12, 1e-4f);
    EXPECT_NEAR(rt->offsetMin().y, 7, 1e-4f);
    EXPECT_NEAR(rt->offsetMax().x, -8, 1e-4f);
    EXPECT_NEAR(rt->offsetMax().y, -3, 1e-4f);
    // The span of the anchors (320 x 150) less the insets.
    EXPECT_NEAR(rt->rect().width, 320 - 12 - 8, 1e-4f);
    EXPECT_NEAR(rt->rect().height, 150 - 7 - 3, 1e-4f);

    // Growing the parent moves and grows the stretched child with it.
    rt->StretchToParent();
    parent->SetSizeDelta({800, 600});
    const UiRect world = rt->WorldBounds();
    EXPECT_NEAR(world.x, 100, 1e-3f);
    EXPECT_NEAR(world.y, 200, 1e-3f);
    EXPECT_NEAR(world.width, 800, 1e-3f);
    EXPECT_NEAR(world.height, 600, 1e-3f);
}

TEST_F(RectTransformTest, WorldCornersAndHitTestFollowRotationAndScale) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect("box", canvas->transform(), 500, 1000, 200, 100);
    rt->SetPivot({0.5f, 0.5f});
    rt->Set({0, 0}, {0, 0}, {500, 1000}, {200, 100});
    rt->transform()->SetLocalEulerAngles({0, 0, 90});
    rt->transform()->SetLocalScale({2, 1, 1});
    // Rotated a quarter turn, the 400-wide (scaled) box stands upright: x 450..550, y 800..1200.
    Vec3 c[4];
    rt->GetWorldCorners(c);
    const UiRect bounds = rt->WorldBounds();
    EXPECT_NEAR(bounds.x, 450, 1e-3f);
    EXPECT_NEAR(bounds.y, 800, 1e-3f);
    EXPECT_NEAR(bounds.width, 100, 1e-3f);
    EXPECT_NEAR(bounds.height, 400, 1e-3f);
    EXPECT_NEAR(c[0].x, 550, 1e-3f);  // bottom-left of the rect, turned to the lower right
    EXPECT_NEAR(c[0].y, 800, 1e-3f);

    struct Probe {
        Vec2 at;
        bool inside;
    };
    const Probe probes[] = {{{500, 1000}, true},  {{500, 1190}, true},  {{540, 810}, true},
                            {{600, 1000}, false}, {{500, 1250}, false}, {{420, 1000}, false}};
    for (const Probe& p : probes)
        EXPECT_EQ(rt->ContainsScreenPoint(p.at), p.inside) << p.at.x << "," << p.at.y;

    // A zero scale has no inside at all, rather than a division by zero.
    rt->transform()->SetLocalScale({0, 0, 1});
    EXPECT_FALSE(rt->ContainsScreenPoint({500, 1000}));
}

// A stretched child's rect comes from its parent's: it follows the child to a new parent, and a parent
// whose RectTransform goes (or comes) at once.
TEST_F(RectTransformTest, StretchedRectFollowsItsCurrentParent) {
    RectTransform* parent = Parent();
    RectTransform* other = MakeRect("other", parent->transform()->Parent(), 0, 0, 120, 80);
    RectTransform* child = MakeRect("child", parent->transform(), 0, 0, 10, 10);
    child->StretchToParent();
    EXPECT_FLOAT_EQ(child->rect().width, 400.0f);
    child->transform()->SetParent(other->transform(), false);
    EXPECT_FLOAT_EQ(child->rect().width, 120.0f);
    EXPECT_FLOAT_EQ(child->rect().height, 80.0f);

    GameObject* bare = GameObject::Create("bare", other->transform());
    child->transform()->SetParent(bare->transform(), false);
    EXPECT_FLOAT_EQ(child->rect().width, 0.0f);  // no rect above: zero
    RectTransform* late = bare->AddComponent<RectTransform>();
    late->SetSizeDelta({64, 32});
    EXPECT_FLOAT_EQ(child->rect().width, 64.0f);
    DestroyImmediate(late);
    EXPECT_FLOAT_EQ(child->rect().width, 0.0f);
}

}  // namespace
}  // namespace zeph::engine::testing
