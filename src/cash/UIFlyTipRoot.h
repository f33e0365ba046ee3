#pragma once
// UIFlyTipRoot: the "+N" number that rises over a balance when it grows: shown at its starting place, it
// rises 40 units after 0.15 s over 0.7 s, then hides 0.2 s later.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/graphics/Text.h"

namespace zeph {

class UIFlyTipRoot : public engine::ComponentT<UIFlyTipRoot> {
  public:
    engine::Handle<engine::Text> txtInfo;
    bool isLocalMove = true;
    float rise = 40;

    void Awake() override;
    void Fly(int n);

  private:
    engine::Vec3 origin_{};
};

}  // namespace zeph
