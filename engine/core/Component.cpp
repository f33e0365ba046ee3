/*
 * Passes a component's enabled switch, delayed calls and routines on to the one World, which holds
 * the queues behind them. A method name is turned into an index of the type's method table first,
 * and the queue stores that index. Starting work is refused once the component is being destroyed,
 * while cancelling and stopping carry no such check.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/internal/World.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace zeph::engine {

using detail::World;

Component::~Component() = default;

std::unique_ptr<Component> detail::CannotClone(const Component& c) {
    log::Warn("a component of '{}' cannot be copied; the clone goes without it",
              c.gameObject() ? c.gameObject()->Name() : std::string("?"));
    return nullptr;
}

void Component::SetEnabled(bool enabled) {
    World::Get().SetEnabled(this, enabled);
}

namespace {

// Gives a negative index both when the type has no method table and when the table lacks the name.
// An empty `what` keeps a miss silent, as cancelling and asking need.
int FindMethod(const Component& c, std::string_view method, std::string_view what) {
    const MethodTableBase* table = c.Methods();
    const int index = table ? table->Find(method) : -1;
    if (index < 0 && !what.empty()) {
        log::Warn("{}: no method '{}' callable by name on a component of '{}'", what, method,
                  c.gameObject() ? c.gameObject()->Name() : std::string("?"));
    }
    return index;
}

}  // namespace

void Component::Invoke(std::string_view method, float delay) {
    if (destroying_ || !owner_) return;
    const int index = FindMethod(*this, method, "Invoke");
    if (index < 0) return;
    // A negative or NaN delay becomes 0, so the call is due at the current time; the final 0 marks
    // a call that does not repeat.
    World::Get().calls.Schedule(this, index, Time::Now() + std::max(0.0f, delay), 0);
}

void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
    if (destroying_ || !owner_) return;
    const int index = FindMethod(*this, method, "InvokeRepeating");
    if (index < 0) return;
    // A rate of zero would be due again at once, forever, inside one frame.
    if (!(rate > 0.0f)) {
        // A NaN rate ends up here too, since it fails every comparison.
        log::Warn("InvokeRepeating '{}' with a repeat rate of {} (must be positive)", method, rate);
        return;
    }
    World::Get().calls.Schedule(this, index, Time::Now() + std::max(0.0f, delay), rate);
}

void Component::CancelInvoke() {
    World::Get().calls.Cancel(this, -1);
}

void Component::CancelInvoke(std::string_view method) {
    const int index = FindMethod(*this, method, "");
    // The check matters: Cancel takes a negative index as every method, so an unknown name would
    // end all the component's calls.
    if (index >= 0) World::Get().calls.Cancel(this, index);
}

bool Component::IsInvoking(std::string_view method) const {
    const int index = FindMethod(*this, method, "");
    return index >= 0 && World::Get().calls.Pending(this, index);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (destroying_ || !IsActiveAndEnabled()) {
        log::Warn("StartCoroutine on an inactive or disabled component of '{}'",
                  owner_ ? owner_->Name() : std::string("?"));
        return {};
    }
    return World::Get().routines.Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    World::Get().routines.Stop(handle);
}

void Component::StopAllCoroutines() {
    World::Get().routines.StopAll(this);
}

}  // namespace zeph::engine
