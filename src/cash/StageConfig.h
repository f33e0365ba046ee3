#pragma once
// The practice balance's stage configuration: one AccountItemConfig per stage of the account, in
// order, and the holder that hands out the built-in configuration (one sine-out stage of 10000 over
// 1500 steps).

#include "QelUtils/Singleton.h"
#include "QelUtils/records/RecordFields.h"
#include "online/records/WithDrawMissionFalseData.h"

#include <string>
#include <tuple>
#include <vector>

namespace zeph {

struct AccountItemConfig {
    std::string name = "AccountConfig";
    float totalSteps = 300;
    int target = 2000000;
    int curveKind = 4;
    float bigStep = 1.5f;
    float smallStep = 0.1f;
    WithDrawJsonMissionFalseData mission;

    AccountItemConfig() = default;
    AccountItemConfig(std::string name_, float totalSteps_, int target_, int curveKind_, float bigStep_,
                      float smallStep_)
        : name(std::move(name_)),
          totalSteps(totalSteps_),
          target(target_),
          curveKind(curveKind_),
          bigStep(bigStep_),
          smallStep(smallStep_) {}

    static constexpr auto Fields() {
        using R = AccountItemConfig;
        return std::tuple{Field("name", &R::name),       Field("totalSteps", &R::totalSteps),
                          Field("target", &R::target),   Field("curveKind", &R::curveKind),
                          Field("bigStep", &R::bigStep), Field("smallStep", &R::smallStep),
                          Field("mission", &R::mission)};
    }
};

// Built with the one built-in stage: "account_item_1", 1500 steps, target 10000, sine out, steps 1.5
// and 0.1.
struct StageConfig {
    std::vector<AccountItemConfig> items = {DefaultItem()};
    int firstLimit = 880000;    // nothing reads it
    int secondLimit = 4280000;  // nothing reads it

    [[nodiscard]] static AccountItemConfig DefaultItem();
};

class StageConfigHolder : public Singleton<StageConfigHolder> {
  public:
    // Replaces the configuration with a fresh built-in one.
    void Load() { config_ = StageConfig{}; }
    // Another configuration (tests; the game has only the built-in one).
    void Set(StageConfig config) { config_ = std::move(config); }
    [[nodiscard]] const StageConfig& Config() const { return config_; }

  private:
    StageConfig config_;
};

inline AccountItemConfig StageConfig::DefaultItem() {
    AccountItemConfig item("account_item_1", 1500, 10000, 1, 1.5f, 0.1f);
    item.mission = WithDrawJsonMissionFalseData(10000, 10000, 1, 0, 30, 0, 17, 0);
    return item;
}

}  // namespace zeph
