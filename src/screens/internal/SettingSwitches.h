#pragma once
// What the two settings windows share: their music, sound and vibration switches (index 0 = on, 1 = off)
// shown from the sound manager's state, and a click on one flipping it and storing the new state.

#include "QelUI/UISwitchChild.h"
#include "audio_fx/AudioManager.h"

#include <string_view>

namespace zeph::setting_switches {

inline void Show(UISwitchChild* music, UISwitchChild* sound, UISwitchChild* shake) {
    const AudioManager& audio = AudioManager::Instance();
    if (music) music->SetIndex(audio.canPlayMusic ? 0 : 1);
    if (sound) sound->SetIndex(audio.canPlaySound ? 0 : 1);
    if (shake) shake->SetIndex(audio.canPlayerShake ? 0 : 1);
}

// True when `name` is one of the three switches ("scMusic", "scSound", "scShake"), flipped and stored.
// Music switched on plays at once, though the window muted it; switched off, it falls silent.
inline bool Flip(std::string_view name, UISwitchChild* music, UISwitchChild* sound, UISwitchChild* shake) {
    AudioManager& audio = AudioManager::Instance();
    auto flip = [](UISwitchChild* sw) {
        if (!sw) return false;
        sw->SetIndex(sw->index() == 0 ? 1 : 0);
        return sw->index() == 0;
    };
    if (name == "scMusic") {
        audio.SetMusicOpen(flip(music));
    } else if (name == "scSound") {
        audio.SetSoundOpen(flip(sound));
    } else if (name == "scShake") {
        audio.SetShakeOpen(flip(shake));
    } else {
        return false;
    }
    return true;
}

}  // namespace zeph::setting_switches
