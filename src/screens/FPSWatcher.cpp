/*
 * Counts frames in Update and turns them into a rate once per window of real time, then writes the
 * latest rate to the label.
 */
#include "screens/FPSWatcher.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/graphics/Text.h"
#include "screens/UITestRoot.h"

#include <fmt/format.h>

namespace zeph {

float FPSWatcher::f_Fps = 0.0f;

void FPSWatcher::Awake() {
    if (SetTargetFrameRate) engine::Application::SetTargetFrameRate(targetFrameRate);
    windowStart_ = engine::Time::RealtimeSinceStartup();
    if (engine::Text* text = label.Get()) text->gameObject()->SetActive(showFPS);
}

void FPSWatcher::Update() {
    ++frames_;
    const double now = engine::Time::RealtimeSinceStartup();
    if (now > windowStart_ + f_UpdateInterval) {
        // Divides by the time that really passed, not by the interval: 31 frames in 0.52 seconds
        // give 59.6, where 0.5 would give 62.
        f_Fps = static_cast<float>(static_cast<double>(frames_) / (now - windowStart_));
        frames_ = 0;
        windowStart_ = now;
    }
    engine::Text* text = label.Get();
    // Comes after the measurement, so f_Fps stays current even with the label hidden or absent.
    if (!showFPS || !text) return;
    text->text = fmt::format("FPS:{:.2f}", f_Fps);
    text->color = UITestRoot::ReadoutColour(f_Fps);
}

}  // namespace zeph
