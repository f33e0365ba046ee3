/*
 * Drives the withdrawal record window from a tab change to the rows on screen. Init and the tab
 * listener both go through Refresh, which sets up the tab strip and starts Fetch for curPage; a
 * successful reply then passes to ShowRecords, which stores it in records and has the recycling
 * list draw from there. Fetch and Close share latestRequest_: either one moves it on, which makes
 * replies to earlier tickets stale. The list callbacks read records through the window, so the
 * vector must be replaced before the view is refreshed or built.
 */
#include "cash/UIWithdrawRecord.h"

#include "cash/CellRecord.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/graphics/Text.h"
#include "i18n/I18N.h"
#include "i18n/TextKeys.h"
#include "online/OSGameManager.h"
#include "online/ServerApiLocator.h"

namespace zeph {

namespace log = engine::log;

namespace {

// Looks at direct children only and returns the first match, or null when no child has the name;
// callers have to test for null.
engine::GameObject* ChildNamed(engine::Transform* parent, std::string_view name) {
    for (int i = 0; i < parent->ChildCount(); ++i) {
        if (parent->GetChild(i)->gameObject()->Name() == name) return parent->GetChild(i)->gameObject();
    }
    return nullptr;
}

}  // namespace

void UIWithdrawRecord::Awake() {
    const I18N& words = I18N::Instance();
    // Set before the early return below, so SetUpTabs has translated labels even when groupTab is
    // missing at this point.
    TabNames = {words.GetValue(text_keys::tab_Reviewing), words.GetValue(text_keys::tab_Completed)};
    curPage = 0;
    UIGroupTab* tabs = groupTab.Get();
    if (!tabs) return;
    tabs->onRefreshCell = [](engine::GameObject* tab, bool selected) {
        if (engine::GameObject* line = ChildNamed(tab->transform(), "line")) line->SetActive(selected);
    };
    // The listener keeps a handle instead of this, so a tab change arriving after the window is
    // gone does nothing.
    engine::Handle<UIWithdrawRecord> self(this);
    tabs->onTabChange.AddListener([self](int index) {
        if (UIWithdrawRecord* window = self.Get()) {
            window->curPage = index;
            window->Refresh();
        }
    });
    tabs->Init();
}

void UIWithdrawRecord::Init() {
    transform()->SetAsLastSibling();
    Refresh();
}

void UIWithdrawRecord::Refresh() {
    SetUpTabs();
    Fetch(curPage).Forget(Watch());
}

void UIWithdrawRecord::SetUpTabs() {
    UIGroupTab* tabs = groupTab.Get();
    if (!tabs) return;
    tabs->curIndex = curPage;
    if (UILayoutFill* fill = tabFill.Get()) fill->FillChild(static_cast<int>(TabNames.size()));
    tabs->Init();
    engine::Transform* strip = tabs->transform();
    // Bounded by both counts: a strip with three children and two names leaves the third label as
    // it was.
    for (int i = 0; i < strip->ChildCount() && i < static_cast<int>(TabNames.size()); ++i) {
        engine::GameObject* txt = ChildNamed(strip->GetChild(i), "Txt");
        if (auto* label = txt ? txt->GetComponentInChildren<engine::Text>(true) : nullptr)
            label->text = TabNames[i];
    }
}

engine::Task<> UIWithdrawRecord::Fetch(int page) {
    const int status = StatusOfTab(page);
    log::Info("当前的tab页{}", status);
    WithdrawalRecordRequestData request;
    request.pageNum = 0;
    request.pageSize = 0;
    request.status = status;
    // Example: the first tab takes ticket 1, the player switches and the second takes 2. When
    // reply 1 lands, 1 differs from 2 and its records are dropped.
    const int ticket = ++latestRequest_;
    if (OSGameManager* session = OSGameManager::I()) session->OpenLoading();
    const Reply<WithdrawalRecordResponseData> reply =
        co_await ServerApiLocator::Instance().WithdrawalRecord(request);
    const bool current = ticket == latestRequest_;
    // Comes before the reply is judged, so a failed request also brings the window up. The
    // ActiveSelf test keeps the pop-in from replaying on later tab changes.
    if (current && !gameObject()->ActiveSelf()) {
        gameObject()->SetActive(true);
        if (UIPopAnimate* p = pop.Get()) p->PopStart();
    }
    OSGameManager* session = OSGameManager::I();
    // Runs for stale replies too, ahead of the ticket check; returning earlier would skip the
    // shared handling of a reply whose request opened the loading overlay.
    const bool ok = session && session->HandlePublicResponse(reply, true);
    if (!ok) co_return;
    if (!current) {
        log::Info(
            "UIWithdrawRecord: the reply to an earlier request (status {}) came after a later one; not shown",
            status);
        co_return;
    }
    SetUpTabs();
    // A successful reply without data counts as an empty list, which clears the previous tab's
    // rows.
    ShowRecords(reply->data ? reply->data->record : std::vector<WithdrawalRecordData>{});
}

void UIWithdrawRecord::ShowRecords(std::vector<WithdrawalRecordData> list) {
    records = std::move(list);
    engine::RecyclingListView* view = loopScrollRect.Get();
    if (!view) return;
    const int count = static_cast<int>(records.size());
    // With an unchanged count the cells are reused and the scroll position is not reset: 12
    // records after 12 only refresh, while 5 after 12 rebuild and go back to the top.
    if (count == lastCount && view->Count() == count) {
        view->Refresh();
        return;
    }
    lastCount = count;
    engine::Handle<UIWithdrawRecord> self(this);
    view->Build(
        count,
        [self](engine::Transform* parent) -> engine::GameObject* {
            UIWithdrawRecord* window = self.Get();
            engine::GameObject* line = window ? window->cellTemplate.Get() : nullptr;
            // Without a window or template the view still gets an object, an empty one, instead of
            // null.
            if (!line) return engine::GameObject::Create("line", parent);
            engine::GameObject* copy = engine::Instantiate(line, parent);
            copy->SetActive(true);
            return copy;
        },
        [self](engine::GameObject* cell, int index) {
            UIWithdrawRecord* window = self.Get();
            // The index is checked against the records of this moment, as they may have been
            // replaced since the cell was made.
            if (!window || index < 0 || index >= static_cast<int>(window->records.size())) return;
            if (auto* line = cell->GetComponent<CellRecord>())
                line->ScrollCellContent(window->records[index]);
        });
    view->ScrollToIndex(0);
}

void UIWithdrawRecord::Close() {
    ++latestRequest_;  // replies still on their way change nothing now
    engine::Handle<engine::GameObject> self(gameObject());
    if (UIPopAnimate* p = pop.Get()) {
        // The object is hidden only in the callback of the closing animation; hiding it here would
        // cut the animation off.
        p->PopEnd([self] {
            if (engine::GameObject* go = self.Get()) go->SetActive(false);
        });
    } else {
        gameObject()->SetActive(false);
    }
}

}  // namespace zeph
