/*
 * Holds the shared bus in a function-local static, created on first use.
 */
#include "QelUtils/QelEvents/GlobalEvent.h"

namespace zeph {

namespace {

std::shared_ptr<EventTarget>& Shared() {
    static std::shared_ptr<EventTarget> target;
    return target;
}

}  // namespace

EventTarget& GlobalEvent::Target() {
    if (!Shared()) Shared() = std::make_shared<EventTarget>();
    return *Shared();
}

// After a null target, the next Target() call makes a new bus.
void GlobalEvent::SetTarget(std::shared_ptr<EventTarget> target) {
    Shared() = std::move(target);
}

}  // namespace zeph
