/*
 * Resolves the service at each Get, so Set affects later calls; a reference from Get should not be
 * kept across a Set.
 */
#include "ads/AdServiceLocator.h"

#include "ads/OverSeaRPManager.h"

namespace zeph {

namespace {

std::shared_ptr<IAdService>& Slot() {
    static std::shared_ptr<IAdService> service;
    return service;
}

}  // namespace

IAdService& AdServiceLocator::Get() {
    if (!Slot()) return OverSeaRPManager::Instance();
    return *Slot();
}

void AdServiceLocator::Set(std::shared_ptr<IAdService> service) {
    Slot() = std::move(service);
}

}  // namespace zeph
