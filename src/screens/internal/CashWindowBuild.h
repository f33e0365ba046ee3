#pragma once
// What the builders of the cash windows' templates share: the hidden window with its backdrop, panel and
// pop animation, and a label placed in its own rect.

#include "QelUI/UIPopAnimate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/graphics/Text.h"

namespace zeph {

struct CashWindow {
    engine::GameObject* root;
    engine::Transform* content;
    UIPopAnimate* pop;
};

// A hidden window: a dark backdrop, a panel of w x h in the middle, and its pop animation.
CashWindow MakeCashWindow(const char* name, engine::Transform* parent, float w, float h);

// A label of `size` in a rect of w x h centred at (x, y).
engine::Text* Caption(engine::Transform* parent, const char* name, float x, float y, float w, float h,
                      int size, engine::UiColor colour = engine::UiColor::White());

}  // namespace zeph
