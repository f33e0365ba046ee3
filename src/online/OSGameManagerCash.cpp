// OSGameManager's part for the cash screens: the withdrawal information prefetch, the referral list, and
// the three image loaders with their caches (flags and provider logos by country, icons by product).

#include "QelUtils/QelEvents/GlobalEvent.h"
#include "device_analytics/WireJson.h"
#include "engine/core/Log.h"
#include "online/DownloadManager.h"
#include "online/OSGameManager.h"
#include "online/ServerApiLocator.h"

#include <algorithm>

namespace zeph {

namespace log = engine::log;
using engine::Task;

// The counter is raised before it is returned, so the first request gets 1, and taking a number
// makes every earlier one stale, whoever took it.
int OSGameManager::BeginWithdrawInfoRequest() {
    return ++withdrawInfoRequest_;
}

bool OSGameManager::IsLatestWithdrawInfoRequest(int request) const {
    return request == withdrawInfoRequest_;
}

// The number is taken before the await so that a request begun meanwhile can be noticed. If this
// call holds 1 and another caller takes 2, the reply to 1 is dropped before HandlePublicResponse,
// so neither its code nor its data has any effect.
Task<> OSGameManager::PrefetchWithdrawInfo() {
    const int request = BeginWithdrawInfoRequest();
    // Inside the class the member WithdrawalInfoResponseData hides the type of that name, hence
    // the zeph:: prefix.
    const Reply<zeph::WithdrawalInfoResponseData> reply =
        co_await ServerApiLocator::Instance().WithdrawalInfo();
    if (!IsLatestWithdrawInfoRequest(request)) {
        // A later request (a country change) was sent meanwhile: its answer is the one that counts.
        log::Info("提前获取提现页信息: an older reply is dropped; a later request was sent");
        co_return;
    }
    // A refused reply leaves the stored information as it was and raises no event.
    if (!HandlePublicResponse(reply, false)) co_return;
    WithdrawalInfoResponseData = reply;
    if (const auto& data = reply->data) {
        if (!data->paymentProviders.empty()) {
            // Only the first provider's logo is fetched ahead. The task is not awaited, so the
            // event below can arrive while CachedLogo still answers null.
            StartLoadCountryIconPay(data->paymentProviders.front().logoUrl.value_or(""),
                                    data->countryCode.value_or(""), nullptr)
                .Forget(Watch());
        }
        log::Info("提前获取提现页信息{}", wire::ToJson(*data));
    }
    GlobalEvent::Dispatcher("RequestWithDrawState");
}

Task<> OSGameManager::GetProductReferral() {
    const Reply<ProductReferralResponseData> reply = co_await ServerApiLocator::Instance().ProductReferral();
    if (!HandlePublicResponse(reply, true)) {
        productDataList.reset();
        co_return;
    }
    std::size_t count = 0;
    // A refused reply clears the list, but an accepted one without products keeps the earlier list
    // and logs 0.
    if (reply->data && !reply->data->products.empty()) {
        productDataList = *reply->data;
        count = reply->data->products.size();
        // The title serves as the key in proList, so products with equal titles share one entry.
        // The icons load side by side and nothing here waits for them.
        for (const ProductReferralData& product : reply->data->products)
            StartLoadProductIcon(product.iconUrl.value_or(""), product.title.value_or(""), nullptr)
                .Forget(Watch());
    }
    log::Info("ProductReferral  {}", count);
}

// The strings are taken by value because the coroutine still needs them after the await, when a
// caller's temporaries would be gone.
Task<> OSGameManager::StartLoadCountryIcon(std::string iconURL, std::string countryCode,
                                           SpriteCallback action) {
    log::Info("Switchicon url  {}", iconURL);
    auto texture = co_await DownloadManager::DownloadImage(iconURL);
    if (!texture) {
        if (action) action(false, nullptr);
        co_return;
    }
    auto sprite = DownloadManager::WholeSprite(std::move(texture), iconURL);
    // The callback runs before the cache is written, so code in it must use the sprite it is
    // handed rather than look in spList.
    if (action) action(true, sprite);
    // Only the flag is replaced; provider logos already gathered in spritePay for this country
    // stay.
    SpriteData& entry = spList[countryCode];  // a new record when the code has none
    entry.sprite = std::move(sprite);
}

Task<> OSGameManager::StartLoadCountryIconPay(std::string iconURL, std::string countryCode,
                                              SpriteCallback action) {
    log::Info("wechat url  {}", iconURL);
    auto texture = co_await DownloadManager::DownloadImage(iconURL);
    if (!texture) {
        if (action) action(false, nullptr);
        co_return;
    }
    auto sprite = DownloadManager::WholeSprite(std::move(texture), iconURL);
    if (action) action(true, sprite);
    // The lookup comes after the await because other loads may have changed spList during the
    // download.
    const auto it = spList.find(countryCode);
    if (it == spList.end()) {
        SpriteData entry;
        entry.spritePay.push_back(std::move(sprite));
        spList.emplace(countryCode, std::move(entry));
        co_return;
    }
    auto& logos = it->second.spritePay;
    // Two overlapping downloads of one address both reach this point; the second finds the name
    // listed and its sprite goes only to its callback.
    const bool listed = std::any_of(logos.begin(), logos.end(),
                                    [&](const auto& logo) { return logo && logo->name == iconURL; });
    if (!listed) logos.push_back(std::move(sprite));
}

// The address is compared with the sprite's name, which the loader set from iconURL. An empty
// address, as the prefetch passes for a missing logo, never matches.
std::shared_ptr<const engine::Sprite> OSGameManager::CachedLogo(const std::string& countryCode,
                                                                const std::string& logoUrl) const {
    const auto it = spList.find(countryCode);
    if (it == spList.end() || logoUrl.empty()) return nullptr;
    for (const auto& logo : it->second.spritePay)
        if (logo && logo->name == logoUrl) return logo;
    return nullptr;
}

Task<> OSGameManager::StartLoadProductIcon(std::string iconURL, std::string productCode,
                                           SpriteCallback action) {
    log::Info("product url  {}", iconURL);
    auto texture = co_await DownloadManager::DownloadImage(iconURL);
    if (!texture) {
        if (action) action(false, nullptr);
        co_return;
    }
    auto sprite = DownloadManager::WholeSprite(std::move(texture), iconURL);
    // Unlike the country loaders, this one stores first, so the callback already finds the icon in
    // proList.
    proList[productCode] = sprite;
    if (action) action(true, std::move(sprite));
}

}  // namespace zeph
