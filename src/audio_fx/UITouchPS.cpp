/*
 * Keeps a particle under the pointer while the button is down. Update is a small state machine
 * over pressed and lingerTime: a press moves and plays the hidden particle, later frames show it
 * and follow, the release sets the linger time, and its end stops and clears the system.
 */
#include "audio_fx/UITouchPS.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

namespace zeph {

using engine::Input;

void UITouchPS::Start() {
    if (!uIParticle) uIParticle = GetComponentInChildren<engine::UIParticleRenderer>(true);
    if (!uIParticle) {
        engine::log::Warn("UITouchPS '{}': no UI particle to move", gameObject()->Name());
        return;
    }
    StopAndHide();
}

// The order of the branches matters: a press is tested before the linger, so a new touch takes
// over a trail that is still lingering.
void UITouchPS::Update() {
    if (!uIParticle) return;
    if (pressed) {
        MoveToPointer();
        Show(true);
        if (Input::GetMouseButtonUp(0)) {
            pressed = false;
            lingerTime = kLingerSeconds;
        }
    } else if (Input::GetMouseButtonDown(0)) {
        MoveToPointer();
        pressed = true;
        Show(false);
        if (engine::ParticleSystem* ps = System()) ps->Play(true);
    } else if (lingerTime <= 0 && ParticleShown()) {
        StopAndHide();
    } else {
        // Also counts while nothing is shown; the release sets it anew, so only the time since
        // then matters.
        lingerTime -= engine::Time::DeltaTime();
    }
}

bool UITouchPS::ParticleShown() const {
    const engine::UIParticleRenderer* r = uIParticle.Get();
    return r && r->Enabled();
}

engine::ParticleSystem* UITouchPS::System() const {
    const engine::UIParticleRenderer* r = uIParticle.Get();
    auto* ps = r ? r->GetComponent<engine::ParticleSystem>() : nullptr;
    if (r && !ps)
        engine::log::Warn("UITouchPS '{}': the UI particle has no particle system", gameObject()->Name());
    return ps;
}

void UITouchPS::MoveToPointer() {
    // Pointer positions run down from the top of the screen; UI world positions run up from the bottom.
    const engine::ScreenPoint at = Input::MousePosition();
    engine::Transform* t = uIParticle->transform();
    // With a screen 1920 high, a pointer at y 500 lands at 1420; z stays as it was.
    engine::SetLastingPosition(t, {at.x, engine::UI::ScreenSize().y - at.y, t->Position().z});
}

void UITouchPS::Show(bool shown) {
    uIParticle->SetEnabled(shown);
}

void UITouchPS::StopAndHide() {
    if (engine::ParticleSystem* ps = System())
        ps->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    Show(false);
}

}  // namespace zeph
