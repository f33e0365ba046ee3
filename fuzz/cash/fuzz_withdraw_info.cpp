// Withdrawal-information replies as the server might send them, read and fed through the withdrawal
// screen's content (balances, tabs and rows of any provider, the withdraw button's checks), the guide
// (its example row and its withdraw button) and the withdrawal tip. Whatever the reply holds (no data,
// no providers, providers without options or descriptors, any numbers), nothing may crash. The first
// byte picks the provider tab; the addresses are blanked, so that nothing is downloaded.

#include "cash/CountryCode.h"
#include "cash/UIGuideTutorial.h"
#include "cash/UIWithdrawCashItem.h"
#include "cash/UIWithdrawCashRootWithItems.h"
#include "cash/WithdrawTips.h"
#include "device_analytics/WireJson.h"
#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "online/IServerApi.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"
#include "online/ServerApiLocator.h"
#include "tests/support/SilentServerApi.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using zeph::engine::GameObject;

using QuietApi = zeph::testsupport::SilentServerApi;

// The parent must not be null, because its transform is read without a check.
GameObject* Child(const char* name, GameObject* parent) {
    return GameObject::Create(name, parent->transform());
}

void Label(const char* name, GameObject* parent) {
    Child(name, parent)->AddComponent<zeph::engine::Text>();
}

// A row with the parts the screen writes, as the layout names them.
GameObject* Row(GameObject* parent) {
    // The names are what the row's code can look its parts up by, so they must match exactly.
    // "coins" sits one level deeper, under "coinsRoot". The item component is added last, when the
    // toggle and all texts already exist.
    GameObject* row = Child("row", parent);
    row->AddComponent<zeph::engine::Toggle>();
    for (const char* name :
         {"txtValue", "txtLeftTip", "remainTimes", "Consume", "ConsumeCoins", "commission"})
        Label(name, row);
    Label("coins", Child("coinsRoot", row));
    row->AddComponent<zeph::UIWithdrawCashItem>();
    return row;
}

// Plain pointers to scene objects that are built once and reused by every input, so whatever one
// input changes in them is still there for the next.
struct Screen {
    zeph::UIWithdrawCashRootWithItems* content;
    zeph::UIGuideTutorial* guide;
    zeph::WithdrawTips* tip;
    GameObject* withdrawButton;
};

Screen Build() {
    zeph::engine::log::SetEnabled(false);
    // Static because the locator is given its address, which must stay valid after Build returns.
    static QuietApi api;
    zeph::ServerApiLocator::Use(&api);
    zeph::OSGameManager::EnsureSessionObject();
    zeph::OSDataManager::Instance().Init();
    GameObject* root = GameObject::Create("Root");
    auto* content = root->AddComponent<zeph::UIWithdrawCashRootWithItems>();
    for (const char* name :
         {"rnBalanceMoney", "rnBalanceCoin", "udAvailableAmount", "udPendingAmount", "switchCity"})
        Label(name, root);
    content->rnBalanceMoney =
        root->transform()->Find("rnBalanceMoney")->gameObject()->GetComponent<zeph::engine::Text>();
    content->switchCity =
        root->transform()->Find("switchCity")->gameObject()->GetComponent<zeph::engine::Text>();
    content->goContent = Child("goContent", root);
    content->goBalanceRoot = Child("goBalanceRoot", root);
    content->countryGroup = Child("countryGroup", root);
    content->goContent_trans = Child("goContent_trans", root);
    // The row and the country tab serve as templates and are switched off, so that they do not act
    // as live entries themselves. The guide's row further down stays active, since it is used
    // directly.
    GameObject* rowTemplate = Row(root);
    rowTemplate->SetActive(false);
    content->goItem = rowTemplate;
    GameObject* tab = Child("goCountryItem", root);
    Label("countryTxt", tab);
    tab->AddComponent<zeph::CountryCode>();
    tab->SetActive(false);
    content->goCountryItem = tab;
    GameObject* guideObject = GameObject::Create("UIGuideTutorial");
    auto* guide = guideObject->AddComponent<zeph::UIGuideTutorial>();
    guide->goCur = Row(guideObject)->GetComponent<zeph::UIWithdrawCashItem>();
    GameObject* tipObject = GameObject::Create("WithdrawTips");
    auto* tip = tipObject->AddComponent<zeph::WithdrawTips>();
    return {content, guide, tip, GameObject::Create("btnWithdrawCash")};
}

// Must run before the reply reaches any screen, because showing an address could start a download.
// It covers the flag and the logo of each provider; a reply without data has neither.
void Blank(zeph::WithdrawalInfoResponseData& reply) {
    if (!reply.data) return;
    reply.data->nationalFlagUrl = std::string();
    for (auto& provider : reply.data->paymentProviders) provider.logoUrl = std::string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Screen screen = Build();
    // Without this check data[0] would read past the end, and size - 1 would wrap round to a huge
    // length.
    if (size == 0) return 0;
    // A first byte of 7 gives 7 % 4 = 3 and so tab 2, while 4 gives 0 and so tab -1. The remaining
    // bytes are the reply text.
    const int tab = static_cast<int>(data[0] % 4) - 1;  // -1 to 2: out of range included
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    auto parsed = zeph::wire::FromJson<zeph::WithdrawalInfoResponseData>(input);
    if (!parsed.record) return 0;
    zeph::WithdrawalInfoResponseData reply = std::move(*parsed.record);
    Blank(reply);

    zeph::UIWithdrawCashRootWithItems& content = *screen.content;
    content.Open(true);
    content.RefreshBalance(reply);
    content.RefreshList(reply, 0);
    // Gets only the tab number and no reply, so it has to come after RefreshList, which hands the
    // reply over.
    content.ReceiveMessageRefreshList(tab);
    // A reply without options may leave no rows, so the count is checked before GetChild(0).
    // Switching the first row on gives the withdraw button a chosen row to check.
    if (zeph::UIWithdrawCashItem* row = content.goContent_trans->transform()->ChildCount() > 0
                                            ? content.goContent_trans->transform()
                                                  ->GetChild(0)
                                                  ->gameObject()
                                                  ->GetComponent<zeph::UIWithdrawCashItem>()
                                            : nullptr) {
        if (row->toggle) row->toggle->SetIsOn(true);
    }
    // The handler is reached by its name, with the clicked object as the argument. That object is
    // bare, so its name "btnWithdrawCash" is what tells it apart from other buttons.
    content.gameObject()->SendMessage("OnBtnClick", screen.withdrawButton);
    content.ToggleChange();

    // The data manager outlives the input, so the flag is set again each time and the guide starts
    // from the same state.
    zeph::OSDataManager::Instance().SetIsTutorialWithDraw(false);
    // Switched on each time, since an earlier input's button press may have closed the guide.
    screen.guide->gameObject()->SetActive(true);
    screen.guide->Open(2);
    screen.guide->ClickOItem();
    screen.guide->BtnWithdrawCash();
    screen.tip->Init();
    // No player loop runs here, so the frame is ended by hand; work put off to the end of the
    // frame would otherwise pile up over the inputs on the reused screen.
    zeph::engine::Frame::EndOfFrame();
    return 0;
}
