#pragma once
// The optional observer of drag raycasts: when one is set, it sees every hit of every UIDragRaycast
// before the receivers do.

#include "engine/scene/Physics3D.h"

namespace zeph {

class DragRaycastManager {
  public:
    virtual ~DragRaycastManager() = default;
    static DragRaycastManager*& Instance() {
        static DragRaycastManager* instance = nullptr;
        return instance;
    }
    virtual void OnRaycastHit(const engine::RaycastHit3D& hit) { (void)hit; }
};

}  // namespace zeph
