/*
 * Keeps a process-wide list of named save callbacks and runs them before saving the preference
 * store. That order matters: the callbacks put their records into the store, and the final save
 * then covers them all.
 */
#include "progress/RecordFlushRegistry.h"

#include "QelUtils/prefs/PrefsJsonStore.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace zeph {

namespace {

struct Entry {
    std::string name;
    std::function<void()> saveIfDirty;
};

// Built on first use, so registering works even during static initialisation.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void RecordFlushRegistry::Register(std::string name, std::function<void()> saveIfDirty) {
    auto& entries = Entries();
    const auto it =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    if (it != entries.end()) {
        // Replaced in place, so the entry keeps its position in the flush order.
        it->saveIfDirty = std::move(saveIfDirty);
        return;
    }
    entries.push_back({std::move(name), std::move(saveIfDirty)});
}

void RecordFlushRegistry::Unregister(const std::string& name) {
    auto& entries = Entries();
    std::erase_if(entries, [&](const Entry& e) { return e.name == name; });
}

bool RecordFlushRegistry::Flush() {
    // A copy: a flush may register or unregister.
    const std::vector<Entry> entries = Entries();
    for (const Entry& e : entries) {
        if (!e.saveIfDirty) continue;
        try {
            e.saveIfDirty();
        } catch (const std::exception& ex) {
            engine::log::Error("RecordFlushRegistry: flushing {} failed: {}", e.name, ex.what());
        }
    }
    // Checked after the callbacks have run, so without a store they are still called but the
    // result is false.
    const auto& store = PrefsJsonStore::Instance().Store();
    if (!store) {
        engine::log::Error("RecordFlushRegistry: no preference store set; records not committed");
        return false;
    }
    const bool saved = store->Save();
    if (!saved) engine::log::Error("RecordFlushRegistry: the preference store did not save");
    return saved;
}

void RecordFlushRegistry::Install() {
    // The hook drops Flush's result; failures show only in the log.
    engine::Application::AddFlushHook([] { Flush(); });
}

std::vector<std::string> RecordFlushRegistry::Names() {
    std::vector<std::string> names;
    for (const Entry& e : Entries()) names.push_back(e.name);
    return names;
}

void RecordFlushRegistry::Clear() {
    Entries().clear();
}

}  // namespace zeph
