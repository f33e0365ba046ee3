#include "QelUtils/AssetHolders.h"

#include "QelUtils/TemplateAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/AtlasCache.h"

#include <optional>

namespace zeph {

namespace {

// The asset's list member, or nothing (logged) when the asset is missing or has no such list.
std::optional<nlohmann::json> ListOf(std::string_view path, const char* member) {
    const auto json = engine::Resources::LoadJson(path);
    if (!json) return std::nullopt;  // the resources logged the miss
    if (!json->is_object() || !json->contains(member) || !(*json)[member].is_array()) {
        engine::log::Error("{}: no list \"{}\"", path, member);
        return std::nullopt;
    }
    return (*json)[member];
}

// Every entry a number array of `n` values, else nothing (logged).
std::optional<std::vector<std::vector<float>>> Numbers(std::string_view path, const nlohmann::json& list,
                                                       std::size_t n) {
    std::vector<std::vector<float>> out;
    for (const auto& entry : list) {
        if (!entry.is_array() || entry.size() != n) {
            engine::log::Error("{}: entry {} is not a list of {} numbers", path, entry.dump(), n);
            return std::nullopt;
        }
        std::vector<float> values;
        for (const auto& v : entry) {
            if (!v.is_number()) {
                engine::log::Error("{}: entry {} is not a list of {} numbers", path, entry.dump(), n);
                return std::nullopt;
            }
            values.push_back(v.get<float>());
        }
        out.push_back(std::move(values));
    }
    return out;
}

}  // namespace

ScriptableSpriteList ScriptableSpriteList::Load(std::string_view path) {
    ScriptableSpriteList out;
    const auto list = ListOf(path, "sprites");
    if (!list) return out;
    for (const auto& entry : *list) {
        const std::string text = entry.is_string() ? entry.get<std::string>() : std::string();
        const auto slash = text.rfind('/');
        if (slash == std::string::npos || slash == 0 || slash + 1 == text.size()) {
            engine::log::Error("{}: sprite entry {} is not an atlas path and a sprite name", path,
                               entry.dump());
            continue;
        }
        // The atlas cache logs a missing atlas or sprite.
        if (auto sprite = engine::AtlasCache::GetSprite(std::string_view(text).substr(0, slash),
                                                        std::string_view(text).substr(slash + 1)))
            out.sprites.push_back(std::move(*sprite));
    }
    return out;
}

ColorArray ColorArray::Load(std::string_view path) {
    ColorArray out;
    const auto list = ListOf(path, "colors");
    if (!list) return out;
    if (const auto values = Numbers(path, *list, 4)) {
        for (const auto& v : *values) out.colors.push_back({v[0], v[1], v[2], v[3]});
    }
    return out;
}

PositionArray PositionArray::Load(std::string_view path) {
    PositionArray out;
    const auto list = ListOf(path, "positions");
    if (!list) return out;
    if (const auto values = Numbers(path, *list, 3)) {
        for (const auto& v : *values) out.positions.emplace_back(v[0], v[1], v[2]);
    }
    return out;
}

ScriptableObjectList ScriptableObjectList::Load(std::string_view path) {
    ScriptableObjectList out;
    const auto list = ListOf(path, "objectList");
    if (!list) return out;
    for (const auto& entry : *list) {
        engine::GameObject* tpl =
            entry.is_string() ? TemplateAssets::Load(entry.get<std::string>()) : nullptr;
        if (!tpl) {
            engine::log::Error("{}: no object template {}", path, entry.dump());
            continue;
        }
        out.objectList.emplace_back(tpl);
    }
    return out;
}

engine::GameObject* ScriptableObjectList::FindByName(std::string_view name) const {
    for (const auto& entry : objectList) {
        if (engine::GameObject* go = entry.Get(); go && go->Name() == name) return go;
    }
    return nullptr;
}

}  // namespace zeph
