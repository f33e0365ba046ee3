#include "platform/attribution/Attribution.h"

#include "engine/core/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/settings/Settings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <memory>

namespace zeph::platform {
namespace {

std::map<std::string, std::unique_ptr<Attribution>, std::less<>>& Instances() {
    static std::map<std::string, std::unique_ptr<Attribution>, std::less<>> instances;
    return instances;
}

AttributionInfo ReadInfoFile() {
    const std::string path = engine::Settings::GetString(Attribution::kInfoFileKey);
    if (path.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::log::Warn("attribution: the info file {} cannot be read; the answer is empty", path);
        return {};
    }
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(in, nullptr, false);
    if (!json.is_object()) {
        engine::log::Warn("attribution: the info file {} is not a JSON object; the answer is empty", path);
        return {};
    }
    AttributionInfo info;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            info.emplace_back(key, value.get<std::string>());
        } else if (value.is_primitive() && !value.is_null()) {
            info.emplace_back(key, value.dump());
        } else {
            engine::log::Warn("attribution: info \"{}\" is not a text, number or flag; left out", key);
        }
    }
    return info;
}

}  // namespace

Attribution& Attribution::GetInstance(std::string_view apiKey) {
    if (apiKey.empty()) engine::log::Warn("attribution: an instance asked for with an empty API key");
    auto& instances = Instances();
    auto it = instances.find(apiKey);
    if (it == instances.end()) {
        it = instances.emplace(std::string(apiKey), std::make_unique<Attribution>(std::string(apiKey))).first;
    }
    return *it->second;
}

void Attribution::Reset() {
    Instances().clear();
}

void Attribution::SetAppStoreType(AppStoreType type) {
    storeType_ = type;
    calls_.push_back({AttributionCall::Kind::SetAppStoreType, type});
}

void Attribution::Connect() {
    ++connects_;
    calls_.push_back({AttributionCall::Kind::Connect});
}

void Attribution::SubscribeAppLovinImpressions() {
    appLovin_ = true;
    calls_.push_back({AttributionCall::Kind::SubscribeAppLovinImpressions});
}

void Attribution::SubscribeTopOnImpressions() {
    topOn_ = true;
    calls_.push_back({AttributionCall::Kind::SubscribeTopOnImpressions});
}

void Attribution::GetAttributionInfo(std::function<void(const AttributionInfo&)> done) {
    if (!done) {
        engine::log::Warn("attribution: GetAttributionInfo without a callback is ignored");
        return;
    }
    calls_.push_back({AttributionCall::Kind::GetAttributionInfo});
    // The pairs travel with the posted work, so the answer does not depend on this instance still being
    // there when the main thread gets to it.
    engine::MainThread::Post([info = ReadInfoFile(), done = std::move(done)] { done(info); });
}

}  // namespace zeph::platform
