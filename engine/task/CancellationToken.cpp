#include "engine/task/CancellationToken.h"

#include "engine/core/Log.h"
#include "engine/task/detail/PromiseBase.h"

namespace zeph::engine {

CancellationToken::CancellationToken(LifeWatch owner) : owner_(std::move(owner)), watchesOwner_(true) {}

bool CancellationToken::IsCancellationRequested() const {
    if (flag_ && *flag_) return true;
    if (watchesOwner_ && !owner_.Alive()) return true;
    return also_ && also_->IsCancellationRequested();
}

bool CancellationToken::CanBeCanceled() const {
    return flag_ || watchesOwner_ || also_;
}

CancellationToken CancellationToken::Either(CancellationToken first, CancellationToken second) {
    if (!first.CanBeCanceled()) return second;
    if (!second.CanBeCanceled()) return first;
    first.also_ = std::make_shared<const CancellationToken>(std::move(second));
    return first;
}

CancellationSource::CancellationSource() : flag_(std::make_shared<bool>(false)) {}

CancellationToken CancellationSource::Token() const {
    if (!flag_) {
        log::Warn("CancellationSource::Token on a moved-from source gives a token that never cancels");
        return {};
    }
    return CancellationToken(std::shared_ptr<const bool>(flag_));
}

bool CancellationSource::IsCancellationRequested() const {
    return flag_ && *flag_;
}

void CancellationSource::Cancel() {
    if (!flag_) {
        log::Warn("CancellationSource::Cancel on a moved-from source does nothing");
        return;
    }
    if (*flag_) return;
    *flag_ = true;
    detail::SweepSoon();
}

}  // namespace zeph::engine
