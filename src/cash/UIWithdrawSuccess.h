#pragma once
// UIWithdrawSuccess: the window after a successful withdrawal request. It shows the players' group link
// that the saved ad strategy carries and opens it on a tap (web addresses only).

#include "QelUI/UIPopAnimate.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/MethodTable.h"
#include "engine/ui/graphics/Text.h"

#include <string>

namespace zeph {

class UIWithdrawSuccess : public engine::ComponentT<UIWithdrawSuccess> {
  public:
    static void RegisterMethods(engine::MethodTable<UIWithdrawSuccess>& t) {
        t.Add("OnButtonClick", &UIWithdrawSuccess::OnButtonClick);
        t.Add("Close", &UIWithdrawSuccess::Close);
    }

    engine::Handle<engine::Text> linkLabel;
    std::string link;
    engine::Handle<UIPopAnimate> pop;

    // The caller has shown the window (UIManager::OpenWindow<UIWithdrawSuccess>(true)).
    void Init();
    void OnButtonClick();
    void Close();
};

}  // namespace zeph
