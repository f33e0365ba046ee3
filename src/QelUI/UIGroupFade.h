/*
 * Declares the fade's settings, its progress and the calls that start, replay or shorten it.
 */
#pragma once
// Fades a canvas group in, holds it and fades it out.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/UiEvent.h"

namespace zeph {

class UIGroupFade : public engine::ComponentT<UIGroupFade> {
  public:
    float fadeIn = 0;
    float fadeWait = 2;
    float fadeOut = 0.5f;
    // Seconds spent in each phase so far, compared with the lengths above.
    float _fadeIn = 0, _fadeWait = 0, _fadeOut = 0;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    // Decides whether Awake sets the fade running or just prepares it.
    bool autoStart = false;
    engine::UiEvent<> onFadeOut;

    [[nodiscard]] bool isFading() const { return fading_; }
    void SetIsFading(bool on) { fading_ = on; }
    void Awake() override;
    void Update() override;
    void StartFade(float in, float wait, float out, bool start);
    // Continues from the current counters, whereas the overload with four arguments resets them.
    void StartFade() { fading_ = true; }
    void Restart();
    void FadeOut();

  private:
    void SetAlpha(float a);
    bool fading_ = false;
};

}  // namespace zeph
