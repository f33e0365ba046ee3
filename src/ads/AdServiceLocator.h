#pragma once
// AdServiceLocator: where the game gets its ad service. Until the mediation facade exists it hands out a
// ScriptedAdService; tests put their own service in place with Set.

#include "ads/IAdService.h"

#include <memory>

namespace zeph {

class AdServiceLocator {
  public:
    static IAdService& Get();
    // Replaces the service (null: back to the default scripted one).
    static void Set(std::shared_ptr<IAdService> service);
};

}  // namespace zeph
