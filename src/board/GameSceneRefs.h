#pragma once
// GameSceneRefs: the scene references and world anchors that the board, the balls and the aim line
// share. The game scene's components fill the references when they are created (GameManager, the
// board, the level screen, the aim line); GameFlowControl::PlaceAnchors works out the world points.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace zeph::engine {
class Canvas;
class CameraComponent;
class Transform;
}  // namespace zeph::engine

namespace zeph {

class GameSceneRefs {
  public:
    [[nodiscard]] static GameSceneRefs& Instance();

    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::CameraComponent> camera;
    engine::Handle<engine::Transform> uiEffectRoot;
    engine::Handle<engine::Transform> gameEffectRoot;
    engine::Handle<engine::Transform> aimLine;
    engine::Handle<engine::Transform> cancelTrans;  // touches below its height do not aim
    engine::Handle<engine::Transform> topBorderTrans;
    engine::Vec3 topBorderPos{};
    engine::Vec3 topBorderStartPos{};
    engine::Vec3 meshesStartPos{};
    engine::Handle<engine::Transform> viewTopTrans;
    engine::Vec3 viewTopPos{};  // a shot ball above it is lost
    engine::Handle<engine::Transform> exchangeBg;
    engine::Handle<engine::Transform> launcher;
    engine::Vec3 nextBallPos{};
    engine::Handle<engine::Transform> exchangePosTrans1;
    engine::Handle<engine::Transform> exchangePosTrans2;
    engine::Vec3 exchangePos1{};
    engine::Vec3 exchangePos2{};
    engine::Handle<engine::Transform> exchangeBtnTrans;
    engine::Handle<engine::Transform> launcherTrans;
    engine::Handle<engine::Transform> nextBallTrans;
    engine::Handle<engine::Transform> removeTrans;
    engine::Vec3 removePos{};
    engine::Handle<engine::Transform> cupsUITrans;
    engine::Handle<engine::Transform> cups;
    engine::Handle<engine::Transform> fallNode;
};

}  // namespace zeph
