#pragma once
// UIWithdrawRecord: the player's past withdrawals in two tabs, under review (status 2) and completed
// (status 1), fetched from the game server each time a tab is shown. The opener makes it hidden; it
// shows itself with its pop-in when a reply comes. Only the reply to the latest request of an opening
// is shown: an earlier tab's reply that lands last, or one that lands after the window closed, changes
// nothing (its notice and the overlay are still handled).

#include "QelUI/UIGroupTab.h"
#include "QelUI/UILayoutFill.h"
#include "QelUI/UIPopAnimate.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/MethodTable.h"
#include "engine/task/Task.h"
#include "engine/ui/widgets/RecyclingListView.h"
#include "online/records/WithdrawalData.h"

#include <string>
#include <vector>

namespace zeph {

class UIWithdrawRecord : public engine::ComponentT<UIWithdrawRecord> {
  public:
    static void RegisterMethods(engine::MethodTable<UIWithdrawRecord>& t) {
        t.Add("Close", &UIWithdrawRecord::Close);
    }

    engine::Handle<UIGroupTab> groupTab;
    engine::Handle<engine::RecyclingListView> loopScrollRect;
    int curPage = 0;
    std::vector<std::string> TabNames{"Reviewing", "Completed"};
    int lastCount = 0;

    // The strip's fill (tabs with children "Txt" and "line"), the inactive line template, the pop-in.
    engine::Handle<UILayoutFill> tabFill;
    engine::Handle<engine::GameObject> cellTemplate;
    engine::Handle<UIPopAnimate> pop;
    // The records shown, in the server's order.
    std::vector<WithdrawalRecordData> records;

    // The record status each tab asks for: 2 under review, 1 completed.
    [[nodiscard]] static int StatusOfTab(int page) { return page == 0 ? 2 : page; }

    void Awake() override;
    // The caller has made the window hidden (UIManager::OpenWindow<UIWithdrawRecord>(false)).
    void Init();
    void Refresh();
    void Close();

  private:
    void SetUpTabs();
    engine::Task<> Fetch(int page);
    void ShowRecords(std::vector<WithdrawalRecordData> list);

    // Each fetch takes a number; closing moves it on, so that no reply from before counts.
    int latestRequest_ = 0;
};

}  // namespace zeph
