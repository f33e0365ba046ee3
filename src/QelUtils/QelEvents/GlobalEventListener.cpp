/*
 * Subscribes on enable and unsubscribes on disable with an equal listener, under the key
 * remembered from enabling.
 */
#include "QelUtils/QelEvents/GlobalEventListener.h"

#include "QelUtils/QelEvents/GlobalEvent.h"

namespace zeph {

void GlobalEventListener::OnEnable() {
    subscribed_ = EVENT_NAME;
    listening_ = true;
    GlobalEvent::AddListener(subscribed_, this, &GlobalEventListener::OnMessageReceive);
}

void GlobalEventListener::OnDisable() {
    // Without a subscription there is nothing to remove.
    if (!listening_) return;
    listening_ = false;
    GlobalEvent::RemoveListener(subscribed_, this, &GlobalEventListener::OnMessageReceive);
}

void GlobalEventListener::OnMessageReceive() {
    // A copy: an action may change the list.
    const auto actions = events;
    for (const auto& action : actions) {
        // Calling an empty std::function would throw, so unset entries are skipped.
        if (action) action();
    }
}

}  // namespace zeph
