#include "cash/CellReferralBar.h"

#include "QelUtils/QelEvents/GlobalEvent.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/widgets/Button.h"
#include "online/OSGameManager.h"

namespace zeph {

void CellReferralBar::Awake() {
    // A copy of the line template still names the template's parts: each line finds its own.
    if (engine::Button* button = gameObject()->GetComponent<engine::Button>()) {
        engine::Handle<CellReferralBar> self(this);
        button->onClick.AddListener([self] {
            if (CellReferralBar* bar = self.Get()) bar->OnButtonClick();
        });
    }
    for (engine::Text* text : gameObject()->GetComponentsInChildren<engine::Text>(true)) {
        if (text->gameObject()->Name() == "name") name = text;
        if (text->gameObject()->Name() == "description") description = text;
    }
    for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(true))
        if (image->gameObject()->Name() == "icon") icon = image;
    // An image without a sprite draws a plain white square: the icon's place stays empty until an icon
    // comes.
    if (engine::Image* image = icon.Get(); image && !image->sprite) image->SetEnabled(false);
}

void CellReferralBar::OnEnable() {
    GlobalEvent::AddListener("OnRefreshProductIcon", this, &CellReferralBar::RefreshIcon);
}

void CellReferralBar::OnDisable() {
    GlobalEvent::RemoveListener("OnRefreshProductIcon", this, &CellReferralBar::RefreshIcon);
}

void CellReferralBar::Init(const ProductReferralData& product) {
    data = product;
    if (engine::Text* t = name.Get()) t->text = product.title.value_or("");
    if (engine::Text* t = description.Get()) t->text = product.desc.value_or("");
}

void CellReferralBar::RefreshIcon() {
    const OSGameManager* session = OSGameManager::I();
    if (!data || !session) return;
    const auto it = session->proList.find(data->title.value_or(""));
    if (it == session->proList.end()) return;
    if (engine::Image* image = icon.Get()) {
        image->sprite = it->second;
        image->SetEnabled(image->sprite != nullptr);
    }
}

void CellReferralBar::OnButtonClick() {
    // The opener refuses file:, javascript:, data: and addresses with spaces or control characters, with
    // one log line; web and store addresses open.
    if (data) engine::Platform::OpenURL(data->downloadUrl.value_or(""));
}

}  // namespace zeph
