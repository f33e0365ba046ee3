#pragma once
// LevelScreenStandIn: a plain level screen until the head-up display is built. It carries the level
// screen's interface markers (launcher, queued ball, top border, view top, exchange button and its two
// waypoints, aim limit, remove point, pots), puts them into GameSceneRefs when it is created, and its
// Init starts the level in play through GameFlowControl::StartLevel. It also carries the two guide
// values the board writes, and during a try-play a button back to the editor.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zeph {

class LevelScreenStandIn : public engine::ComponentT<LevelScreenStandIn> {
  public:
    // Set by the board's first end of turn on levels 0 to 2; false when the screen resets it.
    static inline bool FirstShowGuide = false;
    // Seconds since the shoot guide was last shown; the aim line sets it to 0 on levels 0 and 1.
    static inline float LastShowGuideTime = 0;

    // The stand-in of the running scene, or null.
    [[nodiscard]] static LevelScreenStandIn* Existing();

    engine::Handle<engine::Transform> exchangeBtnTrans;
    engine::Handle<engine::Transform> launcherTrans;
    engine::Handle<engine::Transform> nextBallTrans;
    engine::Handle<engine::Transform> topBorderTrans;
    engine::Handle<engine::Transform> viewTopTrans;
    engine::Handle<engine::Transform> cancelTrans;
    engine::Handle<engine::Transform> removeTrans;
    engine::Handle<engine::Transform> exchangePosTrans1;
    engine::Handle<engine::Transform> exchangePosTrans2;
    engine::Handle<engine::Transform> cupsUITrans;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    // Opens the screen: resets the guide mark and starts the level in play.
    void Init();
    // Its button shown during a try-play: back to the editor, as the settings window's map button does.
    static void ClickEditorBtn();
};

}  // namespace zeph
