#pragma once
// AnimCallElement: turns an animation event ("PlayAnimCall", called by name from the object's animation)
// into callbacks that code attaches, such as the win window's end of its opening animation.

#include "engine/core/Component.h"

#include <functional>
#include <vector>

namespace zeph {

class AnimCallElement : public engine::ComponentT<AnimCallElement> {
  public:
    static void RegisterMethods(engine::MethodTable<AnimCallElement>& t);

    // Calls every attached callback, in the order attached.
    void PlayAnimCall();

    std::vector<std::function<void()>> animCall;
};

}  // namespace zeph
