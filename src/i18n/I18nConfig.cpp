/*
 * Turns a JSON object into a configuration, starting from the struct's defaults and overwriting a
 * field only once its value has passed a type check. A bad field is logged and does not stop the
 * others, so FromJson returns a usable configuration for any JSON value. Load adds the resource
 * lookup in front.
 */
#include "i18n/I18nConfig.h"

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

#include <nlohmann/json.hpp>

namespace zeph {
namespace {

// `out` must already hold the default, which stays in place and is also what the warning prints.
// An absent field is silent, but an explicit null is reported as a wrong type.
void ReadBool(const nlohmann::json& json, const char* field, bool& out) {
    if (!json.contains(field)) return;
    if (json[field].is_boolean())
        out = json[field].get<bool>();
    else
        engine::log::Warn("I18nConfig: '{}' is not true or false; using {}", field, out);
}

// Here null counts as absent and passes without a warning, unlike in ReadBool.
void ReadText(const nlohmann::json& json, const char* field, std::string& out) {
    if (!json.contains(field) || json[field].is_null()) return;
    if (json[field].is_string())
        out = json[field].get<std::string>();
    else
        engine::log::Warn("I18nConfig: '{}' is not a text asset path; none is used", field);
}

}  // namespace

I18nConfig I18nConfig::FromJson(const nlohmann::json& json) {
    I18nConfig config;
    if (!json.is_object()) {
        engine::log::Warn("I18nConfig: the configuration is not a JSON object; using the defaults");
        return config;
    }
    if (json.contains("defaultLang")) {
        const auto& value = json["defaultLang"];
        std::optional<GameLanguage> lang;
        // A value that is not a string leaves `lang` empty and so shares the warning for unknown
        // codes.
        if (value.is_string()) lang = ParseLanguageCode(value.get<std::string>());
        if (lang)
            config.defaultLang = *lang;
        else
            engine::log::Warn("I18nConfig: defaultLang {} is no language code; using EN", value.dump());
    }
    ReadBool(json, "keepDebugLanguage", config.keepDebugLanguage);
    ReadBool(json, "langSave", config.langSave);
    ReadText(json, "langWordFile", config.langWordFile);
    ReadText(json, "langSectionFile", config.langSectionFile);
    if (json.contains("textFiles")) {
        const auto& files = json["textFiles"];
        if (!files.is_array()) {
            engine::log::Warn("I18nConfig: 'textFiles' is not a list; no text tables are loaded");
        } else {
            // Entries are checked one by one and keep their order: ["a", 5, "b"] loads "a" and "b"
            // with one warning.
            for (const auto& file : files) {
                if (file.is_string())
                    config.textFiles.push_back(file.get<std::string>());
                else
                    engine::log::Warn("I18nConfig: text table entry {} is not a path; skipped", file.dump());
            }
        }
    }
    return config;
}

std::optional<I18nConfig> I18nConfig::Load(std::string_view path) {
    auto json = engine::Resources::LoadConfig(path);
    if (!json) return std::nullopt;
    return FromJson(*json);
}

}  // namespace zeph
