/*
 * Keeps the names of opened windows in one list and carries out the game effects tied to some of
 * them. Opening the add-balls window raises a flag, and accepting or refusing lowers it again, so
 * one opening can be answered once.
 */
#include "board/WindowRecorder.h"

#include "board/GameData.h"
#include "board/GameFlowControl.h"
#include "board/GameManager.h"
#include "board/LevelScreenStandIn.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace zeph {

void WindowRecorder::Note(std::string_view window) {
    // At 4096 names the oldest 2048 go before the new one is added. Opened therefore counts only
    // the names still held, not all since the start.
    if (opened.size() >= 4096) opened.erase(opened.begin(), opened.begin() + 2048);
    opened.emplace_back(window);
}

int WindowRecorder::Opened(std::string_view window) const {
    return static_cast<int>(std::count(opened.begin(), opened.end(), window));
}

void WindowRecorder::OpenLevelScreen() {
    Note("UIGameMain");
    if (LevelScreenStandIn* screen = LevelScreenStandIn::Existing())
        screen->Init();
    else
        GameFlowControl::Instance().StartLevel(GameData::I().mLv);
}

void WindowRecorder::OpenHome() {
    Note("UIMain");
    if (GameManager* manager = GameManager::Instance()) manager->SetGameStatus(GameStatus::other);
}

void WindowRecorder::OpenAddBall() {
    Note("UIGameAddBall");
    addBallOpen = true;
}

void WindowRecorder::OpenPopBoxAd() {
    Note("UIPopBoxAd");
    popBoxAdOpen = true;
}

bool WindowRecorder::AcceptAddBall() {
    if (!addBallOpen) return false;
    addBallOpen = false;
    GameData::I().AddBall();
    return true;
}

bool WindowRecorder::RefuseAddBall() {
    // Without an open offer the refusal changes nothing, so a stray call cannot end the game.
    if (!addBallOpen) return false;
    addBallOpen = false;
    if (GameManager* manager = GameManager::Instance()) manager->SetGameStatus(GameStatus::gameover);
    return true;
}

void WindowRecorder::SetRoots(engine::Transform* toast, engine::Transform* ballTips) {
    toastRoot = toast;
    ballTipRoot = ballTips;
}

}  // namespace zeph
