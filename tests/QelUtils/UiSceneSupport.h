#pragma once
// Builds UI objects the engine's event system can hit, placed in Input's screen coordinates (pixels,
// origin top left, y down) so tests press where they put them.

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/graphics/Image.h"

#include <string>

namespace zeph::testing {

// A root canvas at scale 1: its units are screen pixels.
inline engine::Transform* MakeCanvas(const std::string& name = "canvas") {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::Canvas>();
    return go->transform();
}

// An object under `parent` with a raycast-target image covering x in [x, x + w) and y in [y, y + h)
// of Input's screen.
inline engine::GameObject* MakeHitBox(const std::string& name, engine::Transform* parent, float x, float y,
                                      float w, float h) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rt = engine::EnsureRectTransform(go);
    rt->SetPivot({0, 0});
    const float screenH = engine::UI::ScreenSize().y;
    rt->Set({0, 0}, {0, 0}, {x, screenH - y - h}, {w, h});
    go->AddComponent<engine::Image>();
    return go;
}

}  // namespace zeph::testing
