#pragma once
// An AudioSource on a scene object: it plays on becoming active and enabled when its play-on-awake flag
// is set, and stops when disabled or destroyed, the way scene objects' sounds behave in the game. Code
// that controls the sound reaches it through Source().

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace zeph::engine {

class AudioSourceComponent : public ComponentT<AudioSourceComponent> {
  public:
    AudioSourceComponent() = default;
    explicit AudioSourceComponent(AudioSourceDef def);
    // A copy (object cloning) takes the settings; the clone plays on its own when its flag says so.
    AudioSourceComponent(const AudioSourceComponent& other) = default;

    [[nodiscard]] AudioSource& Source() { return source_; }
    [[nodiscard]] const AudioSource& Source() const { return source_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    AudioSource source_;
};

}  // namespace zeph::engine
