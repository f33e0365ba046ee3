#pragma once
// AdServiceLocator: where the game gets its ad service: the mediation facade OverSeaRPManager, unless a
// test or tool put another service in place with Set.

#include "ads/IAdService.h"

#include <memory>

namespace zeph {

class AdServiceLocator {
  public:
    static IAdService& Get();
    // Replaces the service (null: back to the facade).
    static void Set(std::shared_ptr<IAdService> service);
};

}  // namespace zeph
