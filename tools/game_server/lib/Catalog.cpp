/*
 * Builds the server's catalog and JSON replies from literals, with no files or network involved.
 * The country list is made once, and the two lookups hand out pointers and references into that
 * single list, so callers share it and own nothing. The provider tables are assembled from a few
 * option builders that all start from the same standard set. The ad and referral replies are built
 * anew on each call, so a caller may change its copy; their keys keep the order in which they are
 * assigned here.
 */
#include "tools/game_server/lib/Catalog.h"

#include <algorithm>

namespace zeph::gameserver {
namespace {

// Options by cost in coins: a first small withdrawal allowed once, then three steps allowed five times.
std::vector<PaymentOption> StandardOptions(std::int64_t commissionCoin) {
    // Only options 12 and 13 use commissionCoin; the first two keep the switch at 0. The costs are
    // in coins and the same everywhere, so their money value follows the country's rate: 10000
    // coins are 0.01 at 1000000 coins per unit, but 100 at 100 coins per unit.
    return {
        {.id = 10, .coin = 10000, .allTimes = 1},
        {.id = 11, .coin = 100000, .allTimes = 5},
        {.id = 12, .coin = 1000000, .allTimes = 5, .commissionSwitch = 1, .commissionCoin = commissionCoin},
        {.id = 13, .coin = 5000000, .allTimes = 5, .commissionSwitch = 1, .commissionCoin = commissionCoin},
    };
}

// The standard options, then one of an amount the player types between `min` and `max` currency units:
// five options in all.
std::vector<PaymentOption> OptionsWithTypedAmount(std::int64_t commissionCoin, std::int64_t coinsPerUnit,
                                                  int min, int max) {
    std::vector<PaymentOption> options = StandardOptions(commissionCoin);
    // The listed cost is that of the smallest amount: min 5 at 200000 coins per unit gives 1000000
    // coins. The product is computed in 64 bits because coinsPerUnit is. No commission is set, so
    // this option carries none.
    options.push_back({.id = 14,
                       .coin = min * coinsPerUnit,
                       .allTimes = 5,
                       .type = 2,
                       .minWithdrawalAmount = min,
                       .maxWithdrawalAmount = max});
    return options;
}

// The first three standard options.
std::vector<PaymentOption> ShortOptions(std::int64_t commissionCoin) {
    std::vector<PaymentOption> options = StandardOptions(commissionCoin);
    // Cuts off the tail, the 5000000-coin option with id 13, so the result depends on the order in
    // StandardOptions.
    options.resize(3);
    return options;
}

// Provider ids start again at 1 in each country and option ids repeat between providers, so an id
// means something only together with its country and provider. Where a typed amount is offered,
// the rate appears twice, as coinsPerUnit and as an argument to OptionsWithTypedAmount; the two
// must agree, or the option's coins no longer match its minimum in money.
std::vector<Country> MakeCountries() {
    return {
        {.code = "US",
         .name = "United States",
         .currency = "USD",
         .coinsPerUnit = 1000000.0,
         .providers = {{.id = 1,
                        .name = "PayPal",
                        .accountInputType = "EMAIL",
                        .accountLabel = "PayPal email",
                        .needsFullName = true,
                        .options = StandardOptions(10000)}}},
        {.code = "BR",
         .name = "Brasil",
         .currency = "BRL",
         .coinsPerUnit = 200000.0,
         .providers = {{.id = 1,
                        .name = "PIX",
                        .accountInputType = "TEXT",
                        .accountLabel = "Chave PIX",
                        .needsFullName = true,
                        .documentTypes = {{"CPF", "CPF"}, {"CNPJ", "CNPJ"}},
                        .options = OptionsWithTypedAmount(20000, 200000, 5, 100)},
                       {.id = 2,
                        .name = "PagBank",
                        .accountInputType = "PHONE_NUMBER",
                        .accountLabel = "Celular",
                        .options = ShortOptions(20000)}}},
        {.code = "ID",
         .name = "Indonesia",
         .currency = "IDR",
         .coinsPerUnit = 100.0,
         .providers = {{.id = 1,
                        .name = "DANA",
                        .accountInputType = "PHONE_NUMBER",
                        .accountLabel = "Nomor DANA",
                        .options = StandardOptions(10000)},
                       {.id = 2,
                        .name = "OVO",
                        .accountInputType = "PHONE_NUMBER",
                        .accountLabel = "Nomor OVO",
                        .needsFullName = true,
                        .options = StandardOptions(10000)}}},
        {.code = "RU",
         .name = "Russia",
         .currency = "RUB",
         .coinsPerUnit = 10000.0,
         .providers = {{.id = 1,
                        .name = "QIWI",
                        .accountInputType = "PHONE_NUMBER",
                        .accountLabel = "QIWI wallet",
                        .options = StandardOptions(10000)}}},
        {.code = "PH",
         .name = "Philippines",
         .currency = "PHP",
         .coinsPerUnit = 20000.0,
         .providers = {{.id = 1,
                        .name = "GCash",
                        .accountInputType = "NUMBER",
                        .accountLabel = "GCash number",
                        .options = ShortOptions(10000)},
                       {.id = 2,
                        .name = "Maya",
                        .accountInputType = "PHONE_NUMBER",
                        .accountLabel = "Maya number",
                        .options = ShortOptions(10000)}}},
    };
}

// Each list becomes a JSON array under its format's key. An empty list still gives an empty array,
// so the reply has all four keys even where a network has no ids.
Json UnitIds(std::initializer_list<const char*> banner, std::initializer_list<const char*> rewarded,
             std::initializer_list<const char*> interstitial, std::initializer_list<const char*> splash) {
    Json ids;
    ids["BANNER"] = banner;
    ids["REWARDED_VIDEO"] = rewarded;
    ids["INTERSTITIAL"] = interstitial;
    ids["SPLASH"] = splash;
    return ids;
}

}  // namespace

const std::vector<Country>& Countries() {
    // Built at the first call, with initialization that the language makes safe between threads.
    // The vector is const and lives until the program ends, so pointers to its elements stay
    // valid.
    static const std::vector<Country> countries = MakeCountries();
    return countries;
}

const Country* FindCountry(std::string_view code) {
    const auto& all = Countries();
    // The comparison is exact, case included: "BR" is found, "br" is not.
    const auto it = std::find_if(all.begin(), all.end(), [&](const Country& c) { return c.code == code; });
    return it != all.end() ? &*it : nullptr;
}

const Country& CountryForLocale(std::string_view locale) {
    // "pt_BR", "pt-BR" and "in_ID_#Latn" all name their region after the first separator.
    const auto sep = locale.find_first_of("_-");
    // Without a separator, as in "pt", there is no region to read and the default below applies.
    if (sep != std::string_view::npos) {
        // For "pt_BR" the separator is at 2, so two characters from 3 give "BR"; in "in_ID_#Latn"
        // the rest after "ID" is ignored. A locale that ends with its separator gives an empty
        // region, not an exception, since substr accepts a start equal to the length.
        const std::string_view region = locale.substr(sep + 1, 2);
        if (const Country* country = FindCountry(region)) return *country;
    }
    // Also reached for a region not in the list, such as "en_GB". The result is dereferenced
    // unchecked, so "US" must stay in MakeCountries.
    return *FindCountry("US");
}

Json AdStrategyData() {
    Json adConf;
    // An array here, while the other networks get an object keyed by format. It is created
    // explicitly because an unassigned Json would be written as null.
    adConf["IRONSOURCE"] = Json::array();
    adConf["MAX_ID"] = UnitIds({"3f9a1c0d5e7b2a64"}, {"8c2e4b6d0f1a3957", "b71d3e5f9a0c2468"},
                               {"4e6a8c0b2d1f3579", "d03b5f7a9c1e2486"}, {"a5c7e9b1d3f50628"});
    adConf["TOPON_ID"] =
        UnitIds({"b62f1c0a9d8e7"}, {"b62f1c0a9d8e8", "b62f1c0a9d8e9"}, {"b62f1c0a9d8f0"}, {"b62f1c0a9d8f1"});
    adConf["BIGO_ID"] = UnitIds({}, {}, {}, {});
    adConf["maxAppKey"] = "zephLocalMaxSdkKey0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOP";
    adConf["ironSourceAppKey"] = "";
    adConf["topOnAppKey"] = "zephlocaltoponappkey0123456789ab";
    adConf["topOnAppId"] = "a62f1c0a9d8e6f";
    adConf["bigoAppId"] = "";

    Json data;
    data["earningSwitch"] = 1;
    data["dsaSw"] = 0;
    data["interactiveAdUrl"] = "https://interactive.zeph.invalid/play?gaid=__GAID__";
    data["groupLink"] = "https://community.zeph.invalid/withdrawals";
    // Moved in only after all its keys are set; adConf must not be read after this.
    data["adConf"] = std::move(adConf);
    data["stopSubAdSrc"] = Json::array();
    return data;
}

Json ProductReferralData(std::string_view imageBase) {
    struct Product {
        const char* bundle;
        const char* title;
        const char* desc;
    };
    static constexpr Product kProducts[] = {
        {"com.zeph.tiles", "Zeph Tiles", "Match three tiles and clear the board."},
        {"com.zeph.sudoku", "Zeph Sudoku", "Daily sudoku puzzles, from easy to expert."},
        {"com.zeph.solitaire", "Zeph Solitaire", "The classic card game, with daily challenges."},
    };
    // Starting from an explicit array keeps the reply a list even if the table above had no rows.
    Json products = Json::array();
    int index = 0;
    for (const Product& p : kProducts) {
        Json product;
        product["bundle"] = p.bundle;
        product["title"] = p.title;
        // Raised before the icon name is made, so numbering starts at 1: the first product gets
        // "icon_1.png". Reordering the table therefore changes which picture each product shows.
        ++index;
        // Nothing is put between base and file name, so the base must bring its own trailing
        // slash. With an empty base the key stays, holding an empty string.
        product["iconUrl"] = imageBase.empty()
                                 ? std::string()
                                 : std::string(imageBase) + "icon_" + std::to_string(index) + ".png";
        product["downloadUrl"] = std::string("https://play.google.com/store/apps/details?id=") + p.bundle;
        product["desc"] = p.desc;
        products.push_back(std::move(product));
    }
    Json data;
    data["products"] = std::move(products);
    return data;
}

}  // namespace zeph::gameserver
