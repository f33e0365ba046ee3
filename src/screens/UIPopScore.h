#pragma once
// UIPopScore: the rating popup, five star buttons (StarRate) under `starGroup`. A rating lights that many
// stars and records that the player rated (not the rating); four or five stars open the store page (the
// setting "app.storeUrl"), fewer get a thank-you toast; then the popup closes.

#include "QelUI/UIPopAnimate.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string_view>

namespace zeph {

class UIPopScore : public engine::ComponentT<UIPopScore> {
  public:
    static constexpr std::string_view kStoreUrlKey = "app.storeUrl";

    // Five star children; each star's first child is its lit mark, the fifth's an image with a fill.
    engine::Handle<engine::Transform> starGroup;
    engine::Handle<UIPopAnimate> pop;

    static void RegisterMethods(engine::MethodTable<UIPopScore>& t) {
        t.Add("RateUs", &UIPopScore::RateUsMessage);
    }

    // On top of its siblings, popping in.
    void Init();
    void RateUs(int stars);
    void Close();

  private:
    void RateUsMessage(const engine::MessageArg& arg);
};

}  // namespace zeph
