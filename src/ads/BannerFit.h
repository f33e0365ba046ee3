#pragma once
// BannerFit: sits on a screen's content rectangle and, when opened, lifts its bottom edge clear of the
// MAX banner at the bottom centre: 60 density-independent pixels of the screen's height. The top anchor
// stays, so the content spans from there up.

#include "engine/core/Component.h"

namespace zeph {

class BannerFit : public engine::ComponentT<BannerFit> {
  public:
    // The banner's height in density-independent pixels.
    static constexpr float kBannerDp = 60.0f;

    // The bottom anchor that leaves the banner's share of the screen free.
    [[nodiscard]] static float BottomAnchor(float dpi, int screenHeight);

    // Sets the bottom anchor for the screen in use (its density from the setting "deviceinfo.dpi"),
    // clears the size offset and anchored position, and lays the rectangle out at once.
    void Open();
};

}  // namespace zeph
