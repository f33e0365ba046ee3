/*
 * Fills a reusable list of country rows and sends the chosen code to the server. Init resets the
 * choice and FillRows builds, shows and preselects the rows; a tap then overwrites
 * curToChangeCountryCode through ReceiveMessage, and confirming sends whatever code is there. The
 * refresh event and the close follow only an accepted change.
 */
#include "cash/UISwitchRegin.h"

#include "QelUtils/QelEvents/GlobalEvent.h"
#include "cash/SwitchItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "online/OSGameManager.h"
#include "online/ServerApiLocator.h"

namespace zeph {

namespace log = engine::log;

void UISwitchRegin::Init(const ChangeCountryListData& list, const std::string& countryCode) {
    transform()->SetAsLastSibling();
    listData = list;
    currentCountryCode = countryCode;
    infoList.clear();
    hasSelection = false;
    // A choice of an earlier opening is not this one's: confirm waits for a row to be chosen.
    curToChangeCountryCode.clear();
    FillRows();
}

void UISwitchRegin::FillRows() {
    engine::Transform* parent = content.Get();
    engine::GameObject* row = itemPre.Get();
    const auto& countries = listData.detail;
    if (parent && row) {
        // Only the shortfall is copied: with 3 rows and 5 countries, i runs over 3 and 4; with 8
        // rows nothing is copied and the loop below hides the last three.
        for (int i = parent->ChildCount(); i < static_cast<int>(countries.size()); ++i) {
            engine::GameObject* copy = engine::Instantiate(row, parent);
            copy->transform()->SetLocalScale({1, 1, 1});
        }
        // Copies of the inactive template start inactive, and reused rows may have been hidden by
        // a shorter list.
        for (int i = 0; i < static_cast<int>(countries.size()); ++i)
            parent->GetChild(i)->gameObject()->SetActive(true);
    }
    gameObject()->SetActive(true);
    if (UIPopAnimate* p = pop.Get()) p->PopStart();
    if (!parent) return;
    for (int j = 0; j < parent->ChildCount(); ++j) {
        engine::GameObject* child = parent->GetChild(j)->gameObject();
        if (j >= static_cast<int>(countries.size())) {
            child->SetActive(false);
            continue;
        }
        auto* item = child->GetComponent<SwitchItem>();
        if (!item) continue;
        item->Init(countries[j]);
        // A reused row starts unselected; the player's country is selected below.
        if (engine::Toggle* t = item->toggle.Get()) t->SetIsOnWithoutNotify(false);
        if (engine::GameObject* marker = item->select.Get()) marker->SetActive(false);
        // The first match wins, so a repeated code cannot select two rows. A missing code counts
        // as empty; if the current code is empty too, that row is marked but confirming still
        // sends nothing.
        if (!hasSelection && countries[j].countryCode.value_or("") == currentCountryCode) {
            curToChangeCountryCode = currentCountryCode;
            hasSelection = true;
            if (engine::Toggle* t = item->toggle.Get()) t->SetIsOnWithoutNotify(true);
            if (engine::GameObject* marker = item->select.Get()) marker->SetActive(true);
        }
    }
}

void UISwitchRegin::ReceiveMessage(const engine::MessageArg& arg) {
    // A message that carries no string leaves the choice as it was.
    if (const std::string* code = arg.Get<std::string>()) ReceiveMessage(*code);
}

void UISwitchRegin::OnButtonClickConfirm() {
    if (busy_) return;
    if (curToChangeCountryCode.empty()) {
        log::Info("UISwitchRegin: no country chosen; nothing sent");
        return;
    }
    HttpChangeCountry(true).Forget(Watch());
}

engine::Task<> UISwitchRegin::HttpChangeCountry(bool close) {
    busy_ = true;
    if (OSGameManager* session = OSGameManager::I()) session->OpenLoading();
    ChangeCountryRequestData request;
    request.countryCode = curToChangeCountryCode;
    const Reply<ChangeCountryResponseData> reply =
        co_await ServerApiLocator::Instance().ChangeCountry(request);
    // Lowered before the early exits, so that after a refusal the player can confirm again.
    busy_ = false;
    OSGameManager* session = OSGameManager::I();
    if (!session || !session->HandlePublicResponse(reply, true)) {
        log::Info("取消");
        co_return;  // the window stays open with the notice
    }
    // With close false, an accepted change neither raises the event nor closes the window.
    if (!close) co_return;
    GlobalEvent::Dispatcher("ChangeCountryRefresh");
    Close();
}

void UISwitchRegin::Close() {
    // The callback holds a handle instead of this, because the window may be destroyed before its
    // pop-out ends.
    engine::Handle<engine::GameObject> self(gameObject());
    if (UIPopAnimate* p = pop.Get()) {
        p->PopEnd([self] {
            if (engine::GameObject* go = self.Get()) go->SetActive(false);
        });
    } else {
        gameObject()->SetActive(false);
    }
}

}  // namespace zeph
