/*
 * Keeps a file-wide handle to the current toast host, so that callers can show a text through the
 * static ShowMsg without holding the host themselves.
 */
#include "cash/UIRBTipsCtr.h"

#include "cash/UIRBMsgTip.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace zeph {

namespace {
engine::Handle<UIRBTipsCtr> gHost;
}

UIRBTipsCtr* UIRBTipsCtr::I() {
    return gHost.Get();
}

void UIRBTipsCtr::Awake() {
    gHost = engine::Handle<UIRBTipsCtr>(this);
}

void UIRBTipsCtr::OnDestroy() {
    // Only the registered host clears the handle: when a new host has awoken before the old one is
    // destroyed, the new one stays.
    if (gHost.Get() == this) gHost = {};
}

void UIRBTipsCtr::ShowMsg(const std::string& text) {
    UIRBTipsCtr* host = I();
    engine::GameObject* tmpl = host ? host->goMsgTip.Get() : nullptr;
    engine::Transform* root = host ? host->trsRoot.Get() : nullptr;
    if (!tmpl || !root) {
        engine::log::Warn("UIRBTipsCtr: no toast host here; not shown: {}", text);
        return;
    }
    engine::GameObject* copy = engine::Instantiate(tmpl, root);
    if (auto* tip = copy ? copy->GetComponent<UIRBMsgTip>() : nullptr) tip->Msg(text);
}

}  // namespace zeph
