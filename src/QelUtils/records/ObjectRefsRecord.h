#pragma once
// Five references to engine objects; each reads null once its object is destroyed.

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace zeph {

struct ObjectRefsRecord {
    engine::Handle<engine::Object> obj1;
    engine::Handle<engine::Object> obj2;
    engine::Handle<engine::Object> obj3;
    engine::Handle<engine::Object> obj4;
    engine::Handle<engine::Object> obj5;
};

}  // namespace zeph
