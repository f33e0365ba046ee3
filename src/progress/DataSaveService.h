/*
 * Forwards each IDataSave call to the DataSaveManager singleton and keeps no state of its own, so
 * changes made here and directly on the manager meet in the same record.
 */
#pragma once
// DataSaveService: the board's view of the saved progress (IDataSave) over DataSaveManager.

#include "board/ProgressServices.h"
#include "progress/DataSaveManager.h"

namespace zeph {

class DataSaveService final : public IDataSave {
  public:
    void Init() override { M().Init(); }
    void SaveIfDirty() override { M().SaveIfDirty(); }
    [[nodiscard]] int GetLv() const override { return M().GetLv(); }
    void SetLv(int level) override { M().SetLv(level); }
    void SetLevelStars(int level, int stars) override { M().SetLevelStars(level, stars); }
    // Not const, unlike GetLv, because asking for a prop without an entry adds one and marks the
    // record dirty.
    int GetPropCount(PropType prop) override { return M().GetPropCount(prop); }
    void AddProp(PropType prop, int count, bool notify) override { M().AddProp(prop, count, notify); }
    [[nodiscard]] bool HasProp(PropType prop) override { return M().HasProp(prop); }
    [[nodiscard]] bool IsFirstGame() const override { return M().IsFirstGame(); }
    void ClearFirstGame() override { M().ClearFirstGame(); }

  private:
    static DataSaveManager& M() { return DataSaveManager::Instance(); }
};

}  // namespace zeph
