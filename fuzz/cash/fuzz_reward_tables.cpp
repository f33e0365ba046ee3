// Loads arbitrary bytes as the reward tables text and as the practice record, then computes and books
// grants of every kind on every stage read, and sets the account up on them.
#include "QelUtils/prefs/MemoryPrefsStore.h"
#include "QelUtils/prefs/PrefsJsonStore.h"
#include "cash/FRBAccountManager.h"
#include "cash/RewardTableRegistry.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zeph;
    static const bool quiet = [] {
        engine::log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Seeding from the input's length makes a replay of the same bytes draw the same random
    // numbers.
    engine::Random::Seed(size);
    // Both tables are shared by the whole process, so rows from the previous input would otherwise
    // mix with this one.
    RewardTableRegistry::GrowthTable().Clear();
    RewardTableRegistry::StepTable().Clear();
    RewardTableRegistry::Instance().Load(text);
    RewardGrowthTable& table = RewardTableRegistry::GrowthTable();
    for (const auto& stage : table.Stages()) {
        // The cast adds the raw value 9 beside the four named kinds, to reach the handling of a
        // kind outside them.
        for (RewardAddType type : {RewardAddType::Big, RewardAddType::Normal, RewardAddType::Small,
                                   RewardAddType::Custom, static_cast<RewardAddType>(9)}) {
            const int grant = table.GetGrant(stage->name, type);
            // Booking happens inside the walk over Stages(), so AddGrant must not add or remove
            // stages. Later kinds are computed on a stage that already holds the earlier grants.
            table.AddGrant(stage->name, grant, type);
            (void)table.Calculator().CurveValue(stage->curStep);
        }
    }
    RewardTableRegistry::Instance().SaveIfDirty();

    auto store = std::make_shared<MemoryPrefsStore>();
    PrefsJsonStore::Instance().SetStore(store);
    // The store is replaced first and the account destroyed second, so the account used below
    // starts on an empty store without values from the last input.
    FRBAccountManager::Destroy();
    FRBAccountManager& account = FRBAccountManager::Instance();
    account.Load(text);
    account.Init();
    for (int i = 0; i < 4; ++i) {
        (void)account.GetValue(RewardAddType::Normal);
        account.AddValue();
    }
    account.SaveIfDirty();
    // Detached only after the account has saved, since that save still needs the store.
    PrefsJsonStore::Instance().SetStore(nullptr);
    return 0;
}
