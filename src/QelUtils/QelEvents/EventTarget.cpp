/*
 * Keeps listeners per key as shared, immutable lists: a change swaps in a new list, and a dispatch
 * walks the one it picked up at its start. No key maps to an empty list, because removal erases
 * the key with its last listener; the calls to front() rely on this. Changes and dispatches first
 * pass the disposed check, while the two queries just read the map.
 */
#include "QelUtils/QelEvents/EventTarget.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace zeph {

bool EventTarget::Usable(std::string_view operation) const {
    if (disposed_) engine::log::Error("EventTarget.{}: the bus was disposed", operation);
    return !disposed_;
}

void EventTarget::Listen(std::string_view eventType, const EventListener& callback) {
    if (!Usable("Listen")) return;
    const auto it = listeners_.find(eventType);
    if (it == listeners_.end()) {
        listeners_.emplace(std::string(eventType),
                           std::make_shared<const ListenerList>(ListenerList{callback}));
        return;
    }
    const ListenerList& list = *it->second;
    // Only a listener that is already the key's sole listener counts as a duplicate; a key of two or
    // more listeners takes the same listener again and calls it once per subscription.
    if (list.size() == 1 && list.front() == callback) return;
    // The first listener fixes the signature for its key, and a mismatch is logged and not added.
    if (list.front().Signature() != callback.Signature()) {
        engine::log::Error("Linsten: {} Error,You Must linsten Same Signed Function", eventType);
        return;
    }
    // Copied rather than appended in place, since a running dispatch may be iterating the old
    // list.
    auto grown = std::make_shared<ListenerList>(list);
    grown->push_back(callback);
    it->second = std::move(grown);
}

void EventTarget::Remove(std::string_view eventType, const EventListener& callback) {
    if (!Usable("Remove")) return;
    const auto it = listeners_.find(eventType);
    if (it == listeners_.end()) return;
    const ListenerList& list = *it->second;
    if (list.front().Signature() != callback.Signature()) {
        engine::log::Error("EventTarget.Remove: {} has listeners of another signature", eventType);
        return;
    }
    // Searches from the back, so the newest of several equal subscriptions goes and the earlier
    // ones keep their places.
    const auto last = std::find(list.rbegin(), list.rend(), callback);
    if (last == list.rend()) return;
    if (list.size() == 1) {
        listeners_.erase(it);
        return;
    }
    auto shrunk = std::make_shared<ListenerList>(list);
    // The distance to rend() is the index plus one. For [A, B, A, C] without A, last sits at index
    // 2, the distance is 3, and 3 - 1 erases index 2.
    shrunk->erase(shrunk->begin() + (std::distance(last, list.rend()) - 1));
    it->second = std::move(shrunk);
}

void EventTarget::DispatchErased(std::string_view eventType, std::type_index signature, const void* args) {
    if (!Usable("Dispatcher")) return;
    const auto it = listeners_.find(eventType);
    if (it == listeners_.end()) return;
    // The snapshot keeps this dispatch's list alive whatever the listeners do to the map.
    const std::shared_ptr<const ListenerList> snapshot = it->second;
    // Invoke casts args to the listener's own tuple type unchecked, so a mismatch must stop here.
    if (snapshot->front().Signature() != signature) {
        engine::log::Error("EventTarget.Dispatcher: {} was raised with arguments its listeners do not take",
                           eventType);
        return;
    }
    for (const EventListener& listener : *snapshot) {
        // Tested just before each call, because an earlier listener may have destroyed this one's
        // object. The skipped entry stays in the list until removed.
        if (!listener.TargetAlive()) {
            engine::log::Warn("EventTarget.Dispatcher: {} skipped a listener whose object is gone",
                              eventType);
            continue;
        }
        listener.Invoke(args);
    }
}

void EventTarget::RemoveTarget(const void* obj) {
    // Free functions have a null target, so a null obj would otherwise match them all.
    if (!Usable("RemoveTarget") || obj == nullptr) return;
    for (auto it = listeners_.begin(); it != listeners_.end();) {
        const ListenerList& list = *it->second;
        const auto bound = [obj](const EventListener& l) { return l.Target() == obj; };
        if (std::none_of(list.begin(), list.end(), bound)) {
            ++it;
            continue;
        }
        auto kept = std::make_shared<ListenerList>();
        std::copy_if(list.begin(), list.end(), std::back_inserter(*kept), std::not_fn(bound));
        if (kept->empty()) {
            it = listeners_.erase(it);
        } else {
            // A partly emptied key keeps its remaining listeners in their order.
            it->second = std::move(kept);
            ++it;
        }
    }
}

void EventTarget::RemoveAll() {
    if (!Usable("RemoveAll")) return;
    // Unlike Dispose, this leaves the bus open to new subscriptions.
    listeners_.clear();
}

void EventTarget::Dispose() {
    listeners_.clear();
    disposed_ = true;
}

bool EventTarget::HasKey(std::string_view eventType) const {
    return listeners_.find(eventType) != listeners_.end();
}

std::size_t EventTarget::ListenerCount(std::string_view eventType) const {
    // Counts subscriptions, so a listener held twice counts as two; an unknown key gives 0.
    const auto it = listeners_.find(eventType);
    return it == listeners_.end() ? 0 : it->second->size();
}

}  // namespace zeph
