#pragma once
// The windows that later parts of the game fill: the game settings, the user settings and the home
// screen. Each is a window with its template already, so the game can open it; until it is built,
// opening it logs once and it closes again (the home screen also ends the level, as leaving for it does).
// During a try-play the settings window takes the designer back to the editor at once.

#include "engine/core/Component.h"

namespace zeph {

class UIGameSetting : public engine::ComponentT<UIGameSetting> {
  public:
    void Init();
};

class UIUserSetting : public engine::ComponentT<UIUserSetting> {
  public:
    void Init();
};

class UIMain : public engine::ComponentT<UIMain> {
  public:
    void Init();
};

}  // namespace zeph
