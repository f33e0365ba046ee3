#pragma once
// The game's preference store as a static face. It works on one open PrefStore; the first use opens
// DefaultPath() when nothing was opened. Values are written at Save(), by Close(), and by SaveIfDue(),
// which the runner calls every frame so that a kill, a crash or a flat battery loses at most about a
// second of changes. Main thread only.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/prefs/PrefStore.h"

namespace zeph::engine {

class Prefs {
  public:
    // Closes (and so saves) the open store, then opens `path`. True when the new store is on disk.
    static bool Open(const std::filesystem::path& path);
    // Saves and closes the open store; the next use opens DefaultPath() again. True when that final
    // save reached the disk (or nothing was open).
    static bool Close();
    // $XDG_DATA_HOME/zeph/prefs.sqlite, or ~/.local/share/zeph/prefs.sqlite.
    static std::filesystem::path DefaultPath();

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int def = 0);
    static float GetFloat(std::string_view key, float def = 0.0f);
    static std::string GetString(std::string_view key, std::string_view def = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();
    // Saves the changed keys when there are any and the last save is at least kSaveInterval old: one
    // synced transaction at most once a second however often values change (a cascade of balls changes
    // records every frame, and a sync per frame is too much for phone storage). Does nothing while no
    // store is open.
    static void SaveIfDue();
    static constexpr double kSaveIntervalSeconds = 1.0;

    // The open store, opening the default one if needed.
    static PrefStore& Store();
};

}  // namespace zeph::engine
