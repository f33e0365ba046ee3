#pragma once
// AudioSourceCtrl: drives an audio source that sits on a scene object (a template's own sound): picks one
// of its candidate clips, varies the pitch around the source's own, and follows a shared mute broadcast.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace zeph {

class AudioSourceCtrl : public engine::ComponentT<AudioSourceCtrl> {
  public:
    // The mute state applied to each instance when it is created.
    static inline bool IsMuteAll = false;
    // Sends `mute` to every enabled instance (the onSoundSettings broadcast).
    static void onSoundSettings(bool mute);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Puts a random candidate clip on the source, varies its pitch, and plays it unless it is already
    // playing and multiPlay is off.
    void Play();
    void Stop();
    // The broadcast's handler: sets the source's mute.
    void onAudioSetting(bool mute);

    engine::Handle<engine::AudioSourceComponent> audioSource;  // the source on the same object if unset
    std::vector<engine::AudioClip> clips;
    bool multiPlay = false;
    bool autoPlay = true;
    float randomPitch = 0;
    float basePitch = 1;
};

}  // namespace zeph
