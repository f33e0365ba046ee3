/*
 * Passes the static preference calls on to one PrefStore held in a file-level pointer, which Open
 * or the first use fills and Close empties. The default path comes from the environment, then the
 * password database. A shared time stamp of the last save attempt lets a per-frame call limit how
 * often the disk is written.
 */
#include "engine/prefs/Prefs.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Log.h"

namespace zeph::engine {
namespace {

std::unique_ptr<PrefStore> gStore;
// When the open store was last saved; none before the first save, so a first change is saved at once.
std::optional<std::chrono::steady_clock::time_point> gLastSave;

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives 0 with found left null, so both are tested. The entry's
    // strings live in buffer, so pw_dir must become a path before this returns.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && *found->pw_dir != '\0') {
        return found->pw_dir;
    }
    return {};
}

}  // namespace

bool Prefs::Open(const std::filesystem::path& path) {
    // The old store must finish writing before the new one reads; reopening the same path would
    // otherwise miss its last changes.
    Close();
    gLastSave.reset();
    gStore = std::make_unique<PrefStore>(path);
    return gStore->OnDisk();
}

bool Prefs::Close() {
    if (!gStore) return true;
    const bool saved = gStore->Close();
    gStore.reset();
    return saved;
}

std::filesystem::path Prefs::DefaultPath() {
    std::filesystem::path base;
    // The base directory rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME");
        xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
        base = xdg;
    } else if (std::filesystem::path home = HomeFolder(); !home.empty()) {
        base = home / ".local" / "share";
    } else {
        log::Warn("prefs: no home folder is known; the store goes in the current folder");
        base = ".";
    }
    return base / "zeph" / "prefs.sqlite";
}

PrefStore& Prefs::Store() {
    if (!gStore) gStore = std::make_unique<PrefStore>(DefaultPath());
    return *gStore;
}

void Prefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
int Prefs::GetInt(std::string_view key, int def) {
    return Store().GetInt(key, def);
}
float Prefs::GetFloat(std::string_view key, float def) {
    return Store().GetFloat(key, def);
}
std::string Prefs::GetString(std::string_view key, std::string_view def) {
    return Store().GetString(key, def);
}
bool Prefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void Prefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void Prefs::DeleteAll() {
    Store().DeleteAll();
}
bool Prefs::Save() {
    gLastSave = std::chrono::steady_clock::now();
    return Store().Save();
}

void Prefs::SaveIfDue() {
    // Looks at gStore itself, since Store() would open the default file on a mere frame tick.
    if (!gStore || !gStore->HasUnsaved()) return;
    const auto now = std::chrono::steady_clock::now();
    // After a save at 10.0 s, a change at 10.2 s waits for the first call at 11.0 s or later.
    if (gLastSave && std::chrono::duration<double>(now - *gLastSave).count() < kSaveIntervalSeconds) return;
    // Set whatever Save returns, so a failing save is retried once per interval and not every
    // frame.
    gLastSave = now;
    gStore->Save();
}

}  // namespace zeph::engine
