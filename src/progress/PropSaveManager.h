#pragma once
// PropSaveManager: the second, smaller prop store that only the head-up display's prop button reads.
// Its record starts empty at every run and is never read back from the store; it is written under
// "game" + "PropSaveManager.SaveData" when dirty.

#include "QelUtils/Singleton.h"
#include "QelUtils/records/RecordFields.h"
#include "QelUtils/records/SerializableDictionary.h"
#include "board/PropType.h"

#include <string>
#include <string_view>
#include <tuple>

namespace zeph {

class PropSaveManager : public Singleton<PropSaveManager> {
  public:
    static constexpr std::string_view kPrefix = "game";

    struct SaveData {
        static constexpr std::string_view FullName = "PropSaveManager.SaveData";
        SerializableDictionary<std::string, int> propData;  // "prop_" + prop name -> count
        int levelUpFruitCount = 0;
        int highScore = 0;

        static constexpr auto Fields() {
            return std::tuple{Field("propData", &SaveData::propData),
                              Field("levelUpFruitCount", &SaveData::levelUpFruitCount),
                              Field("highScore", &SaveData::highScore)};
        }
    };

    PropSaveManager();

    // A missing entry is created at 0 (dirty, no event).
    int GetCount(PropType type);
    bool HasProp(PropType type) { return GetCount(type) > 0; }
    // Adds `count`; Other changes nothing. With `notify`, "PropData_Dirty" follows.
    void Add(PropType type, int count, bool notify);
    void SaveIfDirty();

    [[nodiscard]] bool IsDirty() const { return dirty_; }
    [[nodiscard]] const SaveData& Record() const { return record_; }

  private:
    SaveData record_;
    bool dirty_ = false;
};

}  // namespace zeph
