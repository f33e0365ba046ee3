#pragma once
// I18nConfig: the localisation configuration asset "i18n/I18nConfig" (JSON, "_Android" variant first):
// the language before any choice, the word table, the section file and the text tables as asset paths
// under assets/, and the two flags. Read once by I18N when it is created.
//
//   {"defaultLang": "EN", "keepDebugLanguage": false, "langWordFile": "i18n/LangWord",
//    "langSectionFile": "i18n/LangSection", "textFiles": [], "langSave": true}

#include "i18n/GameLanguage.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

struct I18nConfig {
    GameLanguage defaultLang = GameLanguage::EN;
    bool keepDebugLanguage = false;
    std::string langWordFile;     // empty: none configured
    std::string langSectionFile;  // empty: none configured
    std::vector<std::string> textFiles;
    bool langSave = false;

    static constexpr std::string_view kAssetPath = "i18n/I18nConfig";

    // A field of the wrong type, or a defaultLang that is no language code, keeps its default with one
    // logged line; the rest is read.
    [[nodiscard]] static I18nConfig FromJson(const nlohmann::json& json);
    // Empty (with the resource loader's line) when the asset is missing or is not a JSON object.
    [[nodiscard]] static std::optional<I18nConfig> Load(std::string_view path = kAssetPath);
};

}  // namespace zeph
