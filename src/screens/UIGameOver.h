#pragma once
// UIGameOver: a replay window that no screen opens; its replay button starts the level display again.

#include "QelUI/UIPopAnimate.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Text.h"

namespace zeph {

class UIGameOver : public engine::ComponentT<UIGameOver> {
  public:
    engine::Handle<UIPopAnimate> pop;
    engine::Handle<engine::Text> winTip;
    engine::Handle<engine::Text> hightScore;
    engine::Handle<engine::Text> currentScore;
    engine::Handle<engine::Text> maxTip;

    static void RegisterMethods(engine::MethodTable<UIGameOver>& t) {
        t.Add("OnBtnClick", &UIGameOver::OnBtnClick);
    }

    void Awake() override;
    void Init();
    void Close();
    void OnBtnClick(const engine::MessageArg& arg);
};

}  // namespace zeph
