#pragma once
// UITouchPS: a UI particle that follows the finger (or the mouse's primary button) while it is pressed,
// as a touch trail. After the release the particle keeps playing where the finger left it for
// lingerTime seconds, then it is stopped and hidden. A new press moves it, hides it for that frame and
// plays it, so it never shows a stroke from the old place to the new one.
//
// "Shown" is the UI particle renderer's enabled switch: the system keeps simulating while hidden, and the
// component works whether it sits on the particle's object or elsewhere. Stopping clears the live
// particles, so a hidden trail leaves nothing to show at the next press.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/graphics/UIParticleRenderer.h"

namespace zeph {

class UITouchPS : public engine::ComponentT<UITouchPS> {
  public:
    static constexpr float kLingerSeconds = 0.5f;

    // With none set, the first UI particle renderer at or below this object.
    engine::Handle<engine::UIParticleRenderer> uIParticle;
    bool pressed = false;
    float lingerTime = kLingerSeconds;

    void Start() override;
    void Update() override;

    [[nodiscard]] bool ParticleShown() const;

  private:
    [[nodiscard]] engine::ParticleSystem* System() const;
    void MoveToPointer();
    void Show(bool shown);
    void StopAndHide();
};

}  // namespace zeph
