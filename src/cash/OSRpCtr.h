#pragma once
// OSRpCtr: the red-bag balance display and its reward flights. Until the cash layer is built, a flight
// is logged once and lands nowhere; positions are the origin.

#include "engine/core/Math.h"

namespace zeph {

class OSRpCtr {
  public:
    enum class FlyKind { RB = 0, FRB = 1 };
    enum class SpawnType { Liner = 0, Explode = 1, Drop = 2 };

    static inline bool isBuyPop = false;

    // A flight of `count` coins from `from` to the red-bag counter; counted for tests.
    static void FlyItem(engine::Vec3 from, int count, SpawnType spawn, FlyKind kind);
    [[nodiscard]] static engine::Vec3 GetPosition();
    [[nodiscard]] static int Flights();
    static void ResetForTests();
};

}  // namespace zeph
