#pragma once
// BallTip: a score over a ball that rises and fades, then returns to its pool ("UIBallTip"). It stops
// its last tweens before showing a new text.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiColor.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/Text.h"

#include <string>

namespace zeph {

class BallTip : public engine::ComponentT<BallTip> {
  public:
    engine::Handle<engine::Text> txtInfo;

    void Awake() override;
    void Msg(const std::string& text);

  private:
    engine::UiColor outlineColor_{};  // as found when the object was made
};

}  // namespace zeph
