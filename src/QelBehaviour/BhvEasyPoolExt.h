#pragma once
// BhvEasyPoolExt: the stack pool's operations that reach beyond one Get or Put — a return after a delay
// and filling a layout with exactly so many pooled children. The pool itself (BhvEasyPool) sits in the
// foundation library because its registries are built on it; these build on its Get and Put.

#include "QelUtils/pools/BhvEasyPool.h"
#include "engine/core/Routine.h"

namespace zeph {

struct BhvEasyPoolExt {
    // Puts `obj` back after `time` seconds of scaled game time, through a routine owned by the pool: it
    // ends without putting when the pool's object is deactivated or destroyed first. A pool that is not
    // active and enabled cannot start one (the engine logs it) and nothing is put.
    static engine::RoutineHandle Put(BhvEasyPool& pool, engine::GameObject* obj, float time);
    // The waiting routine behind Put(pool, obj, time).
    static engine::Routine PutDelay(BhvEasyPool& pool, engine::GameObject* obj, float time);

    // Makes `layout` hold exactly `maxCount` children: missing ones come from the pool (placed by their
    // local values under the layout), the ones past `maxCount` are hidden and put back. A missing layout
    // logs an error and changes nothing.
    static void FillChild(BhvEasyPool& pool, engine::Transform* layout, int maxCount);
};

}  // namespace zeph
