#pragma once
// UIRBGainRedBag: the red-bag gain popup. Until the cash layer fills it, it logs once and hides again.

#include "engine/core/Component.h"

namespace zeph {

class UIRBGainRedBag : public engine::ComponentT<UIRBGainRedBag> {
  public:
    void Open(int kind, int amount);
    int opened = 0;
};

}  // namespace zeph
