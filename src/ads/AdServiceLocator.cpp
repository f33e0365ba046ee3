#include "ads/AdServiceLocator.h"

#include "ads/ScriptedAdService.h"

namespace zeph {

namespace {

std::shared_ptr<IAdService>& Slot() {
    static std::shared_ptr<IAdService> service;
    return service;
}

}  // namespace

IAdService& AdServiceLocator::Get() {
    if (!Slot()) Slot() = std::make_shared<ScriptedAdService>();
    return *Slot();
}

void AdServiceLocator::Set(std::shared_ptr<IAdService> service) {
    Slot() = std::move(service);
}

}  // namespace zeph
