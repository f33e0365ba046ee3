#pragma once
// UIGameSignIn: the seven-day sign-in window. It shows the seven days with their rewards and states
// from the daily records and pays the day's props when the player taps the day that may be signed now.
// It owns the table of sign-in rewards and the icon rule every screen that shows a reward item uses.

#include "QelUI/UIPopAnimate.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "progress/ItemData.h"

#include <array>
#include <vector>

namespace zeph {

class UIGameSignIn : public engine::ComponentT<UIGameSignIn> {
  public:
    static constexpr int kDays = 7;

    // The rewards of each day, by day index.
    static const std::array<std::vector<ItemData>, kDays>& AllSignInData();
    // The icon index of a prop kind: the kind itself for 1, 2 and 3, else 0.
    static constexpr int GetSignInIconIndex(int type) { return type >= 1 && type <= 3 ? type : 0; }

    engine::Handle<UIPopAnimate> pop;
    engine::Handle<engine::Transform> dayRoot;  // the seven day cells (SignInItem), in day order

    // Pops in and fills the cells.
    void Init();
    void Refresh();
    // `day` counts from 1. Only the day that may be signed now pays; a successful sign-in closes.
    void ClickSignInBtn(int day);
    void ClickCloseBtn();
};

}  // namespace zeph
