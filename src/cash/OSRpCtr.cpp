#include "cash/OSRpCtr.h"

#include "QelUtils/LogOnce.h"

namespace zeph {

namespace {
int gFlights = 0;
}

void OSRpCtr::FlyItem(engine::Vec3, int, SpawnType, FlyKind) {
    ++gFlights;
    LogOnce("OSRpCtr.FlyItem", "the red-bag flight");
}

engine::Vec3 OSRpCtr::GetPosition() {
    return {};
}

int OSRpCtr::Flights() {
    return gFlights;
}

void OSRpCtr::ResetForTests() {
    gFlights = 0;
}

}  // namespace zeph
