#pragma once
// The windows that later parts of the game fill: the home screen. Each is a window with its template
// already, so the game can open it; until it is built, opening it logs once and it closes again (the home
// screen also ends the level, as leaving for it does).

#include "engine/core/Component.h"

namespace zeph {

class UIMain : public engine::ComponentT<UIMain> {
  public:
    void Init();
};

}  // namespace zeph
