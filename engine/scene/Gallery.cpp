/*
 * Builds a showcase scene in code: one registered function creates the camera, then a root object
 * with the exhibits beneath it, row by row from the top. Small helpers create a named object at a
 * position and attach a sprite or text, returning the component so the caller can style it. Three
 * local components cover a partly filled sprite, a scrolling texture and a circling object. After
 * the build, motion comes from component updates, the tween and the particle system, not from the
 * builder.
 */
#include "engine/scene/Gallery.h"

// Sections: [Gallery pieces]  [Layout helpers]  [The scene]
//
// The camera shows 24 world units of height over the 2400-pixel virtual screen (100 pixels a unit, the
// art's own scale). Everything sits above y = -4.2; the strip below is left for the UI kit's widgets.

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

#include <cmath>
#include <string>

namespace zeph::engine {
namespace {

// [Gallery pieces] --------------------------------------------------------------------------------------

// Part of a sprite by an amount (the world renderer has no filled mode; the UI's images do).
class GalleryFill : public ComponentT<GalleryFill, Renderer> {
  public:
    Sprite sprite;
    // Drawn size in local units; it does not follow the sprite, so whoever sets the sprite sets
    // this too.
    Vec2 size{1.0f, 1.0f};
    FillDef fill;

    void Collect(DrawList& list, const RenderView& view) override {
        // A failed atlas lookup leaves the sprite invalid, and the piece then draws nothing.
        if (!sprite.Valid()) return;
        mesh_.Clear();
        // The rectangle is centred on the object's origin: a size of 2 by 1 starts at (-1, -0.5).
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
        // Does nothing on an object without a SpriteRenderer. Scaling by the frame time keeps the
        // speed the same at any frame rate.
        if (auto* r = GetComponent<SpriteRenderer>()) r->textureOffset.x += speed * Time::DeltaTime();
    }
};

// Circles its object round a centre, for the trail.
class GalleryOrbit : public ComponentT<GalleryOrbit> {
  public:
    // In world space, because Update sets the world position and overrides any position given at
    // creation.
    Vec3 centre;
    float radius = 1.0f;
    float turnsPerSecond = 0.5f;
    void Update() override {
        // The angle comes from the clock instead of summed steps, so frame rate cannot make it
        // drift. At 0.5 turns per second a circle takes 2 seconds.
        const auto a = static_cast<float>(Time::Now() * turnsPerSecond * 2.0 * 3.14159265358979);
        // The vertical reach is 0.6 of the radius, so the path is an ellipse: radius 1.4 moves 1.4
        // sideways and 0.84 up and down.
        transform()->SetPosition(centre + Vec3{std::cos(a) * radius, std::sin(a) * radius * 0.6f, 0.0f});
    }
};

// [Layout helpers] --------------------------------------------------------------------------------------

GameObject* At(const char* name, Vec3 position, Transform* parent) {
    // The position is local to the parent; a null parent is passed for objects at the top of the
    // scene.
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    return go;
}

SpriteRenderer* AddSprite(const char* name, Vec3 position, const char* atlas, const char* sprite,
                          Transform* parent) {
    auto* r = At(name, position, parent)->AddComponent<SpriteRenderer>();
    // The lookup can come back empty. The renderer exists either way, so callers may style the
    // result, but must check before reaching into its sprite.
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
    // Higher than every other order set in the gallery (the next is 5), so texts stay readable
    // over panels, buttons and particles.
    t->sortingOrder = 10;
    return t;
}

// Settings are replaced as a whole, so this edits a copy of the current ones and writes it back,
// keeping size and alignment. Used for dark text on light panels.
void NoShadow(TextMesh* text) {
    TextSettings settings = text->Settings();
    settings.shadow.enabled = false;
    text->SetSettings(settings);
}

// [The scene] -------------------------------------------------------------------------------------------

void BuildGallery(Scene&) {
    GameObject* cameraObject = At("Main Camera", {0.0f, 0.0f, -10.0f}, nullptr);
    // With this tag CameraComponent::Main picks this camera ahead of untagged ones, whatever the
    // order they were enabled in.
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<CameraComponent>();
    // Half the view height, so 12 gives the 24 units the layout is measured in.
    camera->orthographicSize = 12.0f;
    camera->backgroundColour = {0.14f, 0.16f, 0.27f, 1.0f};

    // Nothing here moves the root, so the exhibits' local positions match the world positions used
    // by the lines and the orbit. Moving it would pull the tweened ball off its track.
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
    // Seven balls 1.4 apart run from x -4.2 to 4.2, centred on the screen.
    for (int i = 0; i < 7; ++i)
        AddSprite(balls[i], {-4.2f + 1.4f * static_cast<float>(i), 9.9f, 0.0f}, "art/balls", balls[i], root);

    // The grey blend at 0, 0.5 and 1; a flipped, tinted ball; a tween in flight along its track.
    for (int i = 0; i < 3; ++i) {
        // The three stand at x -4.2, -2.8 and -1.4, leaving the next step, x 0, for the flipped
        // ball.
        SpriteRenderer* r = AddSprite("Grey", {-4.2f + 1.4f * static_cast<float>(i), 8.3f, 0.0f}, "art/balls",
                                      "ball_red", root);
        r->grey = 0.5f * static_cast<float>(i);
    }
    SpriteRenderer* flipped = AddSprite("Flipped", {0.0f, 8.3f, 0.0f}, "art/balls", "ball_blue", root);
    flipped->flipX = true;
    flipped->colour = {0.7f, 1.0f, 0.7f, 1.0f};
    // With the pivot a quarter of the way along, the 5.6-wide box at x -2.8 runs from -4.2 to 1.4,
    // under the grey balls and the flipped one.
    AddText("Grey label", {-2.8f, 7.45f, 0.0f}, "grey 0 · 0.5 · 1       flip + tint", "EN", 24, root,
            TextAnchor::MiddleCenter, {5.6f, 0.4f})
        ->SetPivot({0.25f, 0.5f});

    auto* track = At("Tween track", {}, root)->AddComponent<LineRenderer>();
    // World-space points, since useWorldSpace is left on; they match the start and end of the
    // ball's tween below.
    track->points = {{1.3f, 8.3f, 0.0f}, {4.6f, 8.3f, 0.0f}};
    track->style.startWidth = track->style.endWidth = 0.06f;
    track->style.colour = Gradient::TwoColour({1, 1, 1, 0.35f}, {1, 1, 1, 0.35f});
    SpriteRenderer* mover = AddSprite("Tweened", {1.3f, 8.3f, 0.0f}, "art/balls", "ball_yellow", root);
    mover->sortingOrder = 1;
    Transform* moving = mover->transform();
    // The ball starts from its current position, reaches x 4.6 in 2.4 seconds and goes back,
    // without end. The lambdas hold a bare Transform pointer, so the link made through Watch is
    // what ties the tween to the life of that object.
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
    panel->drawMode = SpriteDrawMode::Sliced;
    // The row is laid out by these widths: this panel covers x -5.2 to -1.0, the buttons -0.3 to
    // 2.1 and the wide panel 2.5 to 4.7.
    panel->size = {4.2f, 1.9f};
    NoShadow(AddText("Panel text", {-3.1f, 6.0f, 0.0f}, "<color=#3b2a58>9-slice panel\n4.2 × 1.9</color>",
                     "EN", 30, root, TextAnchor::MiddleCenter, {4.0f, 1.6f}));
    const char* buttons[] = {"button", "button_pressed"};
    for (int i = 0; i < 2; ++i) {
        // Centres 1.0 apart with a height of 0.8 leave a gap of 0.2 between the two buttons. The
        // text below repeats this position, so change both together.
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
    // Checked first because the pivot is set through the renderer's own sprite, which would be
    // empty if the lookup failed.
    if (auto fill = AtlasCache::GetSprite("art/ui", "bar_fill")) {
        SpriteRenderer* barFill =
            AddSprite("Bar fill", {-3.0f - 4.2f * 0.5f + 0.05f, 4.4f, 0.0f}, "art/ui", "bar_fill", root);
        // A pivot on the left edge makes the width grow to the right only, so the bar's start
        // stays at x -5.05 for any amount.
        barFill->sprite->pivot = {0.0f, 0.5f};
        barFill->drawMode = SpriteDrawMode::Sliced;
        // The full length is 4.1, leaving 0.05 free at each end of the 4.2 background; 65% of it
        // is 2.665.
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
        // The x position also selects the atlas: just the ball at 4.3 lies beyond 4.0. Moving an
        // entry across that limit makes its sprite be looked up in the other atlas, here and for
        // the ghost.
        if (auto s = AtlasCache::GetSprite(f.x > 4.0f ? "art/balls" : "art/ui", f.sprite)) r->sprite = *s;
        // The 1 by 1 fallback is a placeholder, as an invalid sprite is not drawn.
        r->size = r->sprite.Valid() ? r->sprite.Size() : Vec2{1, 1};
        r->fill = f.def;
        // The ghost is created later and would cover the fill if both had the same order.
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
    // The count must match the table above. Eight icons 1.3 apart run from x -4.55 to 4.55.
    for (int i = 0; i < 8; ++i) {
        SpriteRenderer* r = AddSprite(icons[i].sprite, {-4.55f + 1.3f * static_cast<float>(i), 3.1f, 0.0f},
                                      "art/ui", icons[i].sprite, root);
        r->colour = icons[i].colour;
    }

    // A tiled strip whose texture offset scrolls.
    SpriteRenderer* strip = AddSprite("Tiled strip", {0.0f, 2.1f, 0.0f}, "art/ui", "particle_sparkle", root);
    strip->drawMode = SpriteDrawMode::Tiled;
    strip->size = {10.4f, 0.64f};
    strip->colour = {0.6f, 0.8f, 1.0f, 0.8f};
    // At 0.8 repeats per second the pattern moves by one whole tile every 1.25 seconds.
    strip->gameObject()->AddComponent<GalleryScroller>()->speed = 0.8f;

    // Texts in the game's scripts, then rich text.
    struct Line {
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
    // Rows 0.56 apart just clear the default box height of 0.55 and end at y -2.16, above the rich
    // text at -2.75. The language code doubles as the object's name.
    for (int i = 0; i < 7; ++i)
        AddText(lines[i].language, {0.0f, 1.2f - 0.56f * static_cast<float>(i), 0.0f}, lines[i].text,
                lines[i].language, 34, root);
    // The box is taller than the default to make room for the size 50 word among size 34 text.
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
    // The lowest order set in the gallery, so the guide passes behind whatever it crosses.
    guide->sortingOrder = -1;

    // Particles: sparkles rising from an emitter.
    if (auto sparkle = AtlasCache::GetSprite("art/ui", "particle_sparkle")) {
        GameObject* emitter = At("Sparkles", {-0.6f, -4.1f, 0.0f}, root);
        ParticleSettings settings;
        settings.duration = 2.0f;
        settings.startLifetime = MinMaxCurve::Between(0.8f, 1.4f);
        settings.startSpeed = MinMaxCurve::Between(0.6f, 1.1f);
        settings.startSize = MinMaxCurve::Between(0.25f, 0.55f);
        settings.startRotation = MinMaxCurve::Between(0.0f, 90.0f);
        settings.startColor = MinMaxColor::Between({1.0f, 0.9f, 0.4f, 1.0f}, {0.6f, 0.9f, 1.0f, 1.0f});
        // With lifetimes averaging 1.1 seconds, 40 a second keeps roughly 44 particles alive.
        settings.rateOverTime = 40.0f;
        settings.simulationSpace = ParticleSimulationSpace::World;
        settings.shape = {ParticleShapeType::Cone, 0.4f, 360.0f, 20.0f};
        settings.colorOverLifetime.enabled = true;
        // Each sparkle fades to nothing by the end of its life instead of vanishing abruptly.
        settings.colorOverLifetime.gradient.alphaKeys = {{0.0f, 1.0f}, {0.7f, 0.8f}, {1.0f, 0.0f}};
        emitter->AddComponent<ParticleSystem>(settings);
        emitter->AddComponent<ParticleRenderer>(*sparkle)->sortingOrder = 5;
    }

    // A trail behind a ball circling on the right.
    SpriteRenderer* orbiter = AddSprite("Orbiter", {3.4f, -3.1f, 0.0f}, "art/balls", "ball_pink", root);
    orbiter->transform()->SetLocalScale({0.45f, 0.45f, 1.0f});
    orbiter->sortingOrder = 2;
    auto* orbit = orbiter->gameObject()->AddComponent<GalleryOrbit>();
    orbit->centre = {3.4f, -3.1f, 0.0f};
    // Keeps the ball's centre between x 2.0 and 4.8 and y -3.94 and -2.26, above the strip
    // reserved for widgets.
    orbit->radius = 1.4f;
    TrailDef trail;
    // At the orbit's default of half a turn per second, 0.7 seconds of trail covers about a third
    // of the loop.
    trail.time = 0.7f;
    trail.minVertexDistance = 0.05f;
    trail.style.startWidth = 0.4f;
    trail.style.endWidth = 0.02f;
    // Both ends share one colour and differ in alpha, so the tail fades without shifting in hue.
    trail.style.colour = Gradient::TwoColour({1.0f, 0.5f, 0.8f, 0.9f}, {1.0f, 0.5f, 0.8f, 0.0f});
    // One below the ball's order of 2, so the trail runs beneath it.
    orbiter->gameObject()->AddComponent<TrailRenderer>(trail)->sortingOrder = 1;
}

}  // namespace

void RegisterGalleryScene() {
    // Hands over the builder; the objects are made when the scene is loaded.
    SceneManager::RegisterScene("gallery", BuildGallery);
}

}  // namespace zeph::engine
