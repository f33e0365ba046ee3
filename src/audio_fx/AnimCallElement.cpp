#include "audio_fx/AnimCallElement.h"

namespace zeph {

void AnimCallElement::RegisterMethods(engine::MethodTable<AnimCallElement>& t) {
    t.Add("PlayAnimCall", &AnimCallElement::PlayAnimCall);
}

void AnimCallElement::PlayAnimCall() {
    // A callback may attach another: call the ones attached when the event came.
    const auto calls = animCall;
    for (const auto& call : calls) {
        if (call) call();
    }
}

}  // namespace zeph
