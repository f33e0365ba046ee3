#pragma once
// AdOverlay: the placeholder a simulated network puts on screen while an ad shows, on a canvas of its own
// above every window (sorting order kSortingOrder, kept across scene loads). It shows the network, the
// format, the unit, the filling network, the revenue and the countdown; a tap on it is the ad's click,
// and once the countdown has ended a close button closes it. It follows AdDisplay: built on the first
// ad, shown while one is on screen, hidden otherwise. It does not pause the app.

#include <string>

namespace zeph::engine {
class GameObject;
}

namespace zeph::platform::ads {

class AdOverlay {
  public:
    static constexpr int kSortingOrder = 32000;
    // Object names of the parts a script or a test presses.
    static constexpr const char* kRootName = "[AdOverlay]";
    static constexpr const char* kCloseName = "AdClose";

    // Brings the overlay in line with AdDisplay (the display calls it on each change and each frame).
    static void Sync();
    // The overlay's root while it exists (hidden when no ad shows); null before the first ad.
    [[nodiscard]] static engine::GameObject* Root();
    // The countdown line as shown, for tests.
    [[nodiscard]] static std::string CountdownText();
};

}  // namespace zeph::platform::ads
