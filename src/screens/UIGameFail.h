#pragma once
// UIGameFail: the level-lost window: the stars reached, a retry of the same level, or the map.

#include "QelUI/UIPopAnimate.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Text.h"

namespace zeph {

class UIGameFail : public engine::ComponentT<UIGameFail> {
  public:
    engine::Handle<UIPopAnimate> pop;
    engine::Handle<engine::Text> LvText;
    engine::Handle<engine::Transform> starRoot;
    engine::Handle<engine::Transform> starpsRoot;

    static void RegisterMethods(engine::MethodTable<UIGameFail>& t) {
        t.Add("OnBtnClick", &UIGameFail::OnBtnClick);
    }

    void Start() override;
    void Init();
    void OnBtnClick(const engine::MessageArg& arg);
};

}  // namespace zeph
