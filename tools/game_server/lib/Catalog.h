#pragma once
// Catalog: the fixed content the local game server hands out: the countries a player can switch to,
// their currencies and payment providers with withdrawal options, the ad strategy and the product
// referral list. Small on purpose: enough for every screen of the cash layer to have something to show.
//
// Money: the server keeps coins; a country's money amount is coins / coinsPerUnit. One US dollar is
// 1,000,000 coins, the rate the game's cash analytics uses.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zeph::gameserver {

using Json = nlohmann::ordered_json;

struct PaymentOption {
    int id = 0;
    std::int64_t coin = 0;  // what the option costs, before commission
    int allTimes = 0;       // withdrawals of this option each player may make
    int commissionSwitch = 0;
    std::int64_t commissionCoin = 0;
    int type = 1;  // 1: a fixed amount; 2: an amount the player types, in whole currency units
    // The typed amount's limits, in whole currency units (type 2 only; 0: none).
    int minWithdrawalAmount = 0;
    int maxWithdrawalAmount = 0;
};

struct PaymentProvider {
    int id = 0;
    std::string name;
    std::string accountInputType;  // "TEXT", "PHONE_NUMBER", "EMAIL" or "NUMBER"
    std::string accountLabel;
    bool needsFullName = false;
    // requestValue → showName; empty when the provider asks for no document.
    std::vector<std::pair<std::string, std::string>> documentTypes;
    std::vector<PaymentOption> options;
};

struct Country {
    std::string code;
    std::string name;
    std::string currency;
    double coinsPerUnit = 1.0;
    std::vector<PaymentProvider> providers;
};

const std::vector<Country>& Countries();
// Null for a code not in the list.
const Country* FindCountry(std::string_view code);
// The country a new player starts in: the one named by the device's locale ("pt_BR" → "BR"), else "US".
const Country& CountryForLocale(std::string_view locale);

// `data` of the ad-strategy reply. The same for every scene, so a fresh strategy never asks the client
// to restart for a changed key.
Json AdStrategyData();
// `data` of the product-referral reply.
// `imageBase` (may be empty: no icons) + "icon_<n>.png" for each product's icon.
Json ProductReferralData(std::string_view imageBase = {});

// Coins every accepted ad-reward report credits.
constexpr std::int64_t kRewardCoin = 10000;

}  // namespace zeph::gameserver
