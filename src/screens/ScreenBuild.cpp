/*
 * Builds UI objects in code: each helper creates a named object under the given parent, places its
 * rect and adds the components it needs. Rect and Full make the bare rects, Picture and Label put
 * an image or a text on one, and the others combine these. MakeWindow goes furthest and returns a
 * whole window that is still hidden, for the caller to finish and show.
 */
#include "screens/ScreenBuild.h"

#include "QelUI/UIPopAnimate.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/AtlasCache.h"

#include <algorithm>

#include <memory>

namespace zeph::screen_build {

using engine::GameObject;
using engine::RectTransform;

RectTransform* Rect(const std::string& name, engine::Transform* parent, float x, float y, float w, float h) {
    auto* rt = engine::EnsureRectTransform(GameObject::Create(name, parent));
    rt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {w, h});
    return rt;
}

RectTransform* Full(const std::string& name, engine::Transform* parent) {
    auto* rt = engine::EnsureRectTransform(GameObject::Create(name, parent));
    rt->StretchToParent();
    return rt;
}

engine::Image* Picture(RectTransform* rt, std::string_view sprite, engine::UiColor colour) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    if (sprite.empty()) {
        image->color = colour;
        return image;
    }
    // The order is a priority: a name found in "art/screens" hides the same name in the later
    // atlases. An atlas that fails to load is passed over, not treated as an error.
    for (const char* path : {"art/screens", "art/ui", "art/balls"}) {
        const auto atlas = engine::AtlasCache::Load(path);
        if (!atlas || !atlas->Has(sprite)) continue;
        if (auto s = atlas->GetSprite(sprite)) {
            // A sprite with a border is drawn sliced, so panels and buttons stretch without
            // distorting their corners. The border must be read before the next line moves the
            // sprite away.
            image->type = s->border.Any() ? engine::Image::Type::Sliced : engine::Image::Type::Simple;
            image->sprite = std::make_shared<const engine::Sprite>(std::move(*s));
            break;
        }
    }
    // Applies in both cases: it tints a sprite that was found and fills the plain quad when none
    // was.
    image->color = colour;
    return image;
}

engine::Text* Label(engine::Transform* parent, const std::string& name, std::string text, int size,
                    engine::UiColor colour) {
    GameObject* go = GameObject::Create(name, parent);
    engine::EnsureRectTransform(go)->StretchToParent();
    auto* label = go->AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = size;
    label->bold = true;
    label->color = colour;
    label->alignment = engine::Text::Anchor::MiddleCenter;
    label->wrap = false;
    label->raycastTarget = false;
    return label;
}

engine::Button* Btn(const std::string& name, engine::Transform* parent, float x, float y, float w, float h,
                    std::string_view background, std::string_view icon) {
    RectTransform* rt = Rect(name, parent, x, y, w, h);
    Picture(rt, background);
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    if (!icon.empty()) {
        // The icon is a square fitted to the shorter side: a 300 x 130 button gets one of 91 x 91.
        // It takes no pointer hits, so presses reach the button beneath.
        const float side = std::min(w, h) * 0.7f;
        engine::Image* picture = Picture(Rect("icon", rt->transform(), 0, 0, side, side), icon);
        picture->raycastTarget = false;
    }
    return button;
}

engine::Image* Backdrop(engine::Transform* parent) {
    engine::Image* dark = Picture(Full("dark", parent), "", {0, 0, 0, 0.7f});
    return dark;
}

engine::Text* Caption(engine::Transform* parent, const std::string& name, float x, float y, float w, float h,
                      int size, engine::UiColor colour) {
    // `name` goes to the outer rect and the text starts empty; the caller fills it through the
    // returned pointer.
    return Label(Rect(name, parent, x, y, w, h)->transform(), "label", "", size, colour);
}

Window MakeWindow(const std::string& name, engine::Transform* parent, float w, float h) {
    GameObject* root = Full(name, parent)->gameObject();
    // Hidden before anything is added, so a caller can attach its own component and set its fields
    // before it calls SetActive(true), as the settings windows do.
    root->SetActive(false);
    engine::Image* dark = Backdrop(root->transform());
    RectTransform* content = Rect("content", root->transform(), 0, 0, w, h);
    Picture(content, "panel");
    auto* pop = root->AddComponent<UIPopAnimate>();
    pop->darkImage = dark;
    pop->content = content->gameObject();
    pop->isAutoStartAnimate = false;
    pop->isAutoEndAnimate = false;
    pop->isFadeOutDisable = true;  // windows close by hiding and are found again
    return {root, content->transform(), pop};
}

}  // namespace zeph::screen_build
