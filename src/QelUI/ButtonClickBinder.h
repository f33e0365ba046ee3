#pragma once
// Leads every button of a window to the window's one click handler: after 0.1 s of game time, each
// button below the root sends "OnBtnClick" (with the button) to the root's object on a click, then
// ignores clicks for 0.1 s. Screens call Bind on creation with their own root.

#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/ui/widgets/Button.h"

namespace zeph {

class ButtonClickBinder {
  public:
    static void Bind(engine::Transform* root);
    static void BindButton(engine::Transform* root, engine::Button* button);
    // The name of the clicked button's object in an "OnBtnClick" argument (a button or an object), or "".
    [[nodiscard]] static std::string_view ClickedName(const engine::MessageArg& arg);
};

}  // namespace zeph
