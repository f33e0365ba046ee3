#pragma once
// UIGameSignIn: the seven-day sign-in window. Its icon rule is shared with every screen that shows a
// reward item: the icon child of a prop kind. Until the sign-in screen is built, opening it logs once
// and closes it again.

#include "QelUtils/LogOnce.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace zeph {

class UIGameSignIn : public engine::ComponentT<UIGameSignIn> {
  public:
    // The icon index of a prop kind: the kind itself for 1, 2 and 3, else 0.
    static constexpr int GetSignInIconIndex(int type) { return type >= 1 && type <= 3 ? type : 0; }

    void Init() {
        LogOnce("UIGameSignIn.Init", "the sign-in window");
        gameObject()->SetActive(false);
    }
};

}  // namespace zeph
