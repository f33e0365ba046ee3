#include "cash/CountryCode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/widgets/Button.h"
#include "online/OSGameManager.h"

namespace zeph {

using engine::Handle;

void CountryCode::Awake() {
    FindParts();
    // Wired per copy: a copied tab keeps only the listeners of its template, which point at the template.
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        Handle<CountryCode> self(this);
        button->onClick.AddListener([self] {
            if (CountryCode* tab = self.Get()) tab->OnButtonClick();
        });
    }
}

void CountryCode::FindParts() {
    // A copied tab finds its own parts: the copy's handles would still point at the template's.
    engine::Transform* found = transform()->Find("icon");
    icon = found ? found->gameObject()->GetComponent<engine::Image>() : nullptr;
    found = transform()->Find("countryTxt");
    countryTxt = found ? found->gameObject()->GetComponent<engine::Text>() : nullptr;
    // Provider names come from the server: shown as written, never as markup.
    if (engine::Text* text = countryTxt.Get()) text->supportRichText = false;
}

void CountryCode::Init(const std::string& countryCode, const std::string& providerName,
                       const std::string& logoUrl, int providerIndex) {
    // A copy can be filled before it ever woke (under a hidden window).
    if (!countryTxt || !countryTxt->transform()->IsChildOf(transform())) FindParts();
    const int fill = ++fill_;
    Handle<CountryCode> self(this);
    auto setLogo = [self, fill](bool ok, std::shared_ptr<const engine::Sprite> sprite) {
        CountryCode* tab = self.Get();
        if (!tab || tab->fill_ != fill) return;
        if (engine::Image* image = tab->icon.Get()) {
            image->sprite = ok ? std::move(sprite) : nullptr;
            image->SetNativeSize();
        }
    };
    if (OSGameManager* session = OSGameManager::I()) {
        // Each tab shows its own provider's logo, never another one the country has cached.
        if (auto logo = session->CachedLogo(countryCode, logoUrl)) {
            if (engine::Image* image = icon.Get()) {
                image->sprite = std::move(logo);
                image->SetNativeSize();
            }
        } else {
            session->StartLoadCountryIconPay(logoUrl, countryCode, setLogo).Forget(session->Watch());
        }
    }
    if (engine::Text* text = countryTxt.Get()) text->text = providerName;
    index = providerIndex;
}

void CountryCode::OnButtonClick() {
    gameObject()->SendMessageUpwards("ReceiveMessageRefreshList", index);
}

}  // namespace zeph
