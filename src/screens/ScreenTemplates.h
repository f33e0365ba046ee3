#pragma once
// Registers the templates of the game screens: every window the host builds, the tip pools and the
// head-up display. Each window's builder sits beside the window's code; the names are the ones the
// host's template list, the pool registry and the handlers look up.

namespace zeph::engine {
class GameObject;
class Transform;
}  // namespace zeph::engine

namespace zeph {

class UsePropGuide;

void RegisterScreenTemplates();
// One group each, called by RegisterScreenTemplates.
void RegisterTipTemplates();
// The session's pop-ups: "UIRestartAPP", "UIPopProhibit", "UIAdLoadingTip", "UIResetLogin".
void RegisterSessionTemplates();
void RegisterCashTemplates();
// The practice balance's windows: "Zeph.UIGameWin" (its win window) and "UIFRBWithdraw".
void RegisterPracticeTemplates();
// The practice balance's widget, under the cash layer's top row, and the opener of its window.
engine::GameObject* BuildPracticeWidget(engine::Transform* top);
void InstallPracticeWindows();
// "UIGameSetting" and "UIUserSetting".
void RegisterSettingTemplates();
// The daily-reward windows: "UIGameTask" and "UIGameSignIn".
void RegisterProgressTemplates();
// The windows around a withdrawal: "UIWithdrawSuccess", "UIWithdrawRecord", "UISwitchRegin".
void RegisterWithdrawResultTemplates();
// The home screen and its level map: "UIMain".
void RegisterHomeTemplates();
// The withdrawal screen, its account form and the withdrawal guide; called by RegisterCashTemplates.
void RegisterWithdrawTemplates();
// "UIPopScore", the rating popup.
void RegisterHintTemplates();
// The interactive web ad's window "WebViewWindow", and its opener for the web ad.
void RegisterWebAdTemplates();
void InstallWebAdWindow();

// The aiming guides on the display's hints of the first two levels.
void AddShootGuides(engine::GameObject* first, engine::GameObject* second);
// The words of level 2's hint, their breathing and its pop on the hint's `UsePropGuide`.
void AddPropGuideText(UsePropGuide* guide);
// The combo banner under the display, with the board's combo counter that plays it.
engine::GameObject* BuildComboBanner(engine::Transform* hud);

// The cash layer (red-bag controller, balance display, flying box, toast host) over the windows.
engine::GameObject* BuildCashLayer(engine::Transform* parent);
// The red-bag toast host "UIRBTipsCtr" under `parent`: the cash layer's, and the first scene's for the
// start-up notices.
engine::GameObject* BuildToastHost(engine::Transform* parent);
// The testers' root: the floating test button and its panel, shown in debug set-ups.
engine::GameObject* BuildTestRoot(engine::Transform* parent);
// Lets the cash layer open its windows through the host.
void InstallCashWindows();
// Lets the task and sign-in windows open the received-items popup through the host.
void InstallProgressWindows();
// The openers of the withdrawal windows; called by InstallCashWindows.
void InstallWithdrawWindows();

}  // namespace zeph
