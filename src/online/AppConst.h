#pragma once
// Fixed values of the application beside its configuration asset: AppConst and GameKind, RemoteData (the
// carrier of saved records' JSON texts) and the two field-less build-settings assets.

#include "QelUtils/records/RecordFields.h"

#include <string>
#include <string_view>
#include <tuple>

namespace zeph {

enum class GameKind { Test = 0, Tessaly = 1 };

struct AppConst {
    static constexpr std::string_view TermsOfUseUrl = "https://zeph.example/terms";
    static constexpr std::string_view PrivacyPolicyUrl = "https://zeph.example/privacy";
    static constexpr std::string_view SecondText = "";
    static constexpr std::string_view WithdrawDesc = "";
    static constexpr GameKind Kind = GameKind::Tessaly;
    static constexpr std::string_view PackageId = "com.zeph.game";
    static constexpr int Number = 0;
};

struct RemoteData {
    std::string accountData;
    std::string fRBData;
    std::string savingPot;
    std::string rBData;
    std::string gameData;
    std::string taskData;
    std::string levelData;
    std::string dotData;
    std::string timeData;

    static constexpr auto Fields() {
        using R = RemoteData;
        return std::tuple{Field("accountData", &R::accountData), Field("fRBData", &R::fRBData),
                          Field("savingPot", &R::savingPot),     Field("rBData", &R::rBData),
                          Field("gameData", &R::gameData),       Field("taskData", &R::taskData),
                          Field("levelData", &R::levelData),     Field("dotData", &R::dotData),
                          Field("timeData", &R::timeData)};
    }
};

struct BuildSettings {
    static constexpr auto Fields() { return std::tuple{}; }
};

struct BuildSettingsCommon {
    static constexpr auto Fields() { return std::tuple{}; }
};

}  // namespace zeph
