/*
 * Start binds the buttons, while the balance is read in Init, so the window takes new figures just
 * when its opener calls Init.
 */
#pragma once
// UIFRBWithdraw: the practice balance's withdraw window: the bar toward 10000 and "balance/10000".

#include "QelUI/UIPopAnimate.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace zeph {

class UIFRBWithdraw : public engine::ComponentT<UIFRBWithdraw> {
  public:
    engine::Handle<engine::Image> bar;
    engine::Handle<engine::Text> barTxt;
    // May be empty: Init then still fills the bar and text, while Close does nothing.
    engine::Handle<UIPopAnimate> pop;

    static void RegisterMethods(engine::MethodTable<UIFRBWithdraw>& t) {
        t.Add("OnBtnClick", &UIFRBWithdraw::OnBtnClick);
    }

    void Start() override;
    void Init();
    void OnBtnClick(const engine::MessageArg& arg);
    void Close();
};

}  // namespace zeph
