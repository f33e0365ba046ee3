#pragma once
// PrefsJsonStore: saves and loads a record as JSON in the preference store, under the key prefix + the
// record type's full name. A record type states that name as `static constexpr std::string_view FullName`
// (namespace, a dot and the type name; just the type name for a type without namespace), so the keys stay
// the ones earlier builds wrote, whatever the C++ type is called.

#include "QelUtils/Singleton.h"
#include "QelUtils/prefs/IPrefsStore.h"
#include "QelUtils/records/JsonRecord.h"
#include "engine/core/Log.h"

#include <memory>
#include <string>

namespace zeph {

template <class T>
concept StoredRecord = DescribedRecord<T> && requires {
    { T::FullName } -> std::convertible_to<std::string_view>;
};

class PrefsJsonStore : public Singleton<PrefsJsonStore> {
  public:
    // The store the records go to; until one is set, loads change nothing and saves are refused (both
    // logged).
    void SetStore(std::shared_ptr<IPrefsStore> store) { store_ = std::move(store); }
    [[nodiscard]] const std::shared_ptr<IPrefsStore>& Store() const { return store_; }

    template <StoredRecord T>
    static std::string Key(std::string_view prefix) {
        return std::string(prefix) + std::string(T::FullName);
    }

    // Leaves `value` unchanged when nothing is stored. A stored text that does not read as a T throws
    // JsonRecordError (carrying the key and the raw text) and leaves `value` unchanged.
    template <StoredRecord T>
    void Load(std::string_view prefix, T& value) {
        const std::string key = Key<T>(prefix);
        if (!store_) {
            engine::log::Error("PrefsJsonStore: no preference store set; {} not loaded", key);
            return;
        }
        const std::string text = store_->GetString(key, "");
        if (text.empty()) {
            engine::log::Info("LOAD JSON:" + key + ":");
            return;
        }
        T read{};
        try {
            FromJson(text, read);
        } catch (const JsonRecordError& e) {
            throw JsonRecordError(e.what(), key, text);
        }
        engine::log::Info("LOAD JSON:" + key + ":" + text);
        value = std::move(read);
    }

    template <StoredRecord T>
    void Save(std::string_view prefix, const T& value) {
        const std::string key = Key<T>(prefix);
        if (!store_) {
            engine::log::Error("PrefsJsonStore: no preference store set; {} not saved", key);
            return;
        }
        store_->SetString(key, ToJson(value));
    }

  private:
    std::shared_ptr<IPrefsStore> store_;
};

}  // namespace zeph
