/*
 * Turns a star count, sent as the "RateUs" message or passed directly, into one complete pass:
 * blank the row, record that a rating was given, light the stars, branch on the count, close. Null
 * handles or missing children only skip their own visual step, so the rating is still recorded and
 * the popup's closing still requested.
 */
#include "screens/UIPopScore.h"

#include "cash/UIRBTipsCtr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/settings/Settings.h"
#include "engine/ui/graphics/Image.h"
#include "i18n/I18N.h"
#include "online/OSDataManager.h"

#include <algorithm>

namespace zeph {

namespace {

constexpr int kStars = 5;

// `star` counts from 0. A missing group, a row that is too short or a star without children gives
// null, which the callers skip.
engine::GameObject* LitMark(engine::Transform* group, int star) {
    if (!group || star >= group->ChildCount()) return nullptr;
    engine::Transform* t = group->GetChild(star);
    return t->ChildCount() > 0 ? t->GetChild(0)->gameObject() : nullptr;
}

}  // namespace

void UIPopScore::Init() {
    transform()->SetAsLastSibling();
    if (UIPopAnimate* p = pop.Get()) p->PopStart();
}

void UIPopScore::RateUsMessage(const engine::MessageArg& arg) {
    if (const int* stars = arg.Get<int>()) RateUs(*stars);
}

void UIPopScore::RateUs(int stars) {
    engine::Transform* group = starGroup.Get();
    for (int i = 0; i < kStars; ++i)
        if (engine::GameObject* lit = LitMark(group, i)) lit->SetActive(false);
    engine::GameObject* fifth = LitMark(group, kStars - 1);
    engine::Image* fill = fifth ? fifth->GetComponent<engine::Image>() : nullptr;
    // The fifth star needs both its active flag and a fill of 1, so both are cleared here and
    // restored separately below.
    if (fill) fill->SetFillAmount(0);
    OSDataManager::Instance().SetIsRate(true);
    for (int i = 0; i < std::min(stars, kStars); ++i)
        if (engine::GameObject* lit = LitMark(group, i)) lit->SetActive(true);
    if (fill && stars >= kStars) fill->SetFillAmount(1);
    if (stars == 4 || stars == 5) {
        const std::string url = engine::Settings::GetString(kStoreUrlKey);
        if (url.empty())
            engine::log::Warn("UIPopScore: no store page address (setting app.storeUrl)");
        else
            engine::Platform::OpenURL(url);
    } else {
        UIRBTipsCtr::ShowMsg(I18N::Instance().GetValue("thank_rate"));
    }
    Close();
}

void UIPopScore::Close() {
    if (UIPopAnimate* p = pop.Get()) p->PopEnd();
}

}  // namespace zeph
