#pragma once
// DataSaveManager: the one keeper of the player's lasting progress (DataSave). Every grant or use of a
// prop, every won level and the start-up go through it; each change marks the record dirty and the
// per-frame tick of scene "Game" writes it (SaveIfDirty). A won level's stars and level are also
// committed to disk by that same tick, so a kill right after a win keeps them.

#include "QelUtils/Singleton.h"
#include "board/PropType.h"
#include "progress/DataSave.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zeph {

class DataSaveManager : public Singleton<DataSaveManager> {
  public:
    static constexpr std::string_view kPrefix = "GAME";
    // Where an unreadable stored record is kept aside, as it was, before the game starts afresh.
    static constexpr std::string_view kDamagedKey = "GAMEDataSave.damaged";
    // One past the last level index: the highest `lv` a finished game can hold.
    static constexpr int kLevelCount = 1009;
    static constexpr int kMaxStars = 3;

    // Puts an empty record in place when there is none, loads the stored one over it and registers the
    // record with the flush registry.
    void Init();
    // A stored record replaces the current one. A stored text that cannot be read is logged, kept under
    // kDamagedKey and replaced by a fresh record; a level or star count out of range is clamped and
    // logged. Nothing stored leaves the current record in place.
    void Load();
    void Save();
    void SaveIfDirty();

    // Adds `count` (no lower bound). Other changes nothing; a use (count below 0) on the free-prop level
    // changes nothing. With `notify`, "PropData_Dirty" follows.
    void AddProp(PropType type, int count, bool notify);
    // A missing entry is created at 0 (dirty, no event).
    int GetPropCount(PropType type);
    bool HasProp(PropType type);
    [[nodiscard]] int GetLevelStars(int level) const;
    // Keeps the best: a count not above the stored one changes nothing.
    void SetLevelStars(int level, int stars);
    [[nodiscard]] int GetLv() const { return Record().lv; }
    void SetLv(int lv);
    [[nodiscard]] int GetLevel() const { return Record().level; }
    void SetLevel(int level);
    void SetPreLv(int preLv);
    [[nodiscard]] bool IsFirstGame() const { return Record().isFirstGame; }
    void ClearFirstGame();

    // The free-prop level rule of the level in play; false until the game context sets it.
    void SetFreePropLevelQuery(std::function<bool()> query) { isFreePropLevel_ = std::move(query); }
    [[nodiscard]] bool IsFreePropLevel() const { return isFreePropLevel_ && isFreePropLevel_(); }

    [[nodiscard]] bool IsDirty() const { return dirty_; }
    [[nodiscard]] const DataSave& Record() const;

    static std::string PropKey(PropType type);
    static std::string StarKey(int level);

  private:
    DataSave& Mutable();
    void MarkDirty() { dirty_ = true; }
    void MarkCommit() { dirty_ = commit_ = true; }
    bool Clamp(DataSave& record);

    std::optional<DataSave> record_;
    bool dirty_ = false;
    bool commit_ = false;  // the next SaveIfDirty also commits the store (a won level)
    std::function<bool()> isFreePropLevel_;
};

}  // namespace zeph
