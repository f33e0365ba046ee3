#pragma once
// What the builders of the cash windows' templates share: a label placed in its own rect (their windows
// come from screen_build::MakeWindow), plain or reading rich text.

#include "engine/core/GameObject.h"
#include "engine/ui/graphics/Text.h"

namespace zeph {

// A label of `size` in a rect of w x h centred at (x, y).
engine::Text* Caption(engine::Transform* parent, const char* name, float x, float y, float w, float h,
                      int size, engine::UiColor colour = engine::UiColor::White());
// The same for a text the server sends or the player typed: drawn as written, never read as rich text.
engine::Text* PlainCaption(engine::Transform* parent, const char* name, float x, float y, float w, float h,
                           int size, engine::UiColor colour = engine::UiColor::White());

}  // namespace zeph
