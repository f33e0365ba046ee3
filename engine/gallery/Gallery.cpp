/*
 * Registers a demo scene under the name "gallery" whose builder lays out world-space pieces row by
 * row from the top, then a separate UI canvas below them. The layout helpers each create an
 * object, attach its component and return that component, so the builder can adjust it afterwards.
 * Three small components supply partial fills, texture scrolling and circular motion. Positions
 * are written out by hand, so moving a piece means moving its label, backing or track with it.
 */
#include "engine/gallery/Gallery.h"

// Sections: [Gallery pieces]  [Layout helpers]  [The UI canvas]  [The scene]
//
// The camera shows 24 world units of height over the 2400-pixel virtual screen (100 pixels a unit, the
// art's own scale). The world pieces sit above y = -4.2; the strip below (the bottom 760 pixels) holds the
// UI kit's widgets on a screen-space canvas laid out for 1080 x 2400.

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ImageGeometry.h"
#include "engine/scene/AtlasCache.h"
#include "engine/scene/CameraComponent.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/ParticleRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/TrailRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/RecyclingListView.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

#include <cmath>
#include <memory>
#include <string>

namespace zeph::engine {
namespace {

// ---- [Gallery pieces]

// Part of a sprite by an amount (the world renderer has no filled mode; the UI's images do).
class GalleryFill : public ComponentT<GalleryFill, Renderer> {
  public:
    // Left at its default until the builder finds the art; Collect draws nothing while it is not
    // valid.
    Sprite sprite;
    Vec2 size{1.0f, 1.0f};
    FillDef fill;

    void Collect(DrawList& list, const RenderView& view) override {
        if (!sprite.Valid()) return;
        // The mesh is rebuilt on each call, so a change to the sprite, size or fill shows without
        // a separate update step. The rectangle is centred on the object: a size of 2 by 1 runs
        // from (-1, -0.5) to (1, 0.5).
        mesh_.Clear();
        image_geometry::Filled(mesh_, sprite, {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y},
                               Colour::White(), fill);
        list.Add(sprite.texture.get(), mesh_, State(), LocalToScreen(view));
    }

  private:
    Mesh mesh_;
};

// Scrolls a tiled sprite's texture offset.
class GalleryScroller : public ComponentT<GalleryScroller> {
  public:
    float speed = 0.5f;  // repeats per second
    void Update() override {
        // Scaling by the frame time keeps the speed independent of the frame rate: at 0.8 repeats
        // a second, a 0.5 second frame adds 0.4. The renderer is looked up each time, and an
        // object without one is left alone.
        if (auto* r = GetComponent<SpriteRenderer>()) r->textureOffset.x += speed * Time::DeltaTime();
    }
};

// Circles its object round a centre, for the trail.
class GalleryOrbit : public ComponentT<GalleryOrbit> {
  public:
    // Goes to SetPosition rather than SetLocalPosition, so it is not an offset from the parent.
    Vec3 centre;
    float radius = 1.0f;
    float turnsPerSecond = 0.5f;
    void Update() override {
        // The angle comes from the clock instead of being summed frame by frame, so rounding does
        // not build up and uneven frames do not change the path. At 0.5 turns a second one round
        // takes 2 seconds.
        const auto a = static_cast<float>(Time::Now() * turnsPerSecond * 2.0 * 3.14159265358979);
        // The height is squeezed to 0.6 of the width, which makes the path an ellipse: a radius of
        // 1.4 reaches 1.4 sideways and 0.84 up and down.
        transform()->SetPosition(centre + Vec3{std::cos(a) * radius, std::sin(a) * radius * 0.6f, 0.0f});
    }
};

// ---- [Layout helpers]

GameObject* At(const char* name, Vec3 position, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    // The position is local. The gallery's root is created without being moved, so for its direct
    // children these numbers also serve as world coordinates.
    go->transform()->SetLocalPosition(position);
    return go;
}

// The renderer is returned whatever the atlas lookup gives, so callers can set its fields without
// a check. Code that reaches into the sprite itself has to make sure it was found first.
SpriteRenderer* AddSprite(const char* name, Vec3 position, const char* atlas, const char* sprite,
                          Transform* parent) {
    auto* r = At(name, position, parent)->AddComponent<SpriteRenderer>();
    r->sprite = AtlasCache::GetSprite(atlas, sprite);
    return r;
}

TextMesh* AddText(const char* name, Vec3 position, std::string text, const char* language, int size,
                  Transform* parent, TextAnchor alignment = TextAnchor::MiddleLeft,
                  Vec2 box = {10.4f, 0.55f}) {
    auto* t = At(name, position, parent)->AddComponent<TextMesh>(std::move(text));
    TextSettings settings;
    settings.size = size;
    settings.alignment = alignment;
    settings.wrap = false;
    settings.shadow = {true, {0.0f, 0.0f, 0.0f, 0.45f}, {2.0f, -2.0f}};
    t->SetSettings(settings);
    t->SetLanguage(language);
    t->SetBoxSize(box);
    // Higher than the other sorting orders set in this scene, which run from -1 to 5, so texts
    // stay on top of the panels and buttons they label.
    t->sortingOrder = 10;
    return t;
}

void NoShadow(TextMesh* text) {
    // Settings are changed by copying them, editing the copy and handing the whole set back, which
    // keeps the size and alignment AddText chose. The builder does the same for outlines and bold.
    TextSettings settings = text->Settings();
    settings.shadow.enabled = false;
    text->SetSettings(settings);
}

// ---- [The UI canvas]

// Canvas units are pixels of the 1080 x 2400 reference screen, origin bottom left, y up.
constexpr UiColor kBackdrop{0.36f, 0.40f, 0.62f, 1.0f};  // tints the cream panel a slate blue
constexpr UiColor kInk{0.23f, 0.16f, 0.35f, 1.0f};       // dark text on light panels

// A rect anchored at its parent's bottom-left corner, covering x, y, w, h of it.
RectTransform* UiRectAt(const char* name, Transform* parent, float x, float y, float w, float h) {
    auto* rt = EnsureRectTransform(GameObject::Create(name, parent));
    // With the pivot and both anchors at the lower-left corner, x and y place the rect's own
    // corner and w and h are its plain size. A button at x = 285 that is 225 wide ends at 510.
    rt->SetPivot({0.0f, 0.0f});
    rt->Set({0.0f, 0.0f}, {0.0f, 0.0f}, {x, y}, {w, h});
    return rt;
}

// An image of an `art/ui` sprite, sliced when the sprite has borders.
Image* UiImage(RectTransform* rt, const char* sprite, UiColor colour = UiColor::White()) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    // A sprite that is not found leaves the image's type and sprite untouched; the colour is still
    // applied.
    if (auto s = AtlasCache::GetSprite("art/ui", sprite)) {
        // The border is read before the next line moves the sprite away.
        image->type = s->border.Any() ? Image::Type::Sliced : Image::Type::Simple;
        image->sprite = std::make_shared<const Sprite>(std::move(*s));
    }
    image->color = colour;
    return image;
}

// A label filling its parent's rect; it never takes the pointer from the widget under it.
Text* UiLabel(Transform* parent, std::string text, int size, UiColor colour,
              Text::Anchor alignment = Text::Anchor::MiddleCenter) {
    // The recycling list finds a cell's text through this name, so renaming it here would leave
    // those cells blank.
    GameObject* go = GameObject::Create("Label", parent);
    EnsureRectTransform(go)->StretchToParent();
    auto* label = go->AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = size;
    label->color = colour;
    label->alignment = alignment;
    label->wrap = false;
    label->raycastTarget = false;
    return label;
}

Button* UiButton(const char* name, Transform* parent, float x, float y, const char* caption) {
    // The size is fixed, so neighbours are spaced by hand: "Play" spans 30 to 255, and "Pressed"
    // starts at 285, 30 units further on.
    RectTransform* rt = UiRectAt(name, parent, x, y, 225.0f, 90.0f);
    UiImage(rt, "button");
    auto* button = rt->gameObject()->AddComponent<Button>();
    // Deeper than the default, so the pressed state reads at a glance.
    button->colors.pressedColor = {0.62f, 0.62f, 0.70f, 1.0f};
    UiLabel(rt->transform(), std::string("<b>") + caption + "</b>", 34, UiColor::White());
    return button;
}

// A check box with its caption to the right; the box's fill is the on-state graphic.
Toggle* UiToggle(const char* name, Transform* parent, float x, float y, const char* caption, bool on) {
    RectTransform* rt = UiRectAt(name, parent, x, y, 220.0f, 70.0f);
    // The box is 70 units square and the check sits 12 in from each side (12 + 46 + 12). The
    // caption begins at 86, leaving a gap of 16, and its width of 134 ends exactly at the row's
    // 220.
    Image* box = UiImage(UiRectAt("Box", rt->transform(), 0.0f, 0.0f, 70.0f, 70.0f), "bar_bg");
    Image* check = UiImage(UiRectAt("Check", box->transform(), 12.0f, 12.0f, 46.0f, 46.0f), "bar_fill");
    // Lets the pointer reach the box beneath, which is the toggle's target graphic.
    check->raycastTarget = false;
    auto* toggle = rt->gameObject()->AddComponent<Toggle>();
    toggle->targetGraphic = box;
    toggle->graphic = check;
    // Set after both graphics are assigned, so the starting state has something to show on.
    toggle->SetIsOnWithoutNotify(on);
    UiLabel(UiRectAt("Caption", rt->transform(), 86.0f, 0.0f, 134.0f, 70.0f)->transform(), caption, 32,
            UiColor::White(), Text::Anchor::MiddleLeft);
    return toggle;
}

Slider* UiSlider(Transform* parent, float x, float y, float w, float value) {
    RectTransform* rt = UiRectAt("Slider", parent, x, y, w, 40.0f);
    UiImage(rt, "bar_bg");
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    // The zero size is a placeholder; stretching to the track on the next line replaces it.
    RectTransform* fill = UiRectAt("Fill", rt->transform(), 0.0f, 0.0f, 0.0f, 0.0f);
    fill->StretchToParent();
    UiImage(fill, "bar_fill")->raycastTarget = false;
    // The handle's anchors follow the value; its size runs past the track's height.
    RectTransform* handle = EnsureRectTransform(GameObject::Create("Handle", rt->gameObject()));
    // The anchors span the track from bottom to top, so 24 is added to its height while 40 is a
    // plain width: on a 40-unit track the knob is 40 wide and 64 tall.
    handle->Set({0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {40.0f, 24.0f});
    UiImage(handle, "panel")->pixelsPerUnitMultiplier = 2.5f;  // thin borders on a narrow knob
    slider->fillRect = fill;
    slider->handleRect = handle;
    // Comes last, once the fill and the handle that show the value are in place.
    slider->SetValueWithoutNotify(value);
    return slider;
}

// A masked vertical scroll view over eight rows, sized so that the fourth row is cut at the bottom edge.
ScrollRect* UiScrollView(Transform* parent, float x, float y) {
    // Rows repeat every 100 units, 90 tall plus 10 of spacing. Three of them take about 300 of the
    // 350 here, so the fourth starts in view but does not fit, a hint that there is more to scroll
    // to.
    RectTransform* view = UiRectAt("Scroll view", parent, x, y, 480.0f, 350.0f);
    UiImage(view, "panel", {0.22f, 0.25f, 0.42f, 1.0f});
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;

    auto* content = EnsureRectTransform(GameObject::Create("Content", view->gameObject()));
    // Pivot and anchors lie on the view's top edge, so the content keeps its top in place and
    // grows downwards as the fitter changes its height. The anchors also span the full width, so a
    // size of zero means as wide as the view.
    content->SetPivot({0.0f, 1.0f});
    content->Set({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->padding = {14, 14, 10, 10};
    column->spacing = 10.0f;
    // The column leaves row heights alone, so each row keeps the 90 units it is given below
    // instead of being resized or stretched.
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
    // Takes the content's height from the column: eight rows of 90 and seven gaps of 10 make 790,
    // plus the padding. Without it the height would stay at zero and there would be nothing to
    // scroll.
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;

    for (int i = 1; i <= 8; ++i) {
        RectTransform* row = EnsureRectTransform(GameObject::Create("Row", content->gameObject()));
        row->SetSizeDelta({0.0f, 90.0f});
        // Rows let the pointer through to the view's own panel, so a drag that begins on a row
        // still reaches the scroll view.
        UiImage(row, "panel")->raycastTarget = false;
        UiLabel(row->transform(), "Row " + std::to_string(i), 32, kInk);
    }
    return scroll;
}

// A list of 1,000 items in a masked view that keeps only the cells in sight.
RecyclingListView* UiRecyclingList(Transform* parent, float x, float y, float w, float h) {
    RectTransform* view = UiRectAt("Recycling list", parent, x, y, w, h);
    UiImage(view, "panel", {0.22f, 0.25f, 0.42f, 1.0f});
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // The content must exist before Build runs, because the cells are created under it.
    scroll->content = EnsureRectTransform(GameObject::Create("Content", view->gameObject()));
    auto* list = view->gameObject()->AddComponent<RecyclingListView>();
    // Cell and spacing give a step of 100 units, so the 610-unit view used below needs about seven
    // cells at a time for 1,000 items.
    list->cellSize = 90.0f;
    list->spacing = 10.0f;
    list->Build(
        1000,
        [](Transform* content) {
            // Makes a blank cell with no item in mind. The text stays empty here because the
            // second callback fills it in once an index is known.
            GameObject* cell = GameObject::Create("Cell", content);
            UiImage(EnsureRectTransform(cell), "button")->raycastTarget = false;
            UiLabel(cell->transform(), {}, 32, UiColor::White());
            return cell;
        },
        [](GameObject* cell, int index) {
            // A cell is reused for one index after another, so whatever depends on the index is
            // written on each call. That includes the white of even rows: without it, a cell that
            // last showed an odd item would keep its blue tint.
            if (Transform* label = cell->transform()->Find("Label"))
                label->gameObject()->GetComponent<Text>()->text = "Item " + std::to_string(index);
            // Alternate rows a shade apart, as a long list reads better.
            cell->GetComponent<Image>()->color =
                index % 2 == 0 ? UiColor::White() : UiColor{0.80f, 0.92f, 1.0f, 1.0f};
        });
    return list;
}

void BuildWidgets() {
    GameObject* canvasObject = GameObject::Create("UI Canvas", nullptr);
    canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.0f, 2400.0f};
    // Width and height count equally when the screen's shape differs from the reference. On a 1080
    // x 2400 screen the scale is 1.
    scaler->matchWidthOrHeight = 0.5f;
    Transform* canvas = canvasObject->transform();

    // Leaves a margin of 20 on both sides (20 + 1040 + 20 = 1080). The top edge is at 760, while
    // the world pieces end at y = -4.2, which is (12 - 4.2) x 100 = 780 pixels up, so the two stay
    // 20 apart.
    RectTransform* widgets = UiRectAt("Widgets", canvas, 20.0f, 20.0f, 1040.0f, 740.0f);
    UiImage(widgets, "panel", kBackdrop)->raycastTarget = false;
    Transform* w = widgets->transform();

    UiButton("Play button", w, 30.0f, 630.0f, "Play");
    Button* held = UiButton("Pressed button", w, 285.0f, 630.0f, "Pressed");
    // Held down for good: no pointer ever comes up over it, so its transition stays on the pressed tint.
    PointerEventData press;
    held->OnPointerDown(press);

    UiToggle("Sound toggle", w, 30.0f, 530.0f, "Sound", true);
    UiToggle("Music toggle", w, 285.0f, 530.0f, "Music", false);
    UiSlider(w, 40.0f, 468.0f, 460.0f, 0.65f);

    UiLabel(UiRectAt("Scroll caption", w, 30.0f, 396.0f, 480.0f, 50.0f)->transform(), "Scroll view · masked",
            30, UiColor::White());
    UiScrollView(w, 30.0f, 40.0f);

    UiLabel(UiRectAt("List caption", w, 540.0f, 665.0f, 470.0f, 50.0f)->transform(),
            "Recycling list · 1,000 items", 30, UiColor::White());
    // Ends at 540 + 470 = 1010 of the panel's 1040, matching the 30-unit margin on the left. Its
    // lower edge lines up with the scroll view's.
    UiRecyclingList(w, 540.0f, 40.0f, 470.0f, 610.0f);
}

// ---- [The scene]

void BuildGallery(Scene&) {
    GameObject* cameraObject = At("Main Camera", {0.0f, 0.0f, -10.0f}, nullptr);
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<CameraComponent>();
    // This is half the visible height, hence the 24 units. On a 1080 x 2400 screen the width is
    // 10.8 units, so x runs from -5.4 to 5.4 and pieces 10.4 wide leave 0.2 free at each side.
    camera->orthographicSize = 12.0f;
    camera->backgroundColour = {0.14f, 0.16f, 0.27f, 1.0f};

    // Stays at the origin with no scale of its own. GalleryOrbit mixes world positions with the
    // local ones used elsewhere, so moving this root would pull the two apart.
    Transform* root = GameObject::Create("Gallery", nullptr)->transform();

    TextMesh* title = AddText("Title", {0.0f, 11.3f, 0.0f}, "zeph engine gallery", "EN", 56, root,
                              TextAnchor::MiddleCenter, {10.4f, 0.9f});
    TextSettings titleSettings = title->Settings();
    titleSettings.bold = true;
    titleSettings.colour = {1.0f, 0.86f, 0.4f, 1.0f};
    titleSettings.outline = {true, {0.25f, 0.12f, 0.05f, 1.0f}, 3};
    title->SetSettings(titleSettings);

    // Sprites: the seven balls.
    const char* balls[] = {"ball_red",  "ball_orange", "ball_yellow", "ball_green",
                           "ball_blue", "ball_purple", "ball_pink"};
    // Steps of 1.4 from -4.2 put the seventh ball at 4.2, so the row is centred on x = 0.
    for (int i = 0; i < 7; ++i)
        AddSprite(balls[i], {-4.2f + 1.4f * static_cast<float>(i), 9.9f, 0.0f}, "art/balls", balls[i], root);

    // The grey blend at 0, 0.5 and 1; a flipped, tinted ball; a tween in flight along its track.
    for (int i = 0; i < 3; ++i) {
        // Uses the same columns as the row above, -4.2, -2.8 and -1.4; the flipped ball then takes
        // the one at 0.
        SpriteRenderer* r = AddSprite("Grey", {-4.2f + 1.4f * static_cast<float>(i), 8.3f, 0.0f}, "art/balls",
                                      "ball_red", root);
        r->grey = 0.5f * static_cast<float>(i);
    }
    SpriteRenderer* flipped = AddSprite("Flipped", {0.0f, 8.3f, 0.0f}, "art/balls", "ball_blue", root);
    flipped->flipX = true;
    flipped->colour = {0.7f, 1.0f, 0.7f, 1.0f};
    // One label serves four balls. With the pivot a quarter of the way along, a 5.6-unit box
    // placed at x = -2.8 covers -4.2 to 1.4.
    AddText("Grey label", {-2.8f, 7.45f, 0.0f}, "grey 0 · 0.5 · 1       flip + tint", "EN", 24, root,
            TextAnchor::MiddleCenter, {5.6f, 0.4f})
        ->SetPivot({0.25f, 0.5f});

    auto* track = At("Tween track", {}, root)->AddComponent<LineRenderer>();
    // These are the tween's two end points. Changing one means changing the mover's starting
    // position or the tween's target as well.
    track->points = {{1.3f, 8.3f, 0.0f}, {4.6f, 8.3f, 0.0f}};
    track->style.startWidth = track->style.endWidth = 0.06f;
    track->style.colour = Gradient::TwoColour({1, 1, 1, 0.35f}, {1, 1, 1, 0.35f});
    SpriteRenderer* mover = AddSprite("Tweened", {1.3f, 8.3f, 0.0f}, "art/balls", "ball_yellow", root);
    mover->sortingOrder = 1;
    Transform* moving = mover->transform();
    // Each leg takes 2.4 seconds, so a round trip takes 4.8. Both callbacks hold a bare pointer
    // and the loop has no end, so the link to the transform's life is what stops the tween from
    // using it once the object is destroyed.
    Tween::To(
        [moving] {
            return TweenVec3{moving->LocalPosition().x, moving->LocalPosition().y, 0.0f};
        },
        [moving](TweenVec3 v) {
            moving->SetLocalPosition({v.x, v.y, v.z});
        },
        TweenVec3{4.6f, 8.3f, 0.0f}, 2.4f)
        .SetEase(Ease::InOutSine)
        .SetLoops(kInfiniteLoops, LoopType::Yoyo)
        .SetLink(moving->Watch());
    AddText("Tween label", {2.95f, 7.45f, 0.0f}, "tween (in flight)", "EN", 24, root,
            TextAnchor::MiddleCenter, {3.4f, 0.4f});

    // Sliced images: a panel holding a text, and the two button states at another size.
    SpriteRenderer* panel = AddSprite("Panel", {-3.1f, 6.0f, 0.0f}, "art/ui", "panel", root);
    // Slicing lets the panel take any size while its corners keep their shape; the same sprite
    // appears again further right at 2.2 by 1.9.
    panel->drawMode = SpriteDrawMode::Sliced;
    panel->size = {4.2f, 1.9f};
    NoShadow(AddText("Panel text", {-3.1f, 6.0f, 0.0f}, "<color=#3b2a58>9-slice panel\n4.2 × 1.9</color>",
                     "EN", 30, root, TextAnchor::MiddleCenter, {4.0f, 1.6f}));
    const char* buttons[] = {"button", "button_pressed"};
    for (int i = 0; i < 2; ++i) {
        // The buttons are 0.8 tall and centred at y = 6.5 and 5.5, which leaves 0.2 between them
        // and keeps the pair within the height of the panels on either side.
        SpriteRenderer* b = AddSprite(buttons[i], {0.9f, 6.5f - 1.0f * static_cast<float>(i), 0.0f}, "art/ui",
                                      buttons[i], root);
        b->drawMode = SpriteDrawMode::Sliced;
        b->size = {2.4f, 0.8f};
        AddText("Button text", {0.9f, 6.5f - 1.0f * static_cast<float>(i), 0.0f},
                i == 0 ? "<b>Play</b>" : "<b>Pressed</b>", "EN", 30, root, TextAnchor::MiddleCenter,
                {2.4f, 0.8f});
    }
    SpriteRenderer* wide = AddSprite("Wide panel", {3.6f, 6.0f, 0.0f}, "art/ui", "panel", root);
    wide->drawMode = SpriteDrawMode::Sliced;
    wide->size = {2.2f, 1.9f};
    wide->grey = 1.0f;
    NoShadow(AddText("Wide text", {3.6f, 6.0f, 0.0f}, "<color=#303030>sliced,\ngrey 1</color>", "EN", 28,
                     root, TextAnchor::MiddleCenter, {2.0f, 1.6f}));

    // Filled images: a bar at 65%, radial and vertical fills.
    SpriteRenderer* bar = AddSprite("Bar", {-3.0f, 4.4f, 0.0f}, "art/ui", "bar_bg", root);
    bar->drawMode = SpriteDrawMode::Sliced;
    bar->size = {4.2f, 0.5f};
    // Checked first because the pivot is set through the renderer's sprite, which has to be there.
    // The sprite looked up here is not used for anything else.
    if (auto fill = AtlasCache::GetSprite("art/ui", "bar_fill")) {
        SpriteRenderer* barFill =
            AddSprite("Bar fill", {-3.0f - 4.2f * 0.5f + 0.05f, 4.4f, 0.0f}, "art/ui", "bar_fill", root);
        // With the pivot on the left edge, a change of width moves just the right end. The bar
        // starts at -3.0 - 2.1 + 0.05 = -5.05 and is 4.1 x 0.65 = 2.665 long, so it ends near
        // -2.39.
        barFill->sprite->pivot = {0.0f, 0.5f};
        barFill->drawMode = SpriteDrawMode::Sliced;
        barFill->size = {(4.2f - 0.1f) * 0.65f, 0.5f};
        barFill->sortingOrder = 1;
    }
    struct Fill {
        const char* sprite;
        float x;
        FillDef def;
    };
    const Fill fills[] = {{"star_filled", 0.4f, {FillMethod::Radial360, 2, 0.7f}},
                          {"coin", 1.7f, {FillMethod::Radial90, 0, 0.5f}},
                          {"star_filled", 3.0f, {FillMethod::Vertical, 0, 0.45f}},
                          {"ball_green", 4.3f, {FillMethod::Horizontal, 0, 0.6f}}};
    for (const Fill& f : fills) {
        auto* r = At("Fill", {f.x, 4.4f, 0.0f}, root)->AddComponent<GalleryFill>();
        // The column decides the atlas: the ball at x = 4.3 is the one entry beyond 4.0 and comes
        // from "art/balls". Moving an entry across that limit would look its sprite up in the
        // wrong atlas.
        if (auto s = AtlasCache::GetSprite(f.x > 4.0f ? "art/balls" : "art/ui", f.sprite)) r->sprite = *s;
        // Uses the sprite's natural size so that the fill lines up with its ghost. The 1 by 1
        // fallback is harmless, as Collect draws nothing without a sprite.
        r->size = r->sprite.Valid() ? r->sprite.Size() : Vec2{1, 1};
        r->fill = f.def;
        // Keeps the fill above its ghost, although the ghost is created after it.
        r->sortingOrder = 1;
        // The whole image faintly behind, so the part filled reads as an amount.
        SpriteRenderer* ghost =
            AddSprite("Fill ghost", {f.x, 4.4f, 0.0f}, f.x > 4.0f ? "art/balls" : "art/ui", f.sprite, root);
        ghost->grey = 1.0f;
        ghost->colour = {1.0f, 1.0f, 1.0f, 0.3f};
    }

    // Icons (tinted), coins and stars.
    struct Icon {
        const char* sprite;
        Colour colour;
    };
    const Icon icons[] = {{"icon_gear", {0.8f, 0.85f, 1.0f, 1}},
                          {"icon_close", {1.0f, 0.45f, 0.45f, 1}},
                          {"icon_sound_on", {0.5f, 1.0f, 0.6f, 1}},
                          {"icon_sound_off", {1.0f, 0.8f, 0.4f, 1}},
                          {"coin", Colour::White()},
                          {"coin", Colour::White()},
                          {"star_filled", Colour::White()},
                          {"star_empty", Colour::White()}};
    // The count is written out and has to match the table. Steps of 1.3 from -4.55 end at 4.55,
    // which centres the row.
    for (int i = 0; i < 8; ++i) {
        SpriteRenderer* r = AddSprite(icons[i].sprite, {-4.55f + 1.3f * static_cast<float>(i), 3.1f, 0.0f},
                                      "art/ui", icons[i].sprite, root);
        r->colour = icons[i].colour;
    }

    // A tiled strip whose texture offset scrolls.
    SpriteRenderer* strip = AddSprite("Tiled strip", {0.0f, 2.1f, 0.0f}, "art/ui", "particle_sparkle", root);
    // Tiling repeats the sprite along the strip, so the offset moved by the scroller shifts a
    // continuous pattern.
    strip->drawMode = SpriteDrawMode::Tiled;
    strip->size = {10.4f, 0.64f};
    strip->colour = {0.6f, 0.8f, 1.0f, 0.8f};
    // At 0.8 repeats a second, the pattern moves on by one whole tile every 1.25 seconds.
    strip->gameObject()->AddComponent<GalleryScroller>()->speed = 0.8f;

    // Texts in the game's scripts, then rich text.
    struct Line {
        // Serves both as the object's name and as the language given to the text.
        const char* language;
        const char* text;
    };
    const Line lines[] = {
        {"EN", "English: The quick brown fox jumps over the lazy dog."},
        {"RU", "Русский: Съешь же ещё этих мягких французских булок."},
        {"ZH", "简体中文：欢迎来到泡泡世界，一起消除吧！"},
        {"TW", "繁體中文：歡迎來到泡泡世界，一起消除吧！"},
        {"JP", "日本語：バブルの世界へようこそ！"},
        {"KO", "한국어: 버블 세상에 오신 것을 환영합니다!"},
        {"TH", "ภาษาไทย: ผู้เล่นที่ชนะจะได้รับเหรียญทองน้ำใจ"},
    };
    // Lines are 0.56 apart and their boxes 0.55 tall, so neighbours do not overlap. The seventh
    // sits at 1.2 - 3.36 = -2.16, just above the rich text.
    for (int i = 0; i < 7; ++i)
        AddText(lines[i].language, {0.0f, 1.2f - 0.56f * static_cast<float>(i), 0.0f}, lines[i].text,
                lines[i].language, 34, root);
    TextMesh* rich =
        AddText("Rich text", {0.0f, -2.75f, 0.0f},
                "<b>Bold</b>, <i>italic</i>, <size=50>big</size>, <color=#ff7a4a>coloured</color> and "
                "<color=#6ad4ff><b><i>all of them</i></b></color>",
                "EN", 34, root, TextAnchor::MiddleLeft, {10.4f, 0.7f});
    TextSettings richSettings = rich->Settings();
    richSettings.outline = {true, {0.1f, 0.05f, 0.2f, 1.0f}, 2};
    rich->SetSettings(richSettings);

    // The aiming guide: a line bouncing off the walls, wide and bright at the shooter, fading out.
    auto* guide = At("Aiming guide", {}, root)->AddComponent<LineRenderer>();
    guide->points = {{-4.9f, -4.1f, 0.0f}, {-3.3f, -3.7f, 0.0f}, {-4.9f, -3.3f, 0.0f}, {-2.7f, -2.95f, 0.0f}};
    guide->style.startWidth = 0.16f;
    guide->style.endWidth = 0.04f;
    guide->style.colour = Gradient::TwoColour({1.0f, 1.0f, 1.0f, 0.95f}, {0.4f, 0.9f, 1.0f, 0.2f});
    // Puts the guide behind pieces with a higher order.
    guide->sortingOrder = -1;

    // Particles: sparkles rising from an emitter.
    if (auto sparkle = AtlasCache::GetSprite("art/ui", "particle_sparkle")) {
        // The whole emitter depends on the sprite; if it is not found, the scene is built without
        // particles.
        GameObject* emitter = At("Sparkles", {-0.6f, -4.1f, 0.0f}, root);
        ParticleSettings settings;
        settings.duration = 2.0f;
        settings.startLifetime = MinMaxCurve::Between(0.8f, 1.4f);
        settings.startSpeed = MinMaxCurve::Between(0.6f, 1.1f);
        settings.startSize = MinMaxCurve::Between(0.25f, 0.55f);
        settings.startRotation = MinMaxCurve::Between(0.0f, 90.0f);
        settings.startColor = MinMaxColor::Between({1.0f, 0.9f, 0.4f, 1.0f}, {0.6f, 0.9f, 1.0f, 1.0f});
        // With lifetimes of 0.8 to 1.4 seconds, 40 particles a second settle at about 44 alive at
        // once (40 x 1.1).
        settings.rateOverTime = 40.0f;
        settings.simulationSpace = ParticleSimulationSpace::World;
        settings.shape = {ParticleShapeType::Cone, 0.4f, 360.0f, 20.0f};
        settings.colorOverLifetime.enabled = true;
        // Each pair is a point in the particle's life and its alpha: full at birth, 0.8 at 70
        // percent, then down to zero, so sparkles fade out instead of vanishing abruptly.
        settings.colorOverLifetime.gradient.alphaKeys = {{0.0f, 1.0f}, {0.7f, 0.8f}, {1.0f, 0.0f}};
        emitter->AddComponent<ParticleSystem>(settings);
        emitter->AddComponent<ParticleRenderer>(*sparkle)->sortingOrder = 5;
    }

    // A trail behind a ball circling on the right.
    SpriteRenderer* orbiter = AddSprite("Orbiter", {3.4f, -3.1f, 0.0f}, "art/balls", "ball_pink", root);
    orbiter->transform()->SetLocalScale({0.45f, 0.45f, 1.0f});
    // One above the trail's order, so the ball covers the wide end of its own trail.
    orbiter->sortingOrder = 2;
    auto* orbit = orbiter->gameObject()->AddComponent<GalleryOrbit>();
    // Repeats the ball's starting position. The path runs from x = 2.0 to 4.8 and from y = -3.94
    // to -2.26, which keeps its centre above the widget strip at -4.2.
    orbit->centre = {3.4f, -3.1f, 0.0f};
    orbit->radius = 1.4f;
    TrailDef trail;
    // At the default half turn a second, 0.7 seconds of trail cover 0.35 of a round, so the tail
    // does not catch up with the ball.
    trail.time = 0.7f;
    trail.minVertexDistance = 0.05f;
    trail.style.startWidth = 0.4f;
    trail.style.endWidth = 0.02f;
    // Both ends share one colour and differ in alpha alone, so the tail fades without changing
    // hue.
    trail.style.colour = Gradient::TwoColour({1.0f, 0.5f, 0.8f, 0.9f}, {1.0f, 0.5f, 0.8f, 0.0f});
    orbiter->gameObject()->AddComponent<TrailRenderer>(trail)->sortingOrder = 1;

    // The widgets get a canvas object of their own with no parent, so they do not belong to the
    // "Gallery" root.
    BuildWidgets();
}

}  // namespace

// Just ties the name to the builder, so this has to run before the scene is asked for by that
// name; the objects are made when the builder is called.
void RegisterGalleryScene() {
    SceneManager::RegisterScene("gallery", BuildGallery);
}

}  // namespace zeph::engine
