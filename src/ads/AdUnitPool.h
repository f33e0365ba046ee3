#pragma once
// AdUnitPool<Info>: one ad kind's pool of one network: every unit the strategy lists kept loaded, the
// loaded ads by unit id, and the best one published. A load that ends in any way clears the unit's
// loading mark; a failed load (or one that ended in an error) brings one reload of the kind after the
// failure pause, and while that reload waits no second one is started: the pause after a failure holds
// however many units fail. After-show reloads are started by the wrapper and run besides.
//
// Ties: among equal values the unit first in id order stays best.

#include "engine/core/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Wait.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zeph {

// Bid values compared as a total order in which a value that is not a number is lowest.
[[nodiscard]] inline bool BidLess(double a, double b) {
    if (std::isnan(a)) return !std::isnan(b);
    if (std::isnan(b)) return false;
    return a < b;
}

template <class Info>
class AdUnitPool {
  public:
    struct Hooks {
        std::function<const std::vector<std::string>*()> units;  // null: no strategy or list
        std::function<bool(const std::string&)> ready;           // the SDK's readiness test
        std::function<engine::Task<std::optional<Info>>(const std::string&)> load;
        std::function<double(const Info&)> value;
        std::function<void(const std::string&, const Info&)> publish;
        std::function<void()> initLog;
        std::function<void()> alreadyLoadingLog;
    };

    std::map<std::string, Info> pool;
    std::vector<std::string> staleIds;
    std::map<std::string, bool> loading;
    std::optional<Info> best;
    int reloadAfterFailMs = 11000;
    // Counts for tests and stress runs.
    int loadsStarted = 0;
    int loadsFailed = 0;

    explicit AdUnitPool(Hooks hooks) : hooks_(std::move(hooks)) {}

    void Init() {
        if (hooks_.initLog) hooks_.initLog();
        staleIds.clear();
        const std::vector<std::string>* units = hooks_.units ? hooks_.units() : nullptr;
        if (units == nullptr) return;
        for (const auto& [id, info] : pool) {
            if (std::find(units->begin(), units->end(), id) == units->end()) staleIds.push_back(id);
        }
        for (const std::string& id : staleIds) pool.erase(id);
        // A copy: a load may end at once and change the strategy's lists meanwhile.
        const std::vector<std::string> ids = *units;
        for (const std::string& id : ids) Load(id).Forget();
    }

    engine::Task<> Load(std::string id) {
        if (id.empty()) co_return;
        if (pool.count(id) != 0 && hooks_.ready(id)) co_return;
        if (loading[id]) {
            if (hooks_.alreadyLoadingLog) hooks_.alreadyLoadingLog();
            co_return;
        }
        loading[id] = true;
        ++loadsStarted;
        std::optional<Info> info;
        bool failed = false;
        try {
            info = co_await hooks_.load(id);
        } catch (const std::exception& e) {
            engine::log::Warn("ad pool: the load of {} ended in an error ({}); it counts as failed", id,
                              e.what());
            failed = true;
        }
        loading[id] = false;
        if (info && !failed) {
            pool[id] = *info;
            PublishBest();
            co_return;
        }
        ++loadsFailed;
        if (failReloadWaiting_) co_return;
        failReloadWaiting_ = true;
        ReloadAfterFailure().Forget();
    }

    engine::Task<> ReloadAfter(int ms) {
        co_await engine::async::Delay(ms);
        Init();
    }

    // The unit's ad was used: it leaves the pool and the next best is published.
    void OnShown(const std::string& id) {
        pool.erase(id);
        if (pool.empty()) {
            best.reset();
            return;
        }
        PublishBest();
    }

    [[nodiscard]] bool FailReloadWaiting() const { return failReloadWaiting_; }

  private:
    engine::Task<> ReloadAfterFailure() {
        co_await engine::async::Delay(reloadAfterFailMs);
        failReloadWaiting_ = false;
        Init();
    }

    void PublishBest() {
        const std::pair<const std::string, Info>* top = nullptr;
        for (const auto& entry : pool) {
            if (top == nullptr || BidLess(hooks_.value(top->second), hooks_.value(entry.second)))
                top = &entry;
        }
        if (top == nullptr) return;
        best = top->second;
        if (hooks_.publish) hooks_.publish(top->first, top->second);
    }

    Hooks hooks_;
    bool failReloadWaiting_ = false;
};

}  // namespace zeph
