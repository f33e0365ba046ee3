/*
 * Runs a canvas group through fade-in, hold and fade-out, one step per Update. Each phase has a
 * length and an elapsed counter, and the first phase still open gets the frame's time.
 */
#include "QelUI/UIGroupFade.h"

#include "engine/time/Time.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace zeph {

void UIGroupFade::Awake() {
    canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    StartFade(fadeIn, fadeWait, fadeOut, autoStart);
}

void UIGroupFade::SetAlpha(float a) {
    if (canvasGroup) canvasGroup->alpha = a;
}

void UIGroupFade::StartFade(float in, float wait, float out, bool start) {
    fadeIn = in;
    fadeWait = wait;
    fadeOut = out;
    _fadeIn = _fadeWait = _fadeOut = 0;
    // Without a fade-in the group must start visible, as that phase is skipped.
    SetAlpha(in == 0 ? 1.0f : 0.0f);
    fading_ = start;
}

// The fade-in counter is kept, so a finished fade-in is not replayed.
void UIGroupFade::Restart() {
    _fadeWait = _fadeOut = 0;
    fading_ = true;
}

void UIGroupFade::FadeOut() {
    fading_ = true;
    _fadeWait = fadeWait;
    _fadeOut = 0;
}

void UIGroupFade::Update() {
    if (!fading_) return;
    const float dt = engine::Time::DeltaTime();
    // Smoothstep: eases both ends, so 0.25 gives about 0.16 and 0.5 stays 0.5.
    const auto smooth = [](float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return t * t * (3 - 2 * t);
    };
    const auto open = [](float elapsed, float length) { return length != 0 && elapsed <= length; };
    if (open(_fadeIn, fadeIn)) {
        _fadeIn += dt;
        SetAlpha(smooth(_fadeIn / fadeIn));
    } else if (open(_fadeWait, fadeWait)) {
        _fadeWait += dt;
        SetAlpha(1);
    } else if (open(_fadeOut, fadeOut)) {
        _fadeOut += dt;
        SetAlpha(1 - smooth(_fadeOut / fadeOut));
    } else {
        // Cleared before the event, so a fade started by a listener stays running.
        fading_ = false;
        onFadeOut.Invoke();
        SetAlpha(0);
    }
}

}  // namespace zeph
