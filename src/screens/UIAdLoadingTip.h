#pragma once
// UIAdLoadingTip: the waiting overlay of server requests and ad loads. It shows and hides its object
// directly (no pop animation) and gives up by itself 30 s after the last Open: it closes and the cash
// layer's toast says "adErr". The caller still waiting is not told; closing a hidden overlay is harmless.

#include "engine/core/Component.h"

namespace zeph {

class UIAdLoadingTip : public engine::ComponentT<UIAdLoadingTip> {
  public:
    static constexpr float kLimitSeconds = 30.0f;

    float timer = 0.0f;

    void Update() override;
    // Shows the overlay over its siblings and counts 30 s afresh.
    void Open();
    void Close();
};

}  // namespace zeph
