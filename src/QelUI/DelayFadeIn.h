#pragma once
// DelayFadeIn: shows an object after a delay with a short fade-in from transparent (a close row that
// must not be tapped at once). The object is hidden at the call and shown on a frame at or after the
// delay; the fade is tied to the object's life.

namespace zeph::engine {
class GameObject;
}

namespace zeph {

class DelayFadeIn {
  public:
    static constexpr float kFadeTime = 0.35f;

    static void Show(engine::GameObject* object, float delaySeconds);
};

}  // namespace zeph
