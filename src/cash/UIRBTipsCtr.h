#pragma once
// UIRBTipsCtr: the toast host of the cash layer and of server notices. Each ShowMsg makes its own toast
// from the template at once (no queue); the toasts destroy themselves. Without a host the text is logged
// and skipped.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace zeph {

class UIRBTipsCtr : public engine::ComponentT<UIRBTipsCtr> {
  public:
    // The host alive now, or null; a destroyed host forgets itself.
    [[nodiscard]] static UIRBTipsCtr* I();

    engine::Handle<engine::Transform> trsRoot;
    engine::Handle<engine::GameObject> goMsgTip;  // an inactive template with a UIRBMsgTip

    void Awake() override;
    void OnDestroy() override;

    static void ShowMsg(const std::string& text);
};

}  // namespace zeph
