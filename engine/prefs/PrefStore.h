#pragma once
// One preference store: int, float and string values by key, cached in memory and written to a SQLite
// file on Save. `Prefs` is the static face the game uses; tests and tools may hold a store directly.
// Main thread only.
//
// The file is kept in WAL mode with synchronous=FULL: a Save is one transaction appended to the
// write-ahead log and synced once, so when Save returns true the values survive a crash, a kill or a
// power cut, and an interrupted Save leaves only an uncommitted log tail that SQLite drops on open.
// (Rollback mode would sync the journal, the database and the folder on every Save for the same
// guarantee; NORMAL instead of FULL in WAL mode may lose the last Saves on power loss.)

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace zeph::engine {

class PrefStore {
  public:
    // Opens or makes the store at `path` (missing folders are made with mode 0700, the file has mode
    // 0600). A file that is not a valid store is moved aside to "<path>.corrupt-<UTC time>" with a
    // warning, and a fresh store is made. When the file cannot be opened or written at all, an error
    // is logged and the store works in memory only: every Save returns false.
    explicit PrefStore(std::filesystem::path path);
    // Drops unsaved values, as a crash would; call Close or Save to keep them.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    // A missing key, or one that holds another type, gives `def`.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view def = "") const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the keys changed since the last Save in one transaction. True only when every value is
    // durably on disk; on failure the changes stay pending for the next Save.
    bool Save();
    // Saves, then releases the file; the store keeps answering from memory and later Saves fail.
    bool Close();

    // True while the store is backed by its file.
    bool OnDisk() const;
    // True while some change is not yet saved.
    bool HasUnsaved() const;
    const std::filesystem::path& Path() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zeph::engine
