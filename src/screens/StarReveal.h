#pragma once
// StarReveal: the star routine of the win and fail windows: after 0.5 s, each earned star mark shows,
// plays its preset animation, and 0.1 s after it its particles and the clip "clearing_star_show" + index
// play. It runs on when the window closes early; a hidden window shows nothing of it.

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/task/Task.h"

namespace zeph {

engine::Task<> StarReveal(engine::Handle<engine::Transform> starRoot,
                          engine::Handle<engine::Transform> starpsRoot, int stars);
// Hides every star mark under `starRoot`.
void HideStars(engine::Transform* starRoot);

// Clears a window's in-flight flag when the video task ends, however it ends (answered, cancelled
// because the show was replaced, or dropped with its window).
template <class W>
class VideoInFlight {
  public:
    explicit VideoInFlight(W* window) : window_(window) { window->videoInFlight = true; }
    ~VideoInFlight() {
        if (W* w = window_.Get()) w->videoInFlight = false;
    }
    VideoInFlight(const VideoInFlight&) = delete;
    VideoInFlight& operator=(const VideoInFlight&) = delete;

  private:
    engine::Handle<W> window_;
};

}  // namespace zeph
