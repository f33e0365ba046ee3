/*
 * Collects the account details a payment provider asks for and submits a withdrawal with them.
 * Init stores copies of the provider and the chosen item, and ShowRows turns the provider's field
 * descriptors into visible rows. A press of the withdrawal button gathers the texts in
 * CheckInputText and then runs Withdrawal, or DelayTime when the earning switch is off. The flag
 * submitting_ spans either task and blocks a second press and the close button. Both tasks wipe
 * the gathered texts, so each attempt reads the input fields again.
 */
#include "cash/UIRBWithdraw.h"

#include "QelUI/ButtonClickBinder.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "ads/OverSeaRPManager.h"
#include "cash/CashWindows.h"
#include "cash/UIRBTipsCtr.h"
#include "device_analytics/ThinkingAnalyticsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/task/Wait.h"
#include "i18n/I18N.h"
#include "i18n/TextKeys.h"
#include "online/OSGameManager.h"
#include "online/ServerApiLocator.h"
#include "online/SessionWindows.h"

namespace zeph {

namespace log = engine::log;
using engine::GameObject;
using engine::Handle;
using engine::InputField;
using engine::Task;

namespace {

void Toast(std::string_view key) {
    UIRBTipsCtr::ShowMsg(I18N::Instance().GetValue(key));
}

InputField* InputOn(GameObject* go) {
    return go ? go->GetComponent<InputField>() : nullptr;
}

// Overwrites a text that held personal data before letting it go.
void Wipe(std::string& text) {
    std::fill(text.begin(), text.end(), '\0');
    text.clear();
}

void TrackCash(const PaymentProviderItem& option, bool success) {
    ThinkingAnalyticsManager* analytics = ThinkingAnalyticsManager::I();
    if (!analytics) return;
    // Divided as a double and then narrowed, so a coin of 2500000 is reported as 2.5.
    const float revenue = static_cast<float>(option.coin / 1000000.0);
    analytics->TrackCashEvent(engine::Prefs::GetInt("next_level", 0), revenue, success);
}

}  // namespace

void UIRBWithdraw::Awake() {
    if (engine::Dropdown* d = dropdown.Get()) {
        // The listener holds a handle and checks it, because the drop-down could fire after the
        // form is gone.
        Handle<UIRBWithdraw> self(this);
        d->onValueChanged.AddListener([self](int) {
            if (UIRBWithdraw* form = self.Get()) form->GetRequestValue();
        });
    }
}

void UIRBWithdraw::Start() {
    ButtonClickBinder::Bind(transform());
}

// The result is used as an index: it picks the account's row under accountTypeRoot and the
// document's child in uISwitchChild, so the order of both in the scene has to follow it. "EMAIL"
// gives 2, the third child.
int UIRBWithdraw::GetInputTypeNum(std::string_view inputType) {
    if (inputType == "PHONE_NUMBER") return 1;
    if (inputType == "EMAIL") return 2;
    if (inputType == "NUMBER") return 3;
    return 0;  // "TEXT" and anything unknown
}

// Gives null for a missing root or an index outside its children, so callers test the result
// before using it.
GameObject* UIRBWithdraw::Row(int index) const {
    const engine::Transform* root = accountTypeRoot ? accountTypeRoot->transform() : nullptr;
    if (!root || index < 0 || index >= root->ChildCount()) return nullptr;
    return root->GetChild(index)->gameObject();
}

void UIRBWithdraw::SetRowLabel(int index, const std::string& text) const {
    GameObject* row = Row(index);
    // The label is looked for in the row's first child; a row without children is left as it is.
    if (!row || row->transform()->ChildCount() == 0) return;
    if (auto* label = row->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>())
        label->text = text;
}

void UIRBWithdraw::Init(const std::string& moneyText, const std::string& coinText,
                        const PaymentProviders& providerData, const PaymentProviderItem& option,
                        const std::string& countryCode, int typedAmount) {
    if (UIPopAnimate* p = pop.Get()) p->PopStart();
    transform()->SetAsLastSibling();
    if (engine::Text* t = rnBalanceMoney.Get()) t->text = moneyText;
    if (engine::Text* t = rnBalanceCoin.Get()) t->text = coinText;
    // The form keeps its own copies, because ShowRows below and the later submit read them after
    // the caller's arguments may be gone.
    item = option;
    provider = providerData;
    if (engine::Image* logo = icon.Get()) {
        // The chosen provider's own logo, as its tab shows it.
        const OSGameManager* session = OSGameManager::I();
        auto cached = session ? session->CachedLogo(countryCode, provider.logoUrl.value_or("")) : nullptr;
        // Without a cached logo the image is hidden instead of keeping the last provider's
        // picture; no download is started here.
        logo->gameObject()->SetActive(cached != nullptr);
        if (cached) {
            logo->sprite = std::move(cached);
            logo->SetNativeSize();
        }
    }
    if (engine::Text* t = payName.Get()) t->text = provider.name.value_or("");
    customAmount = typedAmount;
    ShowRows();
    // The prefix follows the item's currency, not countryCode. For a currency outside these three
    // it is null and phoneNum is not touched.
    const std::string currency = item.currencyCode.value_or("");
    const char* prefix = currency == "RUB"   ? "+7"
                         : currency == "IDR" ? "+62"
                         : currency == "BRL" ? "+55"
                                             : nullptr;
    if (engine::Text* t = phoneNum.Get(); t && prefix) t->text = prefix;
}

void UIRBWithdraw::ShowRows() {
    if (const engine::Transform* root = accountTypeRoot ? accountTypeRoot->transform() : nullptr) {
        // All rows go off first, so that none stays from a provider shown before.
        for (int i = 0; i < root->ChildCount(); ++i) root->GetChild(i)->gameObject()->SetActive(false);
    }
    const InputParams* params = provider.inputParams ? &*provider.inputParams : nullptr;
    // The descriptors name which fields exist, not what the player typed: safe to log.
    log::Info("inputParams: account {}, full name {}, document {}", params && params->accountNo,
              params && params->fullName, params && params->document);
    if (!params || !params->accountNo) {
        // Without a descriptor the plain text row stands in, unlabelled, so the form still works.
        log::Warn("UIRBWithdraw: provider {} describes no account field; a plain text row is shown",
                  provider.id);
        accountInputIndex = 0;
        SetRowLabel(0, "");
    } else {
        accountInputIndex = GetInputTypeNum(params->accountNo->inputType.value_or(""));
        SetRowLabel(accountInputIndex, params->accountNo->displayText.value_or(""));
    }
    if (GameObject* row = Row(accountInputIndex)) row->SetActive(true);

    // Just the value "t" counts as required; an absent one reads as empty and leaves the name row
    // hidden.
    const bool nameAsked = params && params->fullName && params->fullName->require.value_or("") == "t";
    if (nameAsked) {
        SetRowLabel(kFullNameRow, params->fullName->displayText.value_or(""));
        if (GameObject* row = Row(kFullNameRow)) row->SetActive(true);
    }
    // The document's own `require` is not sent by every server; the full name's decides for both.
    if (!nameAsked || !params->document) return;
    const Document& document = *params->document;
    if (document.documentId) {
        if (UISwitchChild* s = uISwitchChild.Get()) {
            s->SetIndex(GetInputTypeNum(document.documentId->inputType.value_or("")));
            if (GameObject* child = s->GetCurrentChild(); child && child->transform()->ChildCount() > 0) {
                if (auto* label = child->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>())
                    label->text = document.documentId->displayText.value_or("");
            }
        }
        if (GameObject* row = Row(kDocumentIdRow)) row->SetActive(true);
    }
    if (!document.documentType.empty()) {
        if (engine::Dropdown* d = dropdown.Get()) {
            d->ClearOptions();
            std::vector<std::string> names;
            // A type without a showName still gets an empty entry: GetRequestValue uses the
            // drop-down's index directly on documentType, so the two lists must keep the same
            // length and order.
            for (const DocumentType& type : document.documentType)
                names.push_back(type.showName.value_or(""));
            d->AddOptions(names);
            d->SetValueWithoutNotify(0);
            d->RefreshShownValue();
        }
        // Setting the index without notification skips the listener from Awake, so the first
        // type's value is stored by hand.
        documentTypeValue = document.documentType.front().requestValue.value_or("");
        if (GameObject* row = Row(kDocumentTypeRow)) row->SetActive(true);
    }
}

void UIRBWithdraw::GetRequestValue() {
    const engine::Dropdown* d = dropdown.Get();
    if (!d || !provider.inputParams || !provider.inputParams->document) return;
    const auto& types = provider.inputParams->document->documentType;
    const int index = d->value();
    // An index outside the list leaves documentTypeValue as it was.
    if (index >= 0 && index < static_cast<int>(types.size()))
        documentTypeValue = types[static_cast<std::size_t>(index)].requestValue.value_or("");
}

// Returns true when something is missing, which makes the caller stop. It also copies the account
// and document texts into the members that Withdrawal sends, so it has to run before each submit.
// The name and the document are demanded only while they are active in the hierarchy; the account
// number is demanded in every case.
bool UIRBWithdraw::CheckInputText() {
    const UISwitchChild* s = uISwitchChild.Get();
    const bool documentShown = s && s->gameObject()->ActiveInHierarchy();
    const InputField* document = documentShown ? InputOn(s->GetCurrentChild()) : nullptr;
    if (documentShown) documentIdText = document ? document->text() : std::string();
    const InputField* account = InputOn(Row(accountInputIndex));
    accountNoText = account ? account->text() : std::string();
    const InputField* nameField = fullName.Get();
    if (nameField && nameField->gameObject()->ActiveInHierarchy() && nameField->text().empty()) return true;
    if (documentShown && (!document || document->text().empty())) return true;
    return accountNoText.empty();
}

void UIRBWithdraw::OnBtnClick(const engine::MessageArg& arg) {
    const std::string_view clicked = ButtonClickBinder::ClickedName(arg);
    if (clicked == "btnWithdrawal") {
        OnButtonClickWithdrawal();
    } else if (clicked == "btnRecord") {
        BtnWithdrawalRecord();
    } else if (clicked == "btnClose") {
        if (!submitting_) Close(false);
    }
}

void UIRBWithdraw::OnButtonClickWithdrawal() {
    // Withdrawal and DelayTime both set this flag before their first wait and clear it after it,
    // so a second press meanwhile starts nothing.
    if (submitting_) return;
    if (CheckInputText()) {
        Toast(text_keys::verify_your_account);
        return;
    }
    if (OverSeaRPManager::Instance().EarningSwitch()) {
        Withdrawal().Forget(Watch());
        return;
    }
    if (OSGameManager* session = OSGameManager::I()) session->OpenLoading();
    DelayTime().Forget(Watch());
}

// Runs when the earning switch is off, and sends no request. The gathered texts are wiped at once,
// the wait is a random 2 to 5 seconds, and then the error toast appears with the form still open.
Task<> UIRBWithdraw::DelayTime() {
    submitting_ = true;
    Wipe(accountNoText);
    Wipe(documentIdText);
    const float wait = engine::Random::Range(2.0f, 5.0f);
    co_await engine::async::DelaySeconds(wait);
    submitting_ = false;
    // The loading window may have been closed by something else during the wait, so its state is
    // asked first.
    if (SessionWindows::IsLoadingOpen()) SessionWindows::CloseLoading();
    Toast(text_keys::adErr);
}

Task<> UIRBWithdraw::Withdrawal() {
    submitting_ = true;
    // The document type is read from the drop-down at each submit: after a failure the form stays open,
    // and the retry sends the type still chosen there.
    documentTypeValue.clear();
    // With the row inactive the value stays empty, as cleared above, and the request carries no
    // document type.
    if (const GameObject* row = Row(kDocumentTypeRow); row && row->ActiveSelf()) GetRequestValue();
    WithdrawalRequestData request;
    request.withdrawalType = item.type;
    request.accountNo = accountNoText;
    request.fullName = fullName ? fullName->text() : std::string();
    request.documentId = documentIdText;
    request.documentType = documentTypeValue;
    request.customWithdrawalAmount = customAmount;
    request.paymentProviderId = provider.id;
    request.paymentProviderItemId = item.id;
    // The gathered copies go now: the request holds the only other one, for as long as it is sent.
    Wipe(accountNoText);
    Wipe(documentIdText);
    documentTypeValue.clear();
    if (OSGameManager* session = OSGameManager::I()) session->OpenLoading();
    // Copied before the wait: another Init could replace item meanwhile, and the tracking below
    // must report the item that was submitted.
    const PaymentProviderItem option = item;
    const Reply<WithdrawalResponseData> reply =
        co_await ServerApiLocator::Instance().Withdrawal(std::move(request));
    // Cleared whatever the outcome, so a refused or unanswered submit can be tried again from the
    // open form.
    submitting_ = false;
    OSGameManager* session = OSGameManager::I();
    const bool ok = session && session->HandlePublicResponse(reply, true);
    if (ok) {
        Toast(text_keys::Withdrawal_successful);
        GlobalEvent::Dispatcher("ChangeCountryRefresh");
        Close(true);
        log::Info("提现金额换算成美元 {}", option.coin / 1000000.0);
        TrackCash(option, true);
        co_return;
    }
    UIRBTipsCtr::ShowMsg(std::string(kFail));
    TrackCash(option, false);
    if (!reply) {
        // No answer: the server may still have taken the order (it is never sent twice), so what it
        // holds now is asked for again and shows up if it did.
        GlobalEvent::Dispatcher("ChangeCountryRefresh");
        CashWindows::RefreshWithdrawRecord();
    }
}

void UIRBWithdraw::BtnWithdrawalRecord() {
    CashWindows::OpenWithdrawRecord();
}

void UIRBWithdraw::Close(bool success) {
    // Captures only the flag, so it can run at the end of the animation without touching the form.
    auto done = [success] {
        if (success) CashWindows::OpenWithdrawSuccess();
    };
    if (UIPopAnimate* p = pop.Get()) {
        p->PopEnd(done);
    } else {
        gameObject()->SetActive(false);
        done();
    }
}

}  // namespace zeph
