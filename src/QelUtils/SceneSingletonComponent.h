#pragma once
// A singleton scene component whose object goes with the scene that was active when it was made
// (SingletonComponent's survives scene loads).

#include "QelUtils/SingletonComponent.h"
#include "engine/core/Component.h"

namespace zeph {

template <class T>
class SceneSingletonComponent : public detail::SingletonComponentBase<T, false> {
  protected:
    SceneSingletonComponent() = default;
    SceneSingletonComponent(const SceneSingletonComponent&) = default;
};

}  // namespace zeph
