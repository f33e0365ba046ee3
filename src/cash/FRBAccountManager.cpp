/*
 * Keeps the practice balance and hands out grants in two steps: GetValue draws an amount and holds
 * it in pendingValue_, and AddValue pays it into the balance and books it on the current stage's
 * curve. The stage follows from the balance and the configured targets, and is worked out again
 * after each payment. Payments only mark the record dirty; SaveIfDirty writes it to the store.
 */
#include "cash/FRBAccountManager.h"

#include "QelUtils/LogOnce.h"
#include "QelUtils/prefs/PrefsJsonStore.h"
#include "QelUtils/records/JsonRecord.h"
#include "cash/RewardTableRegistry.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace zeph {

// The order matters: Init reads the stage configuration, looks up existing stages in the reward
// table and picks the current stage from the balance, so all three must be loaded before it runs.
void FRBAccountManager::SetUpPracticeAccount() {
    StageConfigHolder::Instance().Load();
    FRBAccountManager& account = Instance();
    account.Load("");
    RewardTableRegistry::Instance().Load("");
    account.Init();
}

int FRBAccountManager::GetValue(RewardAddType type) {
    // Both ranges include both ends. The ceiling is drawn first, then the grant's factor.
    const int ceiling = engine::Random::Range(8500, 9000);
    // The ceiling is drawn anew on each call, so refusal is random between the bounds: a balance
    // of 8700 gets nothing against a draw of 8600 but still gets a grant against 8900. From 9000
    // up it is always refused.
    if (GetBalance() >= ceiling) return 0;
    if (!accountData_)
        LogOnce("FRBAccountManager.GetValue", "the practice account (not set up: a grant from 5 to 9)");
    if (IsStage(curState_) && growthTable_) {
        pendingValue_ = growthTable_->GetGrant(stages_[static_cast<std::size_t>(curState_)]->name, type);
        engine::log::Info("FRBAccountManager  GetValue = " + std::to_string(pendingValue_));
        // A zero from the table is not returned; it falls through to the random grant below.
        if (pendingValue_ != 0) return pendingValue_;
    }
    pendingValue_ = engine::Random::Range(5, 10);
    return pendingValue_;
}

void FRBAccountManager::AddValue() {
    if (!accountData_) {
        // Without a record there is nowhere to pay to.
        LogOnce("FRBAccountManager.AddValue", "the practice account (not set up: nothing booked)");
        pendingValue_ = 0;
        return;
    }
    const int grant = pendingValue_;
    if (grant == 0) {
        // A grant is paid once: a second AddValue (e.g. after a GetValue of 0 at the ceiling, which keeps
        // nothing to pay) neither pays nor moves the curve.
        engine::log::Debug("FRBAccountManager: no grant to pay");
        return;
    }
    pendingValue_ = 0;
    // The sum is made in 64 bits and then capped, so it cannot overflow: 2147483640 + 10 is stored
    // as 2147483647.
    accountData_->balance = static_cast<int>(
        std::min<std::int64_t>(std::int64_t{accountData_->balance} + grant, std::numeric_limits<int>::max()));
    // curState_ still names the stage from before this payment, so a grant that crosses a target
    // is booked on the stage it started from.
    if (IsStage(curState_) && growthTable_) {
        growthTable_->AddGrant(stages_[static_cast<std::size_t>(curState_)]->name, grant, addType);
    } else if (!stages_.empty() && growthTable_) {
        // Past the last stage the grant goes on the fifth stage, or the last one when there are fewer.
        const std::size_t index = std::min<std::size_t>(4, stages_.size() - 1);
        growthTable_->AddGrant(stages_[index]->name, grant, RewardAddType::Small);
    } else {
        engine::log::Warn("FRBAccountManager: no stage to book the grant of {} on", grant);
    }
    RefreshCurState();
    engine::log::Info(
        fmt::format("FRBAccountManager  AddValue = {} addType = {}", grant, RewardAddTypeName(addType)));
    dirty_ = true;
}

// Picks the first item, in list order, whose target is strictly above the balance. With targets
// 100 and 300, a balance of 99 gives 0, 100 gives 1, and 300 gives 2, the item count, meaning past
// the last stage.
void FRBAccountManager::RefreshCurState() {
    const int balance = GetBalance();
    const std::vector<AccountItemConfig>* items = stageConfig_ ? &stageConfig_->items : nullptr;
    const int count = items ? static_cast<int>(items->size()) : 0;
    for (int i = 0; i < count; ++i) {
        if ((*items)[static_cast<std::size_t>(i)].target > balance) {
            curState_ = i;
            return;
        }
    }
    curState_ = count;
    engine::log::Info("FRBAccountManager  curState = " + std::to_string(count));
}

// Empty text means the saved record is read from the store; other text is parsed as the record
// itself. The current stage is not updated here, so Init or RefreshCurState has to follow.
void FRBAccountManager::Load(std::string_view text) {
    if (text.empty()) {
        accountData_ = FRBAccountData{};
        LoadFromStore();
        return;
    }
    FRBAccountData read;
    try {
        FromJson(text, read);
    } catch (const JsonRecordError& e) {
        engine::log::Error("FRBAccountManager: the practice record cannot be read ({}); starting from 0",
                           e.what());
        // Drops any field that was filled before the parse failed.
        read = FRBAccountData{};
    }
    accountData_ = read;
}

void FRBAccountManager::LoadFromStore() {
    if (!accountData_) accountData_ = FRBAccountData{};
    try {
        PrefsJsonStore::Instance().Load(kSavePrefix, *accountData_);
    } catch (const JsonRecordError& e) {
        // An unreadable record must not keep the game from starting: its text is kept aside and the
        // balance starts from 0, written back by the next save.
        engine::log::Error(
            "FRBAccountManager: the stored {} cannot be read ({}); kept under {}, starting from 0", e.Key(),
            e.what(), kDamagedKey);
        if (const auto& store = PrefsJsonStore::Instance().Store()) store->SetString(kDamagedKey, e.Text());
        accountData_ = FRBAccountData{};
        // Lets the next SaveIfDirty replace the unreadable record even if no grant is paid.
        dirty_ = true;
    }
}

void FRBAccountManager::Save() {
    if (accountData_) PrefsJsonStore::Instance().Save(kSavePrefix, *accountData_);
}

void FRBAccountManager::SaveIfDirty() {
    if (!dirty_) return;
    dirty_ = false;
    Save();
}

// A stage already in the table is reused as it is; configuration values are copied only into a
// newly made one. stages_ gets one entry per configured item in the same order, which is why
// curState_, an index into the items, can also index stages_.
void FRBAccountManager::Init() {
    growthTable_ = &RewardTableRegistry::GrowthTable();
    stageConfig_ = StageConfigHolder::Instance().Config();
    // Without this a repeated Init would append the stages a second time.
    stages_.clear();
    for (const AccountItemConfig& item : stageConfig_->items) {
        std::shared_ptr<FRBAccountStage> stage = growthTable_->Find(item.name);
        if (!stage) {
            stage = std::make_shared<FRBAccountStage>();
            stage->name = item.name;
            stage->totalSteps = item.totalSteps;
            stage->target = item.target;
            stage->curveKind = item.curveKind;
            stage->bigStep = item.bigStep;
            stage->smallStep = item.smallStep;
            growthTable_->Add(stage);
        }
        stages_.push_back(std::move(stage));
    }
    RefreshCurState();
}

}  // namespace zeph
