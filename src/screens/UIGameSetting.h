#pragma once
// UIGameSetting: the pause window of a level. It mutes the music while open, flips the music, sound and
// vibration switches, and leads back to the map (or, in a try-play, back to the editor). The game status
// is left alone: the window's backdrop keeps touches off the board.

#include "QelUI/UIPopAnimate.h"
#include "QelUI/UISwitchChild.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zeph {

class UIGameSetting : public engine::ComponentT<UIGameSetting> {
  public:
    engine::Handle<UIPopAnimate> pop;
    // Index 0 = on, 1 = off.
    engine::Handle<UISwitchChild> scMusic;
    engine::Handle<UISwitchChild> scSound;
    engine::Handle<UISwitchChild> scShake;

    static void RegisterMethods(engine::MethodTable<UIGameSetting>& t) {
        t.Add("OnBtnClick", &UIGameSetting::OnBtnClick);
    }

    void Start() override;
    void Init();
    void Close();
    void OnBtnClick(const engine::MessageArg& arg);

  private:
    void ClickMap();
};

}  // namespace zeph
