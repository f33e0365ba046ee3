#pragma once
// Registers the templates of the game screens: every window the host builds, the tip pools and the
// head-up display. Each window's builder sits beside the window's code; the names are the ones the
// host's template list, the pool registry and the handlers look up.

namespace zeph {

void RegisterScreenTemplates();
// One group each, called by RegisterScreenTemplates.
void RegisterTipTemplates();
// The session's pop-ups: "UIRestartAPP", "UIPopProhibit", "UIAdLoadingTip", "UIResetLogin".
void RegisterSessionTemplates();

}  // namespace zeph
