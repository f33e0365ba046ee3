#pragma once
// UIAsyLoading: the loading screen between the game and the level editor. It loads the scene that the
// editor's LoadSceneName names (read when it starts) with activation held back, fills its bar a hundredth
// a frame behind the load's progress and then on to full, and only then lets the scene in.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <string>

namespace zeph::engine {
class Image;
}  // namespace zeph::engine

namespace zeph {

class UIAsyLoading : public engine::ComponentT<UIAsyLoading> {
  public:
    // The scene loaded instead when the named one cannot be.
    static constexpr const char* kFallbackScene = "Game";
    static constexpr float kStep = 0.01f;

    engine::Handle<engine::Image> uiBar;

    void Start() override;
    // The bar's value; a float, as the bar holds it.
    [[nodiscard]] float Shown() const { return shown_; }

  private:
    engine::Routine LoadTargetScene(std::string scene);
    void Show(float value);
    float shown_ = 0.0f;
};

}  // namespace zeph
