#include "screens/SessionPopupHost.h"

#include "cash/UIRBTipsCtr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "online/SessionWindows.h"
#include "screens/TipManager.h"
#include "screens/UIAdLoadingTip.h"
#include "screens/UIManager.h"
#include "screens/UIPopProhibit.h"
#include "screens/UIRestartAPP.h"

namespace zeph {

namespace {

// The scene's window host, or null with a line naming what had nowhere to open.
UIManager* Host(std::string_view what) {
    UIManager* host = UIManager::Instance();
    if (host == nullptr) engine::log::Info("SessionPopupHost: no window host for {}", what);
    return host;
}

}  // namespace

void SessionPopupHost::Awake() {
    if (engine::Transform* root = toastRoot.Get()) TipManager::Instance().SetRoots(root, root);
    SessionWindowOpeners openers;
    openers.openLoading = [] {
        if (UIManager* host = Host("the loading overlay"))
            if (auto* tip = host->OpenWindow<UIAdLoadingTip>(true)) tip->Open();
    };
    openers.closeLoading = [] {
        // Only an overlay that exists is closed: closing must not build one.
        if (UIManager* host = UIManager::Instance())
            if (auto* tip = host->gameObject()->GetComponentInChildren<UIAdLoadingTip>(true)) tip->Close();
    };
    openers.isLoadingOpen = [] {
        UIManager* host = UIManager::Instance();
        return host != nullptr && host->IsWindowOpen<UIAdLoadingTip>();
    };
    openers.openProhibit = [] {
        if (UIManager* host = Host("the prohibit window"))
            if (auto* window = host->OpenWindow<UIPopProhibit>(true)) window->Init();
    };
    openers.openRestart = [] {
        if (UIManager* host = Host("the restart prompt"))
            if (auto* window = host->OpenWindow<UIRestartAPP>(true)) window->Init();
    };
    // Notices are the red-bag toasts where the scene has their host (the loader, the game's cash layer);
    // elsewhere the tips' toast shows them.
    openers.showMessage = [](const std::string& text) {
        if (UIRBTipsCtr::I() != nullptr) {
            UIRBTipsCtr::ShowMsg(text);
        } else {
            TipManager::Instance().ShowMessage(text);
        }
    };
    SessionWindows::Install(std::move(openers));
}

void SessionPopupHost::OnDestroy() {
    SessionWindows::Clear();
}

}  // namespace zeph
