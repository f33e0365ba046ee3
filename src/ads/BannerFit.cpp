/*
 * Turns the banner's height into a fraction of the screen and puts the content rectangle's bottom
 * anchor there.
 */
#include "ads/BannerFit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

namespace zeph {

float BannerFit::BottomAnchor(float dpi, int screenHeight) {
    // The negated comparison also catches a density that is not a number.
    if (screenHeight <= 0 || !(dpi > 0.0f)) return 0.0f;
    // At 420 dpi and 2400 pixels: 420 / 160 * 60 = 157.5 pixels, an anchor of about 0.066.
    return dpi / 160.0f * kBannerDp / static_cast<float>(screenHeight);
}

void BannerFit::Open() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) {
        engine::log::Warn("BannerFit on {} has no rect to fit", gameObject()->Name());
        return;
    }
    const float dpi = engine::Settings::GetFloat("deviceinfo.dpi", 420.0f);
    const float bottom = BottomAnchor(dpi, static_cast<int>(engine::UI::ScreenSize().y));
    rect->SetAnchorMin({rect->anchorMin().x, bottom});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->Apply();
}

}  // namespace zeph
