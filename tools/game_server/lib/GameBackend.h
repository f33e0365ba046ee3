#pragma once
// GameBackend: what the local game server remembers and decides, apart from HTTP and the cipher: the
// players (found by the device's Android id), their access tokens, coin balances, withdrawal orders and
// the ad rewards already credited. Each operation takes the decrypted request and gives the reply record
// (the envelope, then `data`) ready to be encrypted. Thread-safe: the server's handlers share one.

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/game_server/lib/Catalog.h"

namespace zeph::gameserver {

// The reply codes. "2000", "4001" and "4100" are the ones the client acts on; the rest are failures it
// shows through the notice text.
namespace codes {
inline constexpr std::string_view kSuccess = "2000";
inline constexpr std::string_view kBadRequest = "4000";
inline constexpr std::string_view kTokenInvalid = "4001";
inline constexpr std::string_view kBadSignature = "4002";
inline constexpr std::string_view kProductBlocked = "4100";
inline constexpr std::string_view kNotEnoughBalance = "4301";
inline constexpr std::string_view kOptionExhausted = "4302";
inline constexpr std::string_view kAmountOutOfRange = "4303";
}  // namespace codes

// One request as the backend sees it.
struct BackendRequest {
    std::string path;
    // The decrypted device record, or null when the request carried none.
    nlohmann::json device;
    // The access_token header; empty when none was sent.
    std::string token;
    // The decrypted body as a JSON object ({} for none).
    nlohmann::json body = nlohmann::json::object();
};

class GameBackend {
  public:
    explicit GameBackend(std::chrono::milliseconds tokenLifetime);

    // The paths this backend answers, each with its method.
    struct Route {
        std::string_view path;
        bool post;
    };
    static const std::vector<Route>& Routes();

    // The reply record for one request to one of Routes(). Every path but "/user/login" needs a live
    // token and answers "4001" without one.
    Json Handle(const BackendRequest& request);

    // A reply with only the envelope, for refusals decided outside the backend.
    static Json Envelope(std::string_view code, std::string_view msg, std::string_view noticeType = {});

    // Makes every token issued so far expired, as if its lifetime had passed.
    void ExpireTokens();

    // What a payment service would do later: settle order `orderId` as paid (1) or refused (3, the coins
    // go back to the player and the option may be used again). False for an unknown order, an order
    // settled already, or another status.
    bool SettleOrder(int orderId, int status);
    // Sets the coin balance of the player with this user number; false when there is none.
    bool SetCoins(std::string_view userNo, std::int64_t coin);

    // Where the catalog's pictures are served ("https://host:port/static/img/"); empty: no pictures.
    void SetImageBase(std::string base) { imageBase_ = std::move(base); }

  private:
    [[nodiscard]] std::string Image(std::string_view name) const {
        return imageBase_.empty() ? std::string() : imageBase_ + std::string(name) + ".png";
    }
    std::string imageBase_;
    struct Order {
        int orderId = 0;
        std::int64_t coin = 0;  // charged, commission included
        double amount = 0.0;
        int status = 0;
        std::string createTime;
        std::string currencyCode;
        std::string countryCode;
        int commissionSwitch = 0;
        double commissionAmount = 0.0;
        std::int64_t commissionCoin = 0;
        std::string optionKey;  // the option it used
    };
    struct Player {
        std::string userNo;
        std::string countryCode;
        std::int64_t coin = 0;
        std::vector<Order> orders;
        // (provider id, option id) of the player's country → withdrawals made.
        std::map<std::string, int> optionUses;
        // atid → the `data` the first report of that ad show was answered with.
        std::map<std::string, Json> rewards;
    };
    struct Token {
        std::string deviceKey;
        std::chrono::steady_clock::time_point expiresAt;
    };

    Json Login(const BackendRequest& request);
    Json UserInfo(const Player& player) const;
    Json CountryList() const;
    Json ChangeCountry(Player& player, const nlohmann::json& body);
    Json Reward(Player& player, const nlohmann::json& body);
    Json WithdrawalInfo(const Player& player) const;
    Json Withdrawal(Player& player, const nlohmann::json& body);
    Json WithdrawalRecord(const Player& player, const nlohmann::json& body) const;
    Json OrderQuery(const Player& player, const nlohmann::json& body) const;

    Player* FindPlayer(std::string_view token);
    Json Reply(const Player* player, Json data) const;
    static double Amount(std::int64_t coin, const Country& country);

    std::mutex mutex_;
    std::chrono::milliseconds tokenLifetime_;
    std::map<std::string, Player> players_;  // by device key
    std::map<std::string, Token> tokens_;
    int nextUserNo_ = 100001;
    int nextOrderId_ = 1001;
};

}  // namespace zeph::gameserver
