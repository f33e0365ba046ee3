#pragma once
// UISwitchRegin: the list of countries the player may withdraw in, opened by the withdrawal screen's
// country button. The player's country is preselected; confirming asks the game server to change the
// account's country and, when it agrees, raises "ChangeCountryRefresh" and closes. A refusal leaves the
// window open with the server's notice. Rows are made on demand and reused, never destroyed.

#include "QelUI/UIPopAnimate.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/MethodTable.h"
#include "engine/task/Task.h"
#include "online/records/ChangeCountryData.h"
#include "online/records/WithdrawalData.h"

#include <string>
#include <vector>

namespace zeph {

class UISwitchRegin : public engine::ComponentT<UISwitchRegin> {
  public:
    static void RegisterMethods(engine::MethodTable<UISwitchRegin>& t) {
        t.Add("ReceiveMessage", &UISwitchRegin::ReceiveMessage);
        t.Add("OnButtonClickConfirm", &UISwitchRegin::OnButtonClickConfirm);
        t.Add("Close", &UISwitchRegin::Close);
    }

    std::string curToChangeCountryCode;
    engine::Handle<engine::GameObject> itemPre;  // an inactive row
    engine::Handle<engine::Transform> content;
    ChangeCountryListData listData;
    std::vector<WithdrawalInfoResponseData> infoList;  // emptied at each Init
    std::string currentCountryCode;
    bool hasSelection = false;
    engine::Handle<UIPopAnimate> pop;

    // The caller has made the window hidden (UIManager::OpenWindow<UISwitchRegin>(false)); Init shows it.
    void Init(const ChangeCountryListData& list, const std::string& countryCode);
    // A row's tap: the country it names.
    void ReceiveMessage(const engine::MessageArg& arg);
    void ReceiveMessage(const std::string& code) { curToChangeCountryCode = code; }
    void OnButtonClickConfirm();
    void Close();
    engine::Task<> HttpChangeCountry(bool close);

    // A change request is on its way; confirming again does nothing until it is answered.
    [[nodiscard]] bool Busy() const { return busy_; }

  private:
    void FillRows();
    bool busy_ = false;
};

}  // namespace zeph
