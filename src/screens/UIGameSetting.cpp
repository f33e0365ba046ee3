/*
 * Opens and closes the pause window and turns its clicks into switch flips, a return to the map or
 * editor, or a plain close. Init pauses the background music and Close resumes it, so the two
 * belong together.
 */
#include "screens/UIGameSetting.h"

#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "audio_fx/AudioManager.h"
#include "board/GameData.h"
#include "board/UIlevel.h"
#include "screens/UIManager.h"
#include "screens/internal/SettingSwitches.h"

namespace zeph {

void UIGameSetting::Start() {
    UIManager::AddBtnListener(transform());
}

void UIGameSetting::Init() {
    if (UIPopAnimate* p = pop.Get()) p->PopStart();
    setting_switches::Show(scMusic.Get(), scSound.Get(), scShake.Get());
    AudioManager::Instance().PauseBGM();
}

void UIGameSetting::Close() {
    if (UIPopAnimate* p = pop.Get()) p->PopEnd();
    AudioManager::Instance().RemuseBGM();
}

void UIGameSetting::OnBtnClick(const engine::MessageArg& arg) {
    const std::string_view name = UIManager::ClickedName(arg);
    // A click that Flip takes as one of its switches is done here; other names are compared with
    // the buttons.
    if (!setting_switches::Flip(name, scMusic.Get(), scSound.Get(), scShake.Get())) {
        if (name == "mapBtn") {
            ClickMap();
        } else if (name == "continueBtn" || name == "btnClose") {
            Close();
        }
    }
    AudioManager::Instance().Play("Click");
}

void UIGameSetting::ClickMap() {
    if (UIlevel::TryPlayFlag) {
        // Back to the editor: the scene is replaced, so the music stays muted.
        GlobalEvent::Dispatcher(GameEvents::ShowEditor);
        return;
    }
    const int lv = GameData::I().mLv;
    // The hint must go before Game_Map is sent: the level display closes on that event and then no
    // longer hears ShowGuidePanel.
    if (lv == 0 || lv == 1) GlobalEvent::Dispatcher<bool>(GameEvents::ShowGuidePanel, false);
    GlobalEvent::Dispatcher(GameEvents::Game_Map);
    Close();
}

}  // namespace zeph
