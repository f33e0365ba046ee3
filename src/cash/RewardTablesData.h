#pragma once
// The practice balance's curve records: one stage of a reward curve (FRBAccountStage), the step rows
// nothing reads (RewardStepRow), and the JSON root that carries both (RewardTablesData).

#include "QelUtils/records/RecordFields.h"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace zeph {

// The curve state of one stage: `target` is paid out over `totalSteps` steps along the curve of
// `curveKind` (1 sine out, 2 quadratic out, 3 cubic out, 4 circular out, anything else linear).
struct FRBAccountStage {
    std::string name;
    float totalSteps = 0;
    float curStep = 0;
    int target = 0;
    int grantedSum = 0;
    int extraSum = 0;  // counted as granted; nothing changes it
    int curveKind = 0;
    float bigStep = 1;
    float smallStep = 1;

    static constexpr auto Fields() {
        using R = FRBAccountStage;
        return std::tuple{Field("name", &R::name),
                          Field("totalSteps", &R::totalSteps),
                          Field("curStep", &R::curStep),
                          Field("target", &R::target),
                          Field("grantedSum", &R::grantedSum),
                          Field("extraSum", &R::extraSum),
                          Field("curveKind", &R::curveKind),
                          Field("bigStep", &R::bigStep),
                          Field("smallStep", &R::smallStep)};
    }
};

struct RewardStepRow {
    std::string key;
    std::vector<int> firstValues;
    std::vector<int> secondValues;

    static constexpr auto Fields() {
        using R = RewardStepRow;
        return std::tuple{Field("key", &R::key), Field("firstValues", &R::firstValues),
                          Field("secondValues", &R::secondValues)};
    }
};

struct RewardTablesData {
    std::vector<FRBAccountStage> stages;
    std::vector<RewardStepRow> stepRows;

    static constexpr auto Fields() {
        using R = RewardTablesData;
        return std::tuple{Field("stages", &R::stages), Field("stepRows", &R::stepRows)};
    }
};

}  // namespace zeph
