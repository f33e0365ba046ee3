/*
 * Pops the window in and, on "btnGain", starts a delayed relaunch that runs detached from it.
 * Clicks reach `OnBtnClick` through the listener set up in `Start`.
 */
#include "screens/UIRestartAPP.h"

#include "device_analytics/AppRestarter.h"
#include "engine/core/GameObject.h"
#include "engine/task/Wait.h"
#include "screens/UIManager.h"

namespace zeph {

void UIRestartAPP::Start() {
    UIManager::AddBtnListener(transform());
}

void UIRestartAPP::Init() {
    transform()->SetAsLastSibling();
    if (UIPopAnimate* p = pop.Get()) p->PopStart();
}

void UIRestartAPP::OnBtnClick(const engine::MessageArg& arg) {
    if (UIManager::ClickedName(arg) != "btnGain") return;
    Close();
    // Not tied to the window: the relaunch goes ahead once asked for.
    RestartAndroidProcess().Forget();
}

void UIRestartAPP::Close() {
    if (UIPopAnimate* p = pop.Get()) p->PopEnd();
}

engine::Task<> UIRestartAPP::RestartAndroidProcess() {
    // The window may be gone after this wait, so the code that follows must not touch its members.
    co_await engine::async::Delay(kRestartDelayMs);
    AppRestarter::RestartApp();
}

}  // namespace zeph
