#pragma once
// SignInItem: one day cell of the sign-in window: its label, reward, signed overlay, the highlight and
// bobbing of the day that may be signed now, and the button that signs it.

#include "QelBehaviour/BhvSine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace zeph {

class SignInItem : public engine::ComponentT<SignInItem> {
  public:
    engine::Handle<engine::Text> dayText;
    engine::Handle<BhvSine> sine;  // runs only on the day that may be signed now
    engine::Handle<engine::GameObject> receiveMask;
    engine::Handle<engine::Button> SignInBtn;
    // The reward icons: on days 1 to 6 a switch by icon index; day 7 shows its four rewards as laid out.
    engine::Handle<engine::Transform> rewardParent;
    engine::Handle<engine::Text> IconNum;
    engine::Handle<engine::GameObject> SignInEnd;
};

}  // namespace zeph
