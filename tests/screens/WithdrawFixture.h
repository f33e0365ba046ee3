#pragma once
// Scene "Game" with the withdrawal windows and a server API whose withdrawal replies the test scripts,
// each answered a given number of frames after its call, so that replies can overlap and land out of
// order. Helpers build the information records, read the cash toasts and open the screen as the
// balance display does.

#include "GameScreensFixture.h"
#include "cash/CashWindows.h"
#include "cash/UIRBMsgTip.h"
#include "cash/UIRBTipsCtr.h"
#include "cash/UIRBWithdraw.h"
#include "cash/UIRBWithdrawCash.h"
#include "cash/UIWithdrawCashItem.h"
#include "cash/UIWithdrawCashRootWithItems.h"
#include "engine/core/Log.h"
#include "engine/task/Wait.h"
#include "i18n/I18N.h"
#include "online/IServerApi.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"
#include "online/ServerApiLocator.h"
#include "screens/MsgTip.h"
#include "tests/support/SilentServerApi.h"

#include <deque>
#include <string>
#include <vector>

namespace zeph::testing {

// The replies of one operation in order, each after its frames; `otherwise` once they are used up.
template <class R>
struct Scripted {
    struct Step {
        Reply<R> reply;
        int frames = 1;
    };
    std::deque<Step> next;
    Step otherwise{std::nullopt, 1};
    int calls = 0;

    Step Take() {
        ++calls;
        if (next.empty()) return otherwise;
        Step step = std::move(next.front());
        next.pop_front();
        return step;
    }
};

class WithdrawApi : public testsupport::SilentServerApi {
  public:
    Scripted<WithdrawalInfoResponseData> info;
    Scripted<ChangeCountryResponseListData> countries;
    Scripted<WithdrawalResponseData> withdrawal;
    std::vector<WithdrawalRequestData> withdrawals;

    engine::Task<Reply<WithdrawalInfoResponseData>> WithdrawalInfo() override {
        co_return co_await Answer(info);
    }
    engine::Task<Reply<ChangeCountryResponseListData>> GetChangeCountryList() override {
        co_return co_await Answer(countries);
    }
    engine::Task<Reply<WithdrawalResponseData>> Withdrawal(WithdrawalRequestData request) override {
        withdrawals.push_back(request);
        co_return co_await Answer(withdrawal);
    }

  private:
    template <class R>
    static engine::Task<Reply<R>> Answer(Scripted<R>& script) {
        typename Scripted<R>::Step step = script.Take();
        for (int i = 0; i < step.frames; ++i) co_await engine::async::NextFrame();
        co_return step.reply;
    }
};

inline PaymentProviderItem Option(int id, const char* amount, int coin, int remain = 1, int all = 1) {
    PaymentProviderItem item;
    item.id = id;
    item.amount = *Money::Parse(amount).value;
    item.coin = coin;
    item.currencyCode = std::string("BRL");
    item.remainTimes = remain;
    item.allTimes = all;
    item.type = 1;
    return item;
}

inline PaymentProviders Provider(int id, const char* name, int options) {
    PaymentProviders provider;
    provider.id = id;
    provider.name = std::string(name);
    provider.logoUrl = std::string();
    for (int i = 0; i < options; ++i) provider.items.push_back(Option(id * 10 + i, "10", 1000 * (i + 1)));
    return provider;
}

inline WithdrawalInfoResponseData Info(const char* country, const char* currency, const char* amount,
                                       int coin, std::vector<PaymentProviders> providers) {
    WithdrawalInfoResponseData reply;
    reply.code = "2000";
    auto& d = reply.data.emplace();
    d.countryCode = std::string(country);
    d.currencyCode = std::string(currency);
    d.udAmount = *Money::Parse(amount).value;
    d.udAvailableAmount = d.udAmount;
    d.udPendingAmount = Money();
    d.udCoin = coin;
    d.nationalFlagUrl = std::string();
    d.paymentProviders = std::move(providers);
    return reply;
}

class WithdrawFixture : public GameScreensFixture {
  protected:
    void SetUp() override {
        GameScreensFixture::SetUp();
        ServerApiLocator::Use(&api);
        OSGameManager::EnsureSessionObject();
        OSGameManager::I()->earningSwitch = true;
        LoadGame();
        // The guide is not asked for unless a test says so.
        OSDataManager::Instance().SetIsTutorialWithDraw(true);
    }
    void TearDown() override {
        engine::PlayerLoop::Shutdown();
        ServerApiLocator::Use(nullptr);
        GameScreensFixture::TearDown();
    }

    // Opens the screen as the balance display's button does, then lets `frames` pass (the buttons take clicks
    // 0.1 s after binding).
    UIRBWithdrawCash* OpenScreen(int frames = 10) {
        CashWindows::OpenWithdraw();
        UIRBWithdrawCash* screen = Find<UIRBWithdrawCash>();
        Frames(frames);
        return screen;
    }
    static UIWithdrawCashRootWithItems& Content(UIRBWithdrawCash* screen) {
        return *screen->uIWithdrawCashRootWithItems.Get();
    }
    // The shown amount rows, in child order.
    static std::vector<UIWithdrawCashItem*> Rows(UIRBWithdrawCash* screen) {
        std::vector<UIWithdrawCashItem*> rows;
        engine::Transform* parent = Content(screen).goContent_trans->transform();
        for (int i = 0; i < parent->ChildCount(); ++i) {
            engine::GameObject* row = parent->GetChild(i)->gameObject();
            if (row->ActiveSelf()) rows.push_back(row->GetComponent<UIWithdrawCashItem>());
        }
        return rows;
    }
    // The texts of the cash toasts showing now, oldest first.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        UIRBTipsCtr* host = UIRBTipsCtr::I();
        if (!host || !host->trsRoot) return texts;
        for (UIRBMsgTip* tip : host->trsRoot->gameObject()->GetComponentsInChildren<UIRBMsgTip>(false))
            texts.push_back(tip->txtInfo ? tip->txtInfo->text : std::string());
        return texts;
    }
    // Whether a session toast (a server notice) shows `text` now: a red-bag toast where the scene has
    // their host, else the tips' toast.
    static bool NoticeShown(std::string_view text) {
        for (const std::string& toast : Toasts())
            if (toast == text) return true;
        for (engine::GameObject* root : engine::SceneManager::ActiveScene().GetRootGameObjects())
            for (MsgTip* tip : root->GetComponentsInChildren<MsgTip>(false))
                if (tip->txtInfo && tip->txtInfo->text == text) return true;
        return false;
    }
    static std::string Word(std::string_view key) { return I18N::Instance().GetValue(key); }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->ActiveInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Handle<T>& h) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return h.Get() && h->ActiveInHierarchy();
        } else {
            return h.Get() && h->gameObject()->ActiveInHierarchy();
        }
    }

    WithdrawApi api;
};

}  // namespace zeph::testing
