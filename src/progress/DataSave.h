#pragma once
// DataSave: the player's lasting progress as saved under "GAMEDataSave": prop counts, best stars per
// level, the highest level reached, levels won, the level last opened and the first-start flag. The
// field order is the order of the stored JSON text.

#include "QelUtils/records/RecordFields.h"
#include "QelUtils/records/SerializableDictionary.h"

#include <string>
#include <string_view>
#include <tuple>

namespace zeph {

struct DataSave {
    static constexpr std::string_view FullName = "DataSave";
    using WithDrawList = SerializableDictionary<std::string, int>;

    WithDrawList propData;         // "prop_" + prop name -> count
    WithDrawList levelStarRecord;  // "star_" + level index -> best stars
    int lv = 0;                    // index of the next level to play
    int level = 0;                 // levels won
    int preLv = 0;                 // level last opened
    bool isFirstGame = true;

    static constexpr auto Fields() {
        return std::tuple{Field("propData", &DataSave::propData),
                          Field("levelStarRecord", &DataSave::levelStarRecord),
                          Field("lv", &DataSave::lv),
                          Field("level", &DataSave::level),
                          Field("preLv", &DataSave::preLv),
                          Field("isFirstGame", &DataSave::isFirstGame)};
    }
};

}  // namespace zeph
