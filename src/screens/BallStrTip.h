#pragma once
// BallStrTip: a short text over a ball that rises and fades, then returns to its pool ("UIBallStrTip").
// It stops its last tweens before showing a new text; a pooled copy writes into its own label.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiColor.h"
#include "engine/ui/graphics/Text.h"

#include <string>

namespace zeph {

class BallStrTip : public engine::ComponentT<BallStrTip> {
  public:
    static constexpr engine::UiColor kOutline{0.8901961f, 0.38039216f, 0.29411766f, 1.0f};
    engine::Handle<engine::Text> txtInfo;

    void Awake() override;
    void Msg(const std::string& text);
};

}  // namespace zeph
