/*
 * Keeps the running level screen reachable through one static handle and hands its interface
 * markers to the shared GameSceneRefs. Awake does both, so it has to run before other code reads
 * the markers or calls Existing. Init then starts the level held in GameData, while Update keeps
 * the guide timer counting.
 */
#include "board/LevelScreenStandIn.h"

#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "board/GameData.h"
#include "board/GameFlowControl.h"
#include "board/GameSceneRefs.h"
#include "board/UIlevel.h"
#include "engine/time/Time.h"

namespace zeph {
namespace {
engine::Handle<LevelScreenStandIn>& Slot() {
    static engine::Handle<LevelScreenStandIn> instance;
    return instance;
}
}  // namespace

LevelScreenStandIn* LevelScreenStandIn::Existing() {
    return Slot().Get();
}

void LevelScreenStandIn::Awake() {
    Slot() = this;
    GameSceneRefs& refs = GameSceneRefs::Instance();
    refs.exchangeBtnTrans = exchangeBtnTrans;
    refs.launcherTrans = launcherTrans;
    refs.nextBallTrans = nextBallTrans;
    refs.topBorderTrans = topBorderTrans;
    refs.viewTopTrans = viewTopTrans;
    refs.cancelTrans = cancelTrans;
    refs.removeTrans = removeTrans;
    refs.exchangePosTrans1 = exchangePosTrans1;
    refs.exchangePosTrans2 = exchangePosTrans2;
    refs.cupsUITrans = cupsUITrans;
}

void LevelScreenStandIn::OnDestroy() {
    // A newer screen's Awake may already have taken the slot, so an older one clears it only while
    // it still holds itself.
    if (Slot().Get() == this) Slot() = {};
}

void LevelScreenStandIn::Update() {
    LastShowGuideTime += engine::Time::DeltaTime();
}

void LevelScreenStandIn::ClickEditorBtn() {
    // Outside a try-play the click does nothing.
    if (UIlevel::TryPlayFlag) GlobalEvent::Dispatcher(GameEvents::ShowEditor);
}

void LevelScreenStandIn::Init() {
    FirstShowGuide = false;
    GameFlowControl::Instance().StartLevel(GameData::I().mLv);
}

}  // namespace zeph
