#pragma once
// UIGameMain: the level's head-up display: level title, score, star bar, balls left, the four prop
// buttons, the swap and pause buttons, the red-bag box and the hints of the first levels. It is a child
// of the window host placed in scene "Game" and listed in the host's enter list: it wakes at load, hands
// its interface markers to the board's scene references and hides; GameManager.StartGame shows it and
// calls Init for each level.

#include "QelUI/UISwitchChild.h"
#include "board/LevelScreenStandIn.h"
#include "board/PropType.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

#include <array>

namespace zeph {

class UIGameMain : public engine::ComponentT<UIGameMain> {
  public:
    static constexpr float kGuideIdleSeconds = 8.0f;

    std::array<engine::Handle<engine::Text>, 4> txtPropArr;
    engine::Handle<engine::Text> LvText;
    engine::Handle<engine::Transform> PropBtnTrans;
    std::array<engine::Handle<UISwitchChild>, 4> childPropArr;
    engine::Handle<engine::Text> ScoreText;
    engine::Handle<engine::Text> BallNumText;
    engine::Handle<engine::Transform> starRoot;
    engine::Handle<engine::CanvasGroup> propBtnRoot;
    engine::Handle<engine::CanvasGroup> cupsRoot;
    engine::Handle<engine::Transform> propBtnMovePos;
    engine::Handle<engine::Transform> exchangeBtnTrans;
    engine::Handle<engine::Transform> paokouTrans;
    engine::Handle<engine::Transform> nextBallTrans;
    engine::Handle<engine::Transform> TopBorderTrans;
    engine::Handle<engine::Transform> ViewTopTrans;
    engine::Handle<engine::Transform> CancelTrans;
    engine::Handle<engine::Transform> RemoveTrans;
    engine::Handle<engine::Transform> ExchangePos_1;
    engine::Handle<engine::Transform> ExchangePos_2;
    engine::Handle<engine::Transform> CupsUITrans;
    engine::Handle<engine::Transform> RandomBallBtn;
    engine::Handle<engine::GameObject> comboTip;
    engine::Handle<engine::Image> imgStarPg;
    engine::Handle<engine::GameObject> m_ShootBallGuide;
    engine::Handle<engine::GameObject> m_ShootRefringenceBallGuide;
    engine::Handle<engine::GameObject> m_UsePropGuide;

    // Set by the board once the level's hint has been shown; cleared at each level start. The board
    // keeps the value (it cannot see this display), so both names are one variable.
    static inline bool& FirstShowGuide = LevelScreenStandIn::FirstShowGuide;
    // Idle seconds without aiming on level indexes 0 and 1; the aim line resets it. It keeps counting
    // across those levels.
    static inline float& LastShowGuideTime = LevelScreenStandIn::LastShowGuideTime;

    static void RegisterMethods(engine::MethodTable<UIGameMain>& t) {
        t.Add("OnBtnClick", &UIGameMain::OnBtnClick);
    }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Init();
    void Close();
    void OnBtnClick(const engine::MessageArg& arg);
    void UseProp(PropType type);
    void ShowGuidePanel(bool show);
    void ShowPropRoot(bool hide, bool animated);
    void ResetScoreAndStars();
    void RefreshBallNum();
    void RefreshPropCount();
    void RefreshStarProgress(int index);
    void RefreshScore();
    void ShowComboTip();
    void OnPropRootMoveTween();
    void HideGuides();
    void WatchRewardAd();

  private:
    void OnGameStart();
    void OnUsePropEnd() {}
    void HideComboTip();
    engine::GameObject* HintOf(int level) const;
};

}  // namespace zeph
