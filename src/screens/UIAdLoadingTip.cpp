/*
 * Open zeroes the timer, Update adds frame time to it, and at the limit Update shows the message
 * and calls Close.
 */
#include "screens/UIAdLoadingTip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "i18n/I18N.h"
#include "i18n/TextKeys.h"
#include "online/SessionWindows.h"

namespace zeph {

void UIAdLoadingTip::Open() {
    gameObject()->SetActive(true);
    transform()->SetAsLastSibling();
    timer = 0.0f;
    engine::log::Info("UIAdLoadingTip Open");
}

void UIAdLoadingTip::Close() {
    gameObject()->SetActive(false);
}

void UIAdLoadingTip::Update() {
    timer += engine::Time::DeltaTime();
    // Time is added in whole frames, so the overlay expires on the first frame at or past 30 s.
    if (timer < kLimitSeconds) return;
    timer = 0.0f;
    SessionWindows::ShowMsg(I18N::Instance().GetValue(text_keys::adErr));
    Close();
}

}  // namespace zeph
