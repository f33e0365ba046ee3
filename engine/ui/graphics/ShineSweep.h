#pragma once
// A shine that sweeps once across an image: a light, slanted-looking band of `bandColor` crosses the
// image's rect from left to right in `duration` seconds, clipped to the rect. Put it on the image's object;
// Play starts a sweep (a sweep under way starts over). The band is a child "Shine" made on first play.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiColor.h"

namespace zeph::engine {

class Image;

class ShineSweep : public ComponentT<ShineSweep> {
  public:
    float duration = 0.6f;
    float bandWidth = 0.25f;  // of the image's width
    UiColor bandColor{1, 1, 1, 0.55f};

    void Play();
    [[nodiscard]] bool IsPlaying() const { return sweep_.IsActive(); }
    // The band's left edge from the rect's left edge, in units of the rect's width (-bandWidth … 1).
    [[nodiscard]] float Progress() const { return progress_; }

    void OnDisable() override;

  private:
    void Place(float at);

    Handle<GameObject> band_;
    Tween sweep_;
    float progress_ = 0;
};

}  // namespace zeph::engine
