#pragma once
// Zeph::UIGameMain: the outer frame of the game screen in scene "Game": the settings, red-bag box and
// more-games buttons, the per-frame ticks of the second prop store, the earning idle timer and the
// session store, and the game's start when the scene starts. PropBtn: a self-contained prop button that
// shows a count from the second prop store.

#include "QelUI/UISwitchChild.h"
#include "board/PropType.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Text.h"

namespace zeph {
namespace Zeph {

class UIGameMain : public engine::ComponentT<UIGameMain> {
  public:
    engine::Handle<engine::Transform> trsGameMainRoot;
    engine::Handle<engine::GameObject> prop_eliminate;
    engine::Handle<engine::GameObject> prop_rainBall;
    engine::Handle<engine::GameObject> prop_bombBall;
    engine::Handle<engine::GameObject> box;

    static void RegisterMethods(engine::MethodTable<UIGameMain>& t) {
        t.Add("OnBtnClick", &UIGameMain::OnBtnClick);
    }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnBtnClick(const engine::MessageArg& arg);
    void RefreshProp_Box(bool show);
    void Init() {}
    void Close();
    void WatchRewardAd();
    void ProductReferral();
};

}  // namespace Zeph

class PropBtn : public engine::ComponentT<PropBtn> {
  public:
    engine::Handle<UISwitchChild> propSwitch;  // 1 when the prop is missing
    engine::Handle<engine::Text> propNum;
    PropType e_PropType = PropType::Bomb;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void PropClick();
    void RefreshCount();
};

}  // namespace zeph
