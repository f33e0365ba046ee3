/*
 * Fills the popup with a featured product and a column of lines for the rest. Init takes the list
 * from the session or, when that has none, awaits GetProductReferral; both paths give the first
 * product to bigBar and leave the remainder in products, which BuildLines then turns into objects.
 * Icons load separately and are announced through the global event OnRefreshProductIcon, so lines
 * can be built before their icons exist.
 */
#include "cash/UIPopProductReferral.h"

#include "QelUtils/QelEvents/GlobalEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "online/OSGameManager.h"
#include "online/ServerApiLocator.h"

namespace zeph {

namespace log = engine::log;

engine::Task<> UIPopProductReferral::Init() {
    ++opened;
    transform()->SetAsLastSibling();
    if (UIPopAnimate* p = pop.Get()) p->PopStart();
    OSGameManager* session = OSGameManager::I();
    if (session && session->productDataList) {
        products.clear();
        if (!listData) listData = session->productDataList;  // the first list stays
        // Copied afresh at each opening, because the featured product is erased from the copy: A,
        // B, C gives A to the big bar and leaves B and C as two lines, while listData keeps all
        // three.
        products = listData->products;
        log::Info("ProductReferral {}", products.size());
        if (!products.empty()) {
            if (CellReferralBar* big = bigBar.Get()) big->Init(products.front());
            products.erase(products.begin());
        }
        log::Info("products {} listed {} icons {}", products.size(), listData->products.size(),
                  session->proList.size());
        // With fewer icon entries than products, loading is requested for the whole list, the
        // featured product included.
        if (session->proList.size() < listData->products.size()) {
            for (const ProductReferralData& p : listData->products)
                StartLoadProductIcon(p.iconUrl.value_or(""), p.title.value_or(""));
        }
    } else {
        co_await GetProductReferral();
    }
    BuildLines();
    GlobalEvent::Dispatcher("OnRefreshProductIcon");
}

engine::Task<> UIPopProductReferral::GetProductReferral() {
    const Reply<ProductReferralResponseData> reply = co_await ServerApiLocator::Instance().ProductReferral();
    OSGameManager* session = OSGameManager::I();
    // The early returns leave products as the previous opening filled it, and Init still goes on
    // to BuildLines with that.
    if (!reply || !session || !session->HandlePublicResponse(reply, true)) co_return;
    listData = reply->data;
    if (!listData || listData->products.empty()) co_return;
    products.clear();
    for (const ProductReferralData& p : listData->products) {
        products.push_back(p);
        StartLoadProductIcon(p.iconUrl.value_or(""), p.title.value_or(""));
    }
    if (CellReferralBar* big = bigBar.Get()) big->Init(products.front());
    products.erase(products.begin());
    log::Info("ProductReferral {}", listData->products.size());
}

void UIPopProductReferral::StartLoadProductIcon(const std::string& iconUrl, const std::string& title) {
    OSGameManager* session = OSGameManager::I();
    if (!session) return;
    session
        ->StartLoadProductIcon(iconUrl, title,
                               [](bool, std::shared_ptr<const engine::Sprite>) {
                                   // Sent after a failed load as well as a good one; the callback
                                   // captures nothing of the popup, which may be closed by then.
                                   GlobalEvent::Dispatcher("OnRefreshProductIcon");
                               })
        .Forget(session->Watch());
}

void UIPopProductReferral::BuildLines() {
    engine::Transform* parent = content.Get();
    engine::GameObject* line = preGo.Get();
    if (!parent || !line) return;
    // Walks from the last child down, since each immediate destroy shortens the list. It clears
    // everything under content, so the template preGo has to live elsewhere.
    for (int i = parent->ChildCount() - 1; i >= 0; --i)
        engine::DestroyImmediate(parent->GetChild(i)->gameObject());
    for (const ProductReferralData& product : products) {
        engine::GameObject* copy = engine::Instantiate(line, parent);
        copy->SetActive(true);
        if (auto* bar = copy->GetComponent<CellReferralBar>()) bar->Init(product);
    }
}

void UIPopProductReferral::Close() {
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
