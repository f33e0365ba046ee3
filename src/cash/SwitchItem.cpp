/*
 * Fills one country row from a country record and reports a tap on it upwards. Init sets the code
 * first, since the flag and logo steps look up the session's picture cache by it and download
 * replies are compared with it. Pictures come from the cache where it has them and otherwise from
 * downloads, whose replies may arrive after the row is refilled or destroyed; so the callbacks
 * hold handles and the code they were asked for, not bare pointers.
 */
#include "cash/SwitchItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "online/OSGameManager.h"

namespace zeph {

namespace log = engine::log;

void SwitchItem::Awake() {
    // A copied row still points at the parts of the row it was copied from: look its own up.
    engine::Transform* self = transform();
    // A missing part yields null, and the lookups below then leave that handle as it was.
    const auto part = [self](std::string_view path) -> engine::GameObject* {
        engine::Transform* t = self->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    if (engine::GameObject* go = part("countryTxt"))
        countryTxt = go->GetComponentInChildren<engine::Text>(true);
    if (engine::GameObject* go = part("goCountryItem")) goCountryItem = go;
    if (engine::GameObject* go = part("select")) select = go;
    if (engine::GameObject* go = part("iconCountry")) iconCountry = go->GetComponent<engine::Image>();
    if (engine::GameObject* go = part("goCountryItem/icon_Pay")) icon_Pay = go->GetComponent<engine::Image>();
    toggle = gameObject()->GetComponent<engine::Toggle>();
}

void SwitchItem::Init(const ChangeCountryData& country) {
    countryCode = country.countryCode.value_or("");
    if (engine::Text* t = countryTxt.Get()) t->text = country.countryName.value_or("") + "/" + countryCode;
    SetFlagAndLogos(country);
    engine::Toggle* t = toggle.Get();
    if (!t) return;
    // Each fill replaces what the fill before added: the marker follows the toggle, and a tap that turns
    // the row on tells the window its country.
    t->onValueChanged.RemoveAllListeners();
    engine::Handle<SwitchItem> self(this);
    t->onValueChanged.AddListener([self](bool on) {
        SwitchItem* row = self.Get();
        if (!row) return;
        if (engine::GameObject* marker = row->select.Get()) marker->SetActive(on);
        if (on) row->SendMessageUpwards();
    });
}

void SwitchItem::SendMessageUpwards() {
    gameObject()->SendMessageUpwards("ReceiveMessage", countryCode,
                                     engine::SendMessageOptions::DontRequireReceiver);
}

// The sprite goes in before SetNativeSize, which takes the size from it. A null sprite, as after a
// failed download, clears the old picture.
void SwitchItem::SetPicture(engine::Image* image, std::shared_ptr<const engine::Sprite> sprite) {
    if (!image) return;
    image->sprite = std::move(sprite);
    image->SetNativeSize();
}

void SwitchItem::DownloadFlag(const ChangeCountryData& country) {
    OSGameManager* session = OSGameManager::I();
    if (!session) return;
    engine::Handle<SwitchItem> self(this);
    // Copied because countryCode changes on the next Init: a reply for "US" that finds the row now
    // at "BR" is dropped.
    const std::string code = countryCode;
    session
        ->StartLoadCountryIcon(country.nationalFlagUrl.value_or(""), code,
                               [self, code](bool ok, std::shared_ptr<const engine::Sprite> sprite) {
                                   SwitchItem* row = self.Get();
                                   // A row refilled for another country meanwhile keeps its new flag.
                                   if (!row || row->countryCode != code) return;
                                   SetPicture(row->iconCountry.Get(), ok ? std::move(sprite) : nullptr);
                               })
        .Forget(session->Watch());
}

void SwitchItem::SetFlagAndLogos(const ChangeCountryData& country) {
    OSGameManager* session = OSGameManager::I();
    const auto entry =
        session ? session->spList.find(countryCode) : std::map<std::string, SpriteData>::iterator();
    // The session test must come first: without a session, entry is a default iterator that must
    // not be compared.
    if (!session || entry == session->spList.end()) {
        DownloadFlag(country);
        FillLogoSlots(country, true);
        return;
    }
    // A cache entry may lack its flag and still hold logos, so the flag alone is downloaded here.
    if (entry->second.sprite) {
        if (engine::Image* flag = iconCountry.Get()) flag->sprite = entry->second.sprite;
    } else {
        DownloadFlag(country);
    }
    const auto& logos = entry->second.spritePay;
    // Makes and shows the slots without downloading, so the cached logos below have images to go
    // into. Surplus logos are ignored: with 5 cached and 3 addresses, slots 0 to 2 are filled.
    FillLogoSlots(country, false);
    log::Info("SwitchItem: {} cached logos for {}", logos.size(), countryCode);
    const int slots = static_cast<int>(country.paymentProvidersLogoUrl.size());
    for (int i = 0; i < static_cast<int>(logos.size()) && i < slots; ++i) SetPicture(Slot(i), logos[i]);
    if (logos.empty()) FillLogoSlots(country, true);
    if (engine::Image* flag = iconCountry.Get()) flag->SetNativeSize();
}

// Grows the holder until the index exists: with one child, Slot(2) makes two copies of icon_Pay
// and returns the third child. The result is null when the holder is gone, or the template when a
// copy is needed.
engine::Image* SwitchItem::Slot(int index) {
    engine::GameObject* holder = goCountryItem.Get();
    if (!holder) return nullptr;
    engine::Transform* parent = holder->transform();
    while (parent->ChildCount() <= index) {
        engine::Image* slot = icon_Pay.Get();
        if (!slot) return nullptr;
        engine::GameObject* copy = engine::Instantiate(slot->gameObject(), parent);
        copy->transform()->SetLocalScale({1, 1, 1});
    }
    return parent->GetChild(index)->gameObject()->GetComponent<engine::Image>();
}

void SwitchItem::FillLogoSlots(const ChangeCountryData& country, bool download) {
    engine::GameObject* holder = goCountryItem.Get();
    if (!holder) return;
    engine::Transform* parent = holder->transform();
    const auto& urls = country.paymentProvidersLogoUrl;
    OSGameManager* session = OSGameManager::I();
    for (int i = 0; i < static_cast<int>(urls.size()); ++i) {
        engine::Image* slot = Slot(i);
        if (!slot) break;
        slot->gameObject()->SetActive(true);
        if (!download || !session) continue;
        engine::Handle<engine::Image> target(slot);
        // Both handles are needed: target says which slot to fill, self and code whether the row
        // still shows that country, since slots are reused between fills.
        engine::Handle<SwitchItem> self(this);
        const std::string code = countryCode;
        session
            ->StartLoadCountryIconPay(
                urls[i], code,
                [self, target, code](bool ok, std::shared_ptr<const engine::Sprite> sprite) {
                    SwitchItem* row = self.Get();
                    if (!row || row->countryCode != code) return;
                    SetPicture(target.Get(), ok ? std::move(sprite) : nullptr);
                })
            .Forget(session->Watch());
    }
    // Slots left from a longer list are hidden, not destroyed: 4 slots and 2 addresses hide slots
    // 2 and 3, and a later fill can show them again.
    for (int i = static_cast<int>(urls.size()); i < parent->ChildCount(); ++i)
        parent->GetChild(i)->gameObject()->SetActive(false);
}

}  // namespace zeph
