#pragma once
// SingletonScriptable<T>: a configuration asset read once from "config/" + T's short name (its
// "_Android" variant first) through the engine's resources, or an empty T when neither exists. T is a
// record with a field list (RecordFields.h); the asset is its JSON form, read as the JSON records are.

#include "QelUtils/TypeName.h"
#include "QelUtils/records/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"

#include <memory>
#include <string>

namespace zeph {

template <class T>
class SingletonScriptable {
  public:
    static std::string GetPath() { return "config/" + TypeName<T>(); }

    static T& Instance() {
        auto& slot = Slot();
        if (!slot) slot = LoadAsset(GetPath());
        return *slot;
    }
    static void Destroy() { Slot().reset(); }

    // A hook for subclasses; the base does nothing.
    void Load() {}

  private:
    static std::unique_ptr<T> LoadAsset(const std::string& path) {
        auto asset = std::make_unique<T>();
        if (path.empty()) return asset;
        const auto json = engine::Resources::LoadConfig(path);
        if (!json) return asset;
        // A malformed asset leaves the empty one (FromJson assigns only a fully read record).
        try {
            FromJson(json->dump(), *asset);
        } catch (const JsonRecordError& e) {
            engine::log::Error("SingletonScriptable: {} does not read as {}: {}", path, TypeName<T>(),
                               e.what());
        }
        return asset;
    }

    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace zeph
