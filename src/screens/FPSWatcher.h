#pragma once
// FPSWatcher: a frame-rate counter in the top-left corner, measured over half-second windows of real
// time; it can also set the app's target frame rate when it is created.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>

namespace zeph::engine {
class Text;
}

namespace zeph {

class FPSWatcher : public engine::ComponentT<FPSWatcher> {
  public:
    // The last measured rate, for whoever wants to read it.
    static float f_Fps;

    float f_UpdateInterval = 0.5f;
    bool SetTargetFrameRate = false;
    int targetFrameRate = 60;
    bool showFPS = true;
    // The label the counter writes (10, 10 from the top left, 100 x 30, font size 40, no background).
    engine::Handle<engine::Text> label;

    void Awake() override;
    void Update() override;

  private:
    std::int64_t frames_ = 0;
    double windowStart_ = 0.0;
};

}  // namespace zeph
