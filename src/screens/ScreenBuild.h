#pragma once
// Small builders that the screen templates share: rects, atlas images, labels and buttons, each placed
// by its centre in the parent's rect (anchors at the parent's centre unless stretched). The art comes
// from the "screens" and "ui" atlases that tools/artgen draws.

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

#include <string>
#include <string_view>

namespace zeph {
class UIPopAnimate;
}

namespace zeph::screen_build {

// A rect of w x h whose centre sits at (x, y) from the parent's centre.
engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, float x, float y, float w,
                            float h);
// A rect filling its parent.
engine::RectTransform* Full(const std::string& name, engine::Transform* parent);
// An image of `sprite` from "art/screens", else "art/ui", else "art/balls"; a plain quad in `colour` when
// neither has it.
engine::Image* Picture(engine::RectTransform* rt, std::string_view sprite,
                       engine::UiColor colour = engine::UiColor::White());
// A label filling `parent`, not a pointer target.
engine::Text* Label(engine::Transform* parent, const std::string& name, std::string text, int size,
                    engine::UiColor colour = engine::UiColor::White());
// A button named `name` with a background sprite and, when given, an icon sprite over it.
engine::Button* Btn(const std::string& name, engine::Transform* parent, float x, float y, float w, float h,
                    std::string_view background, std::string_view icon = {});
// A dark full-screen backdrop for a window.
engine::Image* Backdrop(engine::Transform* parent);
// A label of `size` in a w x h rect named `name` centred at (x, y); the text object is its child.
engine::Text* Caption(engine::Transform* parent, const std::string& name, float x, float y, float w, float h,
                      int size, engine::UiColor colour = engine::UiColor::White());

// A window the host finds again: a hidden stretched root with its backdrop and a panel of w x h, and the
// pop-up animation set to hide the window at its end (the caller plays it).
struct Window {
    engine::GameObject* root;
    engine::Transform* content;
    UIPopAnimate* pop;
};
Window MakeWindow(const std::string& name, engine::Transform* parent, float w, float h);

}  // namespace zeph::screen_build
