/*
 * Fills the success window from the saved ad strategy and keeps the group link in link, which a
 * later tap checks and opens.
 */
#include "cash/UIWithdrawSuccess.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "online/DownloadManager.h"
#include "online/OSDataManager.h"

namespace zeph {

void UIWithdrawSuccess::Init() {
    transform()->SetAsLastSibling();
    if (UIPopAnimate* p = pop.Get()) p->PopStart();
    const auto strategy = OSDataManager::Instance().GetADStrategyResponseData();
    if (!strategy || !strategy->data) return;  // the label keeps what it showed
    // An absent link becomes an empty string, which also hides the label below, so a link from an
    // earlier opening does not linger.
    link = strategy->data->groupLink.value_or("");
    if (engine::Text* label = linkLabel.Get()) {
        label->text = link;
        label->gameObject()->SetActive(!link.empty());
    }
}

void UIWithdrawSuccess::OnButtonClick() {
    // The link is the server's: only a web address is handed to the system's opener.
    if (!DownloadManager::IsWebAddress(link)) {
        engine::log::Warn("UIWithdrawSuccess: the group link is not a web address; not opened");
        return;
    }
    engine::Platform::OpenURL(link);
}

void UIWithdrawSuccess::Close() {
    engine::Handle<engine::GameObject> self(gameObject());
    if (UIPopAnimate* p = pop.Get()) {
        // Hiding waits for the closing animation's callback, and the handle covers an object
        // destroyed in the meantime.
        p->PopEnd([self] {
            if (engine::GameObject* go = self.Get()) go->SetActive(false);
        });
    } else {
        gameObject()->SetActive(false);
    }
}

}  // namespace zeph
