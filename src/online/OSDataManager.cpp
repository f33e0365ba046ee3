/*
 * Moves the session record between memory and the preference store as JSON text and gives typed
 * access to its members. Init makes a record and loads the stored one over it; getters then read
 * through Record, and setters write through Change, which marks the record dirty until SaveIfDirty
 * writes it out. Several changes between two saves thus end in one write. Load and Save build the
 * same key from the prefix and the record type, so they have to stay in step.
 */
#include "online/OSDataManager.h"

#include "QelUtils/prefs/PrefsJsonStore.h"
#include "device_analytics/WireJson.h"
#include "engine/core/Log.h"

namespace zeph {

namespace log = engine::log;

void OSDataManager::Init() {
    // A record already made by an early setter is kept, so its values survive when nothing is
    // stored.
    if (!saveData) saveData.emplace();
    Load();
}

void OSDataManager::Load() {
    const std::string key = PrefsJsonStore::Key<OSDataSave>(kPrefix);
    const auto& store = PrefsJsonStore::Instance().Store();
    if (!store) {
        log::Error("OSDataManager: no preference store set; {} not loaded", key);
        return;
    }
    const std::string text = store->GetString(key, "");
    auto parsed = wire::FromJson<OSDataSave>(text);
    if (parsed.Failed()) {
        // The token is in that text: the reason is logged, never the text.
        log::Error("OSDataManager: the stored {} is unreadable ({}); the current record stays", key,
                   parsed.error);
        return;
    }
    // Nothing stored gives neither an error nor a record, and the current values stay. A stored
    // record replaces them whole, including values set before the load.
    if (parsed.record) saveData = std::move(parsed.record);
}

void OSDataManager::Save() {
    const std::string key = PrefsJsonStore::Key<OSDataSave>(kPrefix);
    const auto& store = PrefsJsonStore::Instance().Store();
    if (!store) {
        log::Error("OSDataManager: no preference store set; {} not saved", key);
        return;
    }
    // Record() makes a default record if there is none, so a save before Init writes the defaults.
    store->SetString(key, wire::ToJson(Record()));
}

// Only Change sets the flag here, so a write made directly into saveData waits until a setter or
// the writer itself marks the record dirty.
void OSDataManager::SaveIfDirty() {
    if (!isDirty) return;
    isDirty = false;
    Save();
}

OSDataSave& OSDataManager::Record() {
    if (!saveData) saveData.emplace();
    return *saveData;
}

const OSDataSave& OSDataManager::Record() const {
    // A const reader cannot create the record, so it answers from one shared default and leaves
    // saveData empty.
    static const OSDataSave defaults{};
    return saveData ? *saveData : defaults;
}

Text OSDataManager::GetAccessToken() const {
    return Record().access_token;
}
void OSDataManager::SetAccessToken(Text value) {
    // Change runs the lambda before it returns, so capturing the parameter by reference is enough
    // and the text can be moved out of it.
    Change([&](OSDataSave& r) { r.access_token = std::move(value); });
}
int OSDataManager::GetUdCoin() const {
    return Record().udCoin;
}
void OSDataManager::SetUdCoin(int value) {
    Change([&](OSDataSave& r) { r.udCoin = value; });
}
Money OSDataManager::GetUdAmount() const {
    return Record().udAmount;
}
void OSDataManager::SetUdAmount(Money value) {
    Change([&](OSDataSave& r) { r.udAmount = value; });
}
std::optional<ADStrategyResponseData> OSDataManager::GetADStrategyResponseData() const {
    return Record().aDStrategyResponseData;
}
// Replaces the whole strategy, so a pointer taken into the earlier one must not be used after this
// call.
void OSDataManager::SetADStrategyResponseData(std::optional<ADStrategyResponseData> value) {
    Change([&](OSDataSave& r) { r.aDStrategyResponseData = std::move(value); });
}
int OSDataManager::GetPassLvNotShowADNum() const {
    return Record().passLvNotShowADNum;
}
void OSDataManager::SetPassLvNotShowADNum(int value) {
    Change([&](OSDataSave& r) { r.passLvNotShowADNum = value; });
}
bool OSDataManager::GetIsTutorialWithDraw() const {
    return Record().isTutorial_WithDraw;
}
void OSDataManager::SetIsTutorialWithDraw(bool value) {
    Change([&](OSDataSave& r) { r.isTutorial_WithDraw = value; });
}
void OSDataManager::SetIsRate(bool value) {
    Change([&](OSDataSave& r) { r.isRate = value; });
}
bool OSDataManager::GetIsLogin() const {
    return Record().isLogin;
}
void OSDataManager::SetIsLogin(bool value) {
    Change([&](OSDataSave& r) { r.isLogin = value; });
}
bool OSDataManager::GetIsFistLookAd() const {
    return Record().isFistLookAd;
}
void OSDataManager::SetIsFistLookAd(bool value) {
    Change([&](OSDataSave& r) { r.isFistLookAd = value; });
}
void OSDataManager::SetFistGameTime(std::int64_t value) {
    Change([&](OSDataSave& r) { r.fistGameTime = value; });
}
int OSDataManager::GetTenjinConnectCount() const {
    return Record().tenjinConnectCount;
}
void OSDataManager::SetTenjinConnectCount(int value) {
    Change([&](OSDataSave& r) { r.tenjinConnectCount = value; });
}
Text OSDataManager::GetMaxAppKey() const {
    return Record().maxAppKey;
}
void OSDataManager::SetMaxAppKey(Text value) {
    Change([&](OSDataSave& r) { r.maxAppKey = std::move(value); });
}
Text OSDataManager::GetTopOnAppKey() const {
    return Record().topOnAppKey;
}
void OSDataManager::SetTopOnAppKey(Text value) {
    Change([&](OSDataSave& r) { r.topOnAppKey = std::move(value); });
}
bool OSDataManager::GetLoginRecordStrategy() const {
    return Record().loginRecordStrategy;
}
void OSDataManager::SetLoginRecordStrategy(bool value) {
    Change([&](OSDataSave& r) { r.loginRecordStrategy = value; });
}

}  // namespace zeph
