#include "tools/game_server/lib/GameBackend.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace zeph::gameserver {
namespace log = zeph::engine::log;

namespace {

// Withdrawal states as the record list asks for them: its first tab shows 2, its second 1; 3 is an order
// the payment service refused.
constexpr int kUnderReview = 2;
constexpr int kPaid = 1;
constexpr int kRefused = 3;

// ---- reading request records: a missing member keeps its default, a wrong type too (with a warning) ----

std::string Text(const nlohmann::json& record, const char* key) {
    if (!record.is_object()) return {};
    const auto it = record.find(key);
    if (it == record.end() || it->is_null()) return {};
    if (!it->is_string()) {
        log::Warn("game server: request member \"{}\" is not a text; read as empty", key);
        return {};
    }
    return it->get<std::string>();
}

std::int64_t Integer(const nlohmann::json& record, const char* key) {
    if (!record.is_object()) return 0;
    const auto it = record.find(key);
    if (it == record.end() || it->is_null()) return 0;
    if (!it->is_number_integer()) {
        log::Warn("game server: request member \"{}\" is not a whole number; read as 0", key);
        return 0;
    }
    return it->get<std::int64_t>();
}

// Balances are kept in 64 bits; the records' int members are 32-bit.
int ToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// RewardData carries its numbers as texts, in their shortest plain form.
std::string NumberText(double value) {
    return fmt::format("{}", value);
}

std::int64_t NowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string NowText() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &utc);
    return text;
}

std::string NewToken() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
    std::string token;
    for (unsigned char b : bytes) token += fmt::format("{:02x}", b);
    return token;
}

std::string OptionKey(const Country& country, const PaymentProvider& provider, const PaymentOption& option) {
    return fmt::format("{}/{}/{}", country.code, provider.id, option.id);
}

// What a withdrawal of `coin` through the option costs, commission included.
std::int64_t Cost(const PaymentOption& option, std::int64_t coin) {
    return coin + (option.commissionSwitch == 1 ? option.commissionCoin : 0);
}

Json InputParams(const PaymentProvider& provider) {
    Json accountNo;
    accountNo["inputType"] = provider.accountInputType;
    accountNo["displayText"] = provider.accountLabel;
    Json fullName;
    fullName["require"] = provider.needsFullName ? "t" : "f";
    fullName["displayText"] = "Full name";
    Json documentTypes = Json::array();
    for (const auto& [requestValue, showName] : provider.documentTypes) {
        Json type;
        type["showName"] = showName;
        type["requestValue"] = requestValue;
        documentTypes.push_back(std::move(type));
    }
    Json documentId;
    documentId["inputType"] = "NUMBER";
    documentId["displayText"] = "Document number";
    Json document;
    document["require"] = provider.documentTypes.empty() ? "f" : "t";
    document["documentType"] = std::move(documentTypes);
    document["documentId"] = std::move(documentId);
    Json params;
    params["accountNo"] = std::move(accountNo);
    params["fullName"] = std::move(fullName);
    params["document"] = std::move(document);
    return params;
}

}  // namespace

GameBackend::GameBackend(std::chrono::milliseconds tokenLifetime) : tokenLifetime_(tokenLifetime) {}

const std::vector<GameBackend::Route>& GameBackend::Routes() {
    static const std::vector<Route> routes = {
        {"/user/login", true},
        {"/user/info", false},
        {"/user/changeCountryList", false},
        {"/user/changeCountry", true},
        {"/reward/imp", true},
        {"/withdrawal/info", false},
        {"/withdrawal/obtain", true},
        {"/withdrawal/order/query", true},
        {"/withdrawal/record", true},
        {"/st", true},
        {"/common/productReferral/get", false},
    };
    return routes;
}

Json GameBackend::Envelope(std::string_view code, std::string_view msg, std::string_view noticeType) {
    Json notice;
    notice["msg"] = msg;
    notice["type"] = noticeType;
    Json reply;
    reply["code"] = code;
    reply["msg"] = code == codes::kSuccess ? std::string_view("success") : msg;
    reply["uid"] = "";
    reply["st"] = NowMilliseconds();
    reply["notice"] = std::move(notice);
    return reply;
}

void GameBackend::ExpireTokens() {
    std::lock_guard lock(mutex_);
    const auto past = std::chrono::steady_clock::now() - std::chrono::milliseconds(1);
    for (auto& [token, entry] : tokens_) entry.expiresAt = past;
}

Json GameBackend::Handle(const BackendRequest& request) {
    std::lock_guard lock(mutex_);
    if (request.path == "/user/login") return Login(request);

    Player* player = FindPlayer(request.token);
    if (player == nullptr)
        return Envelope(codes::kTokenInvalid, "Your session has expired. Please log in again.");

    const std::string& path = request.path;
    if (path == "/user/info") return UserInfo(*player);
    if (path == "/user/changeCountryList") return CountryList();
    if (path == "/user/changeCountry") return ChangeCountry(*player, request.body);
    if (path == "/reward/imp") return Reward(*player, request.body);
    if (path == "/withdrawal/info") return WithdrawalInfo(*player);
    if (path == "/withdrawal/obtain") return Withdrawal(*player, request.body);
    if (path == "/withdrawal/record") return WithdrawalRecord(*player, request.body);
    if (path == "/withdrawal/order/query") return OrderQuery(*player, request.body);
    if (path == "/st") return Reply(player, AdStrategyData());
    if (path == "/common/productReferral/get") return Reply(player, ProductReferralData(imageBase_));
    return Envelope(codes::kBadRequest, "Unknown request.");
}

GameBackend::Player* GameBackend::FindPlayer(std::string_view token) {
    if (token.empty()) return nullptr;
    const auto it = tokens_.find(std::string(token));
    if (it == tokens_.end()) return nullptr;
    if (std::chrono::steady_clock::now() >= it->second.expiresAt) return nullptr;
    const auto player = players_.find(it->second.deviceKey);
    return player != players_.end() ? &player->second : nullptr;
}

Json GameBackend::Reply(const Player* player, Json data) const {
    Json reply = Envelope(codes::kSuccess, "");
    if (player != nullptr) reply["uid"] = player->userNo;
    reply["data"] = std::move(data);
    return reply;
}

double GameBackend::Amount(std::int64_t coin, const Country& country) {
    // Money is shown to the cent; rounding here keeps sums such as 0.1 + 0.2 from printing long tails.
    return std::round(static_cast<double>(coin) / country.coinsPerUnit * 100.0) / 100.0;
}

Json GameBackend::Login(const BackendRequest& request) {
    // A request without a device record logs in the one player of unknown devices.
    const std::string deviceKey = Text(request.device, "androidId");
    auto [it, added] = players_.try_emplace(deviceKey);
    Player& player = it->second;
    if (added) {
        player.userNo = std::to_string(nextUserNo_++);
        player.countryCode = CountryForLocale(Text(request.device, "locale")).code;
    }
    const std::string token = NewToken();
    if (token.empty()) return Envelope("5000", "The server could not start a session. Try again later.");
    tokens_[token] = Token{deviceKey, std::chrono::steady_clock::now() + tokenLifetime_};

    const Country& country = *FindCountry(player.countryCode);
    Json data;
    data["accessToken"] = token;
    data["udCoin"] = ToInt(player.coin);
    data["udAmount"] = Amount(player.coin, country);
    data["countryCode"] = country.code;
    data["userNo"] = player.userNo;
    data["currencyCode"] = country.currency;
    return Reply(&player, std::move(data));
}

Json GameBackend::UserInfo(const Player& player) const {
    const Country& country = *FindCountry(player.countryCode);
    Json data;
    data["udCoin"] = ToInt(player.coin);
    data["udAmount"] = Amount(player.coin, country);
    data["countryCode"] = country.code;
    data["userNo"] = player.userNo;
    data["currencyCode"] = country.currency;
    return Reply(&player, std::move(data));
}

Json GameBackend::CountryList() const {
    Json detail = Json::array();
    for (const Country& country : Countries()) {
        Json entry;
        Json logos = Json::array();
        if (!imageBase_.empty()) {
            for (const PaymentProvider& provider : country.providers)
                logos.push_back(Image("logo_" + std::to_string(provider.id)));
        }
        entry["paymentProvidersLogoUrl"] = std::move(logos);
        entry["countryCode"] = country.code;
        entry["countryName"] = country.name;
        entry["nationalFlagUrl"] = Image("flag_" + country.code);
        detail.push_back(std::move(entry));
    }
    Json data;
    data["detail"] = std::move(detail);
    return Reply(nullptr, std::move(data));
}

Json GameBackend::ChangeCountry(Player& player, const nlohmann::json& body) {
    const Country* country = FindCountry(Text(body, "countryCode"));
    if (country == nullptr) return Envelope(codes::kBadRequest, "This country is not available.");
    player.countryCode = country->code;
    Json reply = Envelope(codes::kSuccess, "");
    reply["uid"] = player.userNo;
    return reply;
}

Json GameBackend::Reward(Player& player, const nlohmann::json& body) {
    const std::string atid = Text(body, "atid");
    // Without the show's id a retried report could not be told from a new one, so none is credited.
    if (atid.empty()) return Envelope(codes::kBadRequest, "The reward report has no ad id.");
    // The client retries a report whose answer came late; the first answer stands and nothing is
    // credited twice.
    if (const auto seen = player.rewards.find(atid); seen != player.rewards.end()) {
        log::Info("game server: a reward for an ad show already credited was reported again");
        return Reply(&player, seen->second);
    }
    const Country& country = *FindCountry(player.countryCode);
    player.coin += kRewardCoin;
    Json data;
    data["udAmount"] = NumberText(Amount(player.coin, country));
    data["rewardAmount"] = NumberText(Amount(kRewardCoin, country));
    data["udCoin"] = std::to_string(player.coin);
    data["rewardCoin"] = std::to_string(kRewardCoin);
    data["currencyCode"] = country.currency;
    data["doubleSwitch"] = Text(body, "scene") == "DOUBLE" ? "f" : "t";
    player.rewards[atid] = data;
    log::Info("game server: an ad reward credited: {} coins, the player has {}", kRewardCoin, player.coin);
    return Reply(&player, std::move(data));
}

Json GameBackend::WithdrawalInfo(const Player& player) const {
    const Country& country = *FindCountry(player.countryCode);
    std::int64_t pendingCoin = 0;
    for (const Order& order : player.orders) {
        if (order.status == kUnderReview && order.countryCode == country.code) pendingCoin += order.coin;
    }
    Json providers = Json::array();
    for (const PaymentProvider& provider : country.providers) {
        Json items = Json::array();
        for (const PaymentOption& option : provider.options) {
            const auto uses = player.optionUses.find(OptionKey(country, provider, option));
            Json item;
            item["id"] = option.id;
            item["amount"] = Amount(option.coin, country);
            item["coin"] = ToInt(option.coin);
            item["currencyCode"] = country.currency;
            item["remainTimes"] = option.allTimes - (uses != player.optionUses.end() ? uses->second : 0);
            item["allTimes"] = option.allTimes;
            item["commissionAmount"] = Amount(option.commissionCoin, country);
            item["commissionCoin"] = ToInt(option.commissionCoin);
            item["commissionSwitch"] = option.commissionSwitch;
            item["maxWithdrawalAmount"] = option.maxWithdrawalAmount;
            item["minWithdrawalAmount"] = option.minWithdrawalAmount;
            item["type"] = option.type;
            items.push_back(std::move(item));
        }
        Json entry;
        entry["id"] = provider.id;
        entry["name"] = provider.name;
        entry["logoUrl"] = Image("logo_" + std::to_string(provider.id));
        entry["accountNoType"] = provider.accountInputType;
        entry["inputParams"] = InputParams(provider);
        entry["items"] = std::move(items);
        providers.push_back(std::move(entry));
    }
    Json data;
    data["udAmount"] = Amount(player.coin, country);
    data["udAvailableAmount"] = Amount(player.coin, country);
    data["udPendingAmount"] = Amount(pendingCoin, country);
    data["udCoin"] = ToInt(player.coin);
    data["countryCode"] = country.code;
    data["currencyCode"] = country.currency;
    data["nationalFlagUrl"] = Image("flag_" + country.code);
    data["paymentProviders"] = std::move(providers);
    return Reply(&player, std::move(data));
}

Json GameBackend::Withdrawal(Player& player, const nlohmann::json& body) {
    const Country& country = *FindCountry(player.countryCode);
    const auto providerId = Integer(body, "paymentProviderId");
    const auto optionId = Integer(body, "paymentProviderItemId");
    const auto provider = std::find_if(country.providers.begin(), country.providers.end(),
                                       [&](const PaymentProvider& p) { return p.id == providerId; });
    if (provider == country.providers.end()) {
        return Envelope(codes::kBadRequest, "This payment provider is not available in your country.");
    }
    const auto option = std::find_if(provider->options.begin(), provider->options.end(),
                                     [&](const PaymentOption& o) { return o.id == optionId; });
    if (option == provider->options.end()) {
        return Envelope(codes::kBadRequest, "This withdrawal option is not available.");
    }
    if (Text(body, "accountNo").empty()) return Envelope(codes::kBadRequest, "Please enter your account.");
    if (provider->needsFullName && Text(body, "fullName").empty()) {
        return Envelope(codes::kBadRequest, "Please enter your full name.");
    }
    if (!provider->documentTypes.empty()) {
        const std::string type = Text(body, "documentType");
        const bool known = std::any_of(provider->documentTypes.begin(), provider->documentTypes.end(),
                                       [&](const auto& entry) { return entry.first == type; });
        if (!known || Text(body, "documentId").empty()) {
            return Envelope(codes::kBadRequest, "Please enter your document.");
        }
    }
    int& uses = player.optionUses[OptionKey(country, *provider, *option)];
    if (uses >= option->allTimes) {
        return Envelope(codes::kOptionExhausted, "You have used up this withdrawal option.");
    }
    // A typed amount is whole currency units within the option's limits; a fixed one is the option's.
    std::int64_t coin = option->coin;
    if (option->type == 2) {
        const std::int64_t typed = Integer(body, "customWithdrawalAmount");
        if (typed < option->minWithdrawalAmount || typed > option->maxWithdrawalAmount || typed <= 0) {
            return Envelope(codes::kAmountOutOfRange,
                            fmt::format("Enter an amount from {} to {} {}.", option->minWithdrawalAmount,
                                        option->maxWithdrawalAmount, country.currency));
        }
        coin = typed * static_cast<std::int64_t>(country.coinsPerUnit);
    }
    const std::int64_t cost = Cost(*option, coin);
    if (player.coin < cost) return Envelope(codes::kNotEnoughBalance, "Your balance is not enough.");

    player.coin -= cost;
    ++uses;
    Order order;
    order.orderId = nextOrderId_++;
    order.coin = cost;
    order.optionKey = OptionKey(country, *provider, *option);
    order.amount = Amount(coin, country);
    order.status = kUnderReview;
    order.createTime = NowText();
    order.currencyCode = country.currency;
    order.countryCode = country.code;
    order.commissionSwitch = option->commissionSwitch;
    order.commissionAmount = Amount(option->commissionCoin, country);
    order.commissionCoin = option->commissionSwitch == 1 ? option->commissionCoin : 0;
    player.orders.push_back(order);

    Json data;
    data["orderId"] = std::to_string(order.orderId);
    data["reduceCoin"] = ToInt(cost);
    // The record's amount members are whole numbers: the whole currency units of the amount.
    data["reduceAmount"] = ToInt(static_cast<std::int64_t>(std::floor(Amount(cost, country))));
    data["udAmount"] = Amount(player.coin, country);
    data["udAvailableAmount"] = ToInt(static_cast<std::int64_t>(std::floor(Amount(player.coin, country))));
    data["udPendingAmount"] = ToInt(static_cast<std::int64_t>(std::floor(order.amount)));
    data["udCoin"] = ToInt(player.coin);
    data["status"] = order.status;
    data["currencyCode"] = country.currency;
    data["commissionAmount"] = order.commissionAmount;
    data["commissionCion"] = ToInt(order.commissionCoin);
    return Reply(&player, std::move(data));
}

bool GameBackend::SettleOrder(int orderId, int status) {
    if (status != kPaid && status != kRefused) return false;
    std::lock_guard lock(mutex_);
    for (auto& [key, player] : players_) {
        for (Order& order : player.orders) {
            if (order.orderId != orderId) continue;
            if (order.status != kUnderReview) return false;
            order.status = status;
            if (status == kRefused) {
                player.coin += order.coin;
                if (int& uses = player.optionUses[order.optionKey]; uses > 0) --uses;
            }
            return true;
        }
    }
    return false;
}

bool GameBackend::SetCoins(std::string_view userNo, std::int64_t coin) {
    std::lock_guard lock(mutex_);
    for (auto& [key, player] : players_) {
        if (player.userNo != userNo) continue;
        player.coin = std::max<std::int64_t>(0, coin);
        return true;
    }
    return false;
}

Json GameBackend::WithdrawalRecord(const Player& player, const nlohmann::json& body) const {
    const auto status = Integer(body, "status");
    const auto pageSize = Integer(body, "pageSize");
    const auto pageNum = std::max<std::int64_t>(1, Integer(body, "pageNum"));
    // Newest first; status 0 asks for every state, and a page size of 0 or less for every record.
    std::vector<const Order*> chosen;
    for (auto it = player.orders.rbegin(); it != player.orders.rend(); ++it) {
        if (status == 0 || it->status == status) chosen.push_back(&*it);
    }
    std::size_t first = 0;
    std::size_t count = chosen.size();
    if (pageSize > 0) {
        first = static_cast<std::size_t>(
            std::min<std::int64_t>((pageNum - 1) * pageSize, static_cast<std::int64_t>(chosen.size())));
        count = std::min<std::size_t>(static_cast<std::size_t>(pageSize), chosen.size() - first);
    }
    Json records = Json::array();
    for (std::size_t i = first; i < first + count; ++i) {
        const Order& order = *chosen[i];
        Json record;
        record["amount"] = order.amount;
        record["coin"] = ToInt(order.coin);
        record["status"] = order.status;
        record["createTime"] = order.createTime;
        record["orderId"] = order.orderId;
        record["currencyCode"] = order.currencyCode;
        record["commissionSwitch"] = order.commissionSwitch;
        record["commissionAmount"] = order.commissionAmount;
        record["commissionCoin"] = ToInt(order.commissionCoin);
        record["countryCode"] = order.countryCode;
        records.push_back(std::move(record));
    }
    Json data;
    data["record"] = std::move(records);
    return Reply(&player, std::move(data));
}

Json GameBackend::OrderQuery(const Player& player, const nlohmann::json& body) const {
    const auto orderId = Integer(body, "orderId");
    const auto order = std::find_if(player.orders.begin(), player.orders.end(),
                                    [&](const Order& o) { return o.orderId == orderId; });
    if (order == player.orders.end()) return Envelope(codes::kBadRequest, "No such order.");
    Json data;
    data["orderId"] = order->orderId;
    data["status"] = order->status;
    data["coin"] = ToInt(order->coin);
    data["currencyCode"] = order->currencyCode;
    data["commissionSwitch"] = order->commissionSwitch;
    data["commissionAmount"] = order->commissionAmount;
    data["commissionCoin"] = ToInt(order->commissionCoin);
    data["countryCode"] = order->countryCode;
    data["amount"] = order->amount;
    return Reply(&player, std::move(data));
}

}  // namespace zeph::gameserver
