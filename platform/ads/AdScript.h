#pragma once
// AdScript: what the simulated ad networks do, unit by unit: each load (a fill with its revenue or eCPM
// and network, or an error, after a load time) and each show (a display failure, or the time of the
// reward and of the player's close), MAX's start-up delay and TopOn's location code and consent level.
// A unit's loads and shows are taken in order; the last one repeats; a unit the script does not name
// takes the network's default load and show.
//
// The text form (the file the setting "ads.script" names, or a test's string):
//   {"max":   {"initDelayMs": 300, "load": {...}, "show": {...},
//              "units": {"<unit id>": {"loads": [{...}], "shows": [{...}]}}},
//    "topon": {"locationCode": 0, "consentLevel": 0, "euTraffic": false, "load": {...}, "show": {...},
//              "placements": {"<placement id>": {"loads": [...], "shows": [...]}}}}
// A load: {"fill": true, "revenue": 0.01 (MAX, per impression), "price": 12.5 (TopOn eCPM, or the text
//          "12.5", or null for none), "network": "AppLovin", "firm": 6, "loadMs": 500, "error": 204,
//          "fills": 1 (TopOn ad-source-filled events of one load), "format": "", "placement": ""}
// A show: {"displayError": 0 (non-zero: the display fails with that code), "rewardMs": 3000 (-1: no
//          reward), "closeMs": 4000 (-1: the player closes it: a tap or AdDisplay::Close)}

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeph::platform::ads {

struct ScriptLoad {
    bool fill = true;
    double revenue = 0.01;
    // TopOn's "adsource_price" as the callback info carries it, in JSON: a number, a text, or nothing.
    std::optional<std::string> priceJson = std::string("10");
    std::string network = "AppLovin";
    int firm = 6;
    int loadMs = 500;
    int error = 204;
    int fills = 1;
    std::string format;
    std::string placement;
};

struct ScriptShow {
    int displayError = 0;
    int rewardMs = 3000;
    int closeMs = 4000;
};

struct ScriptUnit {
    std::vector<ScriptLoad> loads;
    std::vector<ScriptShow> shows;
};

struct NetworkScript {
    ScriptLoad load;
    ScriptShow show;
    std::map<std::string, ScriptUnit, std::less<>> units;
};

struct AdScript {
    static constexpr std::string_view kSettingKey = "ads.script";

    NetworkScript max;
    int maxInitDelayMs = 300;
    NetworkScript topon;
    int toponLocationCode = 0;
    int toponConsentLevel = 0;
    bool toponEuTraffic = false;

    // The script in its text form; nullopt (with the reason in `error`) for text that is not one.
    [[nodiscard]] static std::optional<AdScript> Parse(std::string_view text, std::string* error = nullptr);
    // The file the setting names, or the default script when the setting is empty or the file unusable
    // (logged).
    [[nodiscard]] static AdScript FromSettings();
};

// Takes the next load or show of a unit in script order; the last one repeats.
class ScriptCursor {
  public:
    [[nodiscard]] ScriptLoad NextLoad(const NetworkScript& script, const std::string& unit);
    [[nodiscard]] ScriptShow NextShow(const NetworkScript& script, const std::string& unit);
    void Reset() {
        loads_.clear();
        shows_.clear();
    }

  private:
    std::map<std::string, std::size_t, std::less<>> loads_;
    std::map<std::string, std::size_t, std::less<>> shows_;
};

}  // namespace zeph::platform::ads
