#pragma once
// GlobalEventListener: a scene component that runs its action list whenever its event key is raised on
// the bus, while it is enabled. Scenes use it to wire an event to behaviour without code of their own.

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace zeph {

class GlobalEventListener : public engine::ComponentT<GlobalEventListener> {
  public:
    void OnEnable() override;
    void OnDisable() override;
    // Runs the actions, in order; none set does nothing.
    void OnMessageReceive();

    std::string EVENT_NAME = "DefaultEvent";
    std::vector<std::function<void()>> events;

  private:
    // The key actually subscribed, so that renaming EVENT_NAME while enabled still unsubscribes it.
    std::string subscribed_;
    bool listening_ = false;
};

}  // namespace zeph
