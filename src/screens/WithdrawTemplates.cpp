// The templates of the withdrawal windows the cash layer opens through the host: the withdrawal screen
// "UIRBWithdrawCash" with its amount row and provider tab, the account form "UIRBWithdraw" and the guide
// "UIGuideTutorial", and their openers.

#include "QelUI/UIPopAnimate.h"
#include "QelUI/UISwitchChild.h"
#include "cash/CashWindows.h"
#include "cash/CountryCode.h"
#include "cash/UIGuideTutorial.h"
#include "cash/UIRBWithdraw.h"
#include "cash/UIRBWithdrawCash.h"
#include "cash/UISwitchRegin.h"
#include "cash/UIWithdrawCashItem.h"
#include "cash/UIWithdrawCashRootWithItems.h"
#include "cash/UIWithdrawRecord.h"
#include "cash/UIWithdrawSuccess.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "screens/ScreenBuild.h"
#include "screens/ScreenTemplates.h"
#include "screens/UIManager.h"
#include "screens/internal/CashWindowBuild.h"

namespace zeph {

using engine::GameObject;
using engine::Handle;
using engine::RectTransform;
using engine::Transform;
using engine::UiColor;

namespace sb = screen_build;

namespace {

const UiColor kInk{0.23f, 0.16f, 0.35f, 1};
const UiColor kGrey{0.45f, 0.45f, 0.5f, 1};
const UiColor kField{1, 1, 1, 0.9f};
// The amount rows are light: their texts take the dark and orange colours of the row colour table.
const UiColor kRowPaper{1, 0.99f, 0.96f, 1};

// The longest texts the fields take: an account, a name or a document id is never longer.
constexpr int kAccountLimit = 64;
constexpr int kNameLimit = 64;
constexpr int kDocumentLimit = 32;
constexpr int kAmountLimit = 10;  // digits of the largest int

// A caption in the windows' ink unless told otherwise.
engine::Text* InkCaption(Transform* parent, const char* name, float x, float y, float w, float h, int size,
                         UiColor colour = kInk) {
    return Caption(parent, name, x, y, w, h, size, colour);
}

// A text object named `name` itself (the rows find their parts by name).
engine::Text* Named(Transform* parent, const std::string& name, float x, float y, float w, float h, int size,
                    UiColor colour = kInk) {
    RectTransform* rt = sb::Rect(name, parent, x, y, w, h);
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    text->fontSize = size;
    text->color = colour;
    text->raycastTarget = false;
    text->alignment = engine::Text::Anchor::MiddleCenter;
    return text;
}

// The label of a form row, its first child: the server's description of the field, drawn as written.
void RowLabel(Transform* row) {
    engine::Text* label = Named(row, "label", 0, 95, 860, 60, 30);
    label->alignment = engine::Text::Anchor::MiddleLeft;
    label->supportRichText = false;
}

// An input field on `rt` with its text and placeholder children.
engine::InputField* Field(RectTransform* rt, engine::InputField::ContentType type, int limit) {
    sb::Picture(rt, "", kField);
    auto* field = rt->gameObject()->AddComponent<engine::InputField>();
    engine::Text* shown = Named(rt->transform(), "text", 0, 0, rt->sizeDelta().x - 30, rt->sizeDelta().y, 34);
    shown->alignment = engine::Text::Anchor::MiddleLeft;
    shown->supportRichText = false;
    field->textComponent = shown;
    field->SetContentType(type);
    field->SetCharacterLimit(limit);
    return field;
}

// ---- the withdrawal screen

GameObject* BuildAmountRow(Transform* parent, UIWithdrawCashRootWithItems* content) {
    RectTransform* rt = sb::Rect("goItem", parent, 0, 0, 420, 300);
    sb::Picture(rt, "", kRowPaper);
    auto* toggle = rt->gameObject()->AddComponent<engine::Toggle>();
    engine::Image* mark =
        sb::Picture(sb::Rect("checkmark", rt->transform(), 0, 0, 420, 300), "", {1, 0.85f, 0.3f, 0.35f});
    mark->raycastTarget = false;
    toggle->graphic = mark;
    Handle<UIWithdrawCashRootWithItems> owner(content);
    toggle->onValueChanged.AddPersistentListener([owner](bool) {
        if (UIWithdrawCashRootWithItems* c = owner.Get()) c->ToggleChange();
    });
    Transform* row = rt->transform();
    Named(row, "txtValue", 0, 70, 400, 80, 52);
    Named(row, "txtLeftTip", 150, 125, 100, 40, 26);
    Named(row, "remainTimes", -75.4282f, -113, 140, 40, 28);
    RectTransform* coinsRoot = sb::Rect("coinsRoot", row, -13, -113, 10, 10);
    sb::Picture(sb::Rect("coin", coinsRoot->transform(), 70, 0, 40, 40), "coin")->raycastTarget = false;
    Named(coinsRoot->transform(), "coins", 160, 0, 140, 40, 30);
    Named(row, "Consume", -40, -10, 160, 40, 26)->text = "Cost";
    // Left-aligned beside its label: seven-digit costs with their commission stay clear of it.
    Named(row, "ConsumeCoins", 105, -10, 200, 40, 26)->alignment = engine::Text::Anchor::MiddleLeft;
    Named(row, "commission", 0, -60, 380, 40, 26);
    RectTransform* xianRect = sb::Rect("xian", row, 0, 20, 380, 4);
    for (const char* name : {"withCommission", "without"}) {
        RectTransform* child = sb::Rect(name, xianRect->transform(), 0, 0, 380, 4);
        // Its index widget marks the row's line when the row is on.
        RectTransform* line = sb::Rect("line", child->transform(), 0, 0, 380, 4);
        sb::Picture(line, "", kGrey)->raycastTarget = false;
        auto* lit = child->gameObject()->AddComponent<UISwitchChild>();
        lit->parent = child->transform();
        lit->mode = UISwitchChild::MODE::DISPLAY_COUNT;
    }
    auto* xian = xianRect->gameObject()->AddComponent<UISwitchChild>();
    xian->parent = xianRect->transform();
    rt->gameObject()->AddComponent<UIWithdrawCashItem>();
    return rt->gameObject();
}

GameObject* BuildProviderTab(Transform* parent) {
    engine::Button* button = sb::Btn("goCountryItem", parent, 0, 0, 300, 130, "tile");
    Transform* tab = button->transform();
    sb::Picture(sb::Rect("icon", tab, -95, 0, 90, 90), "")->raycastTarget = false;
    Named(tab, "countryTxt", 50, 0, 190, 100, 30, UiColor::White());
    button->gameObject()->AddComponent<CountryCode>();
    return button->gameObject();
}

GameObject* BuildWithdrawScreen(Transform* parent) {
    sb::Window w = sb::MakeWindow("UIRBWithdrawCash", parent, 1000, 2000);
    // Below the balance displays at the top of the screen, which draw over the windows.
    engine::EnsureRectTransform(w.content->gameObject())->SetAnchoredPosition({0, -170});
    auto* window = w.root->AddComponent<UIRBWithdrawCash>();
    window->pop = w.pop;
    sb::Picture(sb::Rect("ribbon", w.content, 0, 930, 800, 150), "ribbon");
    sb::Btn("BtnClose", w.content, 430, 930, 100, 100, "tile", "icon_close");
    sb::Btn("BtnRecord", w.content, -400, 930, 150, 100, "button");
    InkCaption(w.content->Find("BtnRecord"), "caption", 0, 0, 150, 100, 28, UiColor::White())->text =
        "Record";

    GameObject* rootObject = sb::Full("Root", w.content)->gameObject();
    auto* root = rootObject->AddComponent<UIWithdrawCashRootWithItems>();
    window->uIWithdrawCashRootWithItems = root;
    Transform* r = rootObject->transform();

    GameObject* balance = sb::Rect("goBalanceRoot", r, 0, 650, 920, 420)->gameObject();
    Transform* b = balance->transform();
    sb::Picture(engine::EnsureRectTransform(balance), "tile");
    root->rnBalanceMoney = PlainCaption(b, "rnBalanceMoney", 0, 110, 880, 110, 72);
    root->rnBalanceCoin = PlainCaption(b, "rnBalanceCoin", 0, 20, 880, 60, 40);
    root->udAvailableAmount = PlainCaption(b, "udAvailableAmount", -220, -80, 420, 60, 32);
    root->udPendingAmount = PlainCaption(b, "udPendingAmount", 220, -80, 420, 60, 32);
    engine::Button* switchButton = sb::Btn("btnSwitch", b, 0, -165, 420, 80, "button");
    Handle<UIWithdrawCashRootWithItems> owner(root);
    switchButton->onClick.AddPersistentListener([owner] {
        if (UIWithdrawCashRootWithItems* c = owner.Get()) c->OnButtonClickSwitch();
    });
    root->iconCountry = sb::Picture(sb::Rect("iconCountry", switchButton->transform(), -150, 0, 60, 40), "");
    root->iconCountry->raycastTarget = false;
    root->switchCity = PlainCaption(switchButton->transform(), "switchCity", 40, 0, 300, 70, 34);
    root->goBalanceRoot = balance;

    GameObject* content = sb::Rect("goContent", r, 0, -200, 920, 1300)->gameObject();
    Transform* c = content->transform();
    RectTransform* tabs = sb::Rect("countryGroup", c, 0, 540, 920, 140);
    auto* tabLayout = tabs->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    tabLayout->spacing = 10;
    tabLayout->childForceExpandWidth = false;
    tabLayout->childControlWidth = false;
    root->countryGroup = tabs->gameObject();
    // Three rows of options at the rows' own height, so the texts at their top and bottom stay inside.
    RectTransform* rows = sb::Rect("goContent_trans", c, 0, -15, 880, 930);
    auto* grid = rows->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {420, 300};
    grid->spacing = {30, 15};
    auto* group = rows->gameObject()->AddComponent<engine::ToggleGroup>();
    group->allowSwitchOff = true;
    root->goContent_trans = rows->gameObject();
    // The templates sit outside their containers, hidden, so that the containers hold only shown copies.
    GameObject* rowTemplate = BuildAmountRow(c, root);
    rowTemplate->GetComponent<engine::Toggle>()->SetGroup(group);
    rowTemplate->SetActive(false);
    root->goItem = rowTemplate;
    GameObject* tabTemplate = BuildProviderTab(c);
    tabTemplate->SetActive(false);
    root->goCountryItem = tabTemplate;

    RectTransform* amount = sb::Rect("uISwitchChild", c, 0, -560, 880, 100);
    engine::InputField* typed =
        Field(sb::Rect("customWithdrawalAmountInput", amount->transform(), 0, 0, 600, 90),
              engine::InputField::ContentType::IntegerNumber, kAmountLimit);
    root->customWithdrawalAmountInput = typed;
    root->curAmount = Named(amount->transform(), "curAmount", 0, 0, 600, 90, 44);
    auto* amountSwitch = amount->gameObject()->AddComponent<UISwitchChild>();
    amountSwitch->parent = amount->transform();
    root->uISwitchChild = amountSwitch;
    sb::Btn("btnWithdrawCash", c, 0, -695, 520, 130, "button");
    InkCaption(c->Find("btnWithdrawCash"), "caption", 0, 0, 500, 120, 44, UiColor::White())->text =
        "Withdraw";
    root->goContent = content;
    w.root->SetActive(true);
    return w.root;
}

// ---- the account form

GameObject* BuildWithdrawForm(Transform* parent) {
    sb::Window w = sb::MakeWindow("UIRBWithdraw", parent, 980, 1800);
    auto* form = w.root->AddComponent<UIRBWithdraw>();
    form->pop = w.pop;
    Transform* c = w.content;
    sb::Btn("btnClose", c, 420, 830, 100, 100, "tile", "icon_close");
    form->icon = sb::Picture(sb::Rect("icon", c, -300, 700, 120, 120), "");
    form->payName = PlainCaption(c, "payName", 80, 700, 560, 100, 48, kInk);
    form->rnBalanceMoney = PlainCaption(c, "rnBalanceMoney", 0, 580, 880, 80, 44, kInk);
    form->rnBalanceCoin = PlainCaption(c, "rnBalanceCoin", 0, 500, 880, 60, 32, kInk);

    RectTransform* rowsRect = sb::Rect("accountTypeRoot", c, 0, -60, 900, 1000);
    auto* layout = rowsRect->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 40;
    layout->childForceExpandHeight = false;
    layout->childControlHeight = false;
    form->accountTypeRoot = rowsRect->gameObject();
    Transform* rows = rowsRect->transform();
    using Type = engine::InputField::ContentType;
    // Rows 0-3: the account, one per variant; each row is the field, its label the first child.
    const Type accountTypes[] = {Type::Standard, Type::PhoneNumber, Type::EmailAddress, Type::IntegerNumber};
    for (int i = 0; i < 4; ++i) {
        RectTransform* row = sb::Rect("account" + std::to_string(i), rows, 0, 0, 860, 110);
        RowLabel(row->transform());
        Field(row, accountTypes[i], kAccountLimit);
        if (i == 1) {
            form->phoneNum = Named(row->transform(), "phoneNum", -370, 0, 100, 100, 34);
            row->transform()->Find("text")->SetLocalPosition({70, 0, 0});
        }
    }
    RectTransform* nameRow = sb::Rect("fullName", rows, 0, 0, 860, 110);
    RowLabel(nameRow->transform());
    form->fullName = Field(nameRow, Type::Standard, kNameLimit);

    RectTransform* typeRow = sb::Rect("documentType", rows, 0, 0, 860, 110);
    Named(typeRow->transform(), "label", 0, 95, 860, 60, 30)->text = "Document type";
    sb::Picture(typeRow, "", kField);
    auto* dropdown = typeRow->gameObject()->AddComponent<engine::Dropdown>();
    engine::Text* caption = Named(typeRow->transform(), "caption", 0, 0, 820, 100, 34);
    caption->supportRichText = false;
    dropdown->captionText = caption;
    dropdown->itemSupportRichText = false;  // the server's names of the document types
    form->dropdown = dropdown;

    RectTransform* idRow = sb::Rect("documentId", rows, 0, 0, 860, 110);
    const Type idTypes[] = {Type::Standard, Type::PhoneNumber, Type::EmailAddress, Type::IntegerNumber};
    for (int i = 0; i < 4; ++i) {
        RectTransform* variant = sb::Rect("id" + std::to_string(i), idRow->transform(), 0, 0, 860, 110);
        RowLabel(variant->transform());
        Field(variant, idTypes[i], kDocumentLimit);
    }
    auto* idSwitch = idRow->gameObject()->AddComponent<UISwitchChild>();
    idSwitch->parent = idRow->transform();
    form->uISwitchChild = idSwitch;

    sb::Btn("btnWithdrawal", c, 0, -700, 520, 130, "button");
    InkCaption(c->Find("btnWithdrawal"), "caption", 0, 0, 500, 120, 44, UiColor::White())->text = "Submit";
    sb::Btn("btnRecord", c, 0, -830, 300, 80, "tile");
    InkCaption(c->Find("btnRecord"), "caption", 0, 0, 300, 80, 30, UiColor::White())->text = "Records";
    w.root->SetActive(true);
    return w.root;
}

// ---- the guide

GameObject* BuildGuide(Transform* parent) {
    GameObject* root = sb::Full("UIGuideTutorial", parent)->gameObject();
    root->SetActive(false);
    auto* guide = root->AddComponent<UIGuideTutorial>();
    guide->mask = sb::Picture(sb::Full("mask", root->transform()), "", {0, 0, 0, 0.6f})->gameObject();
    RectTransform* steps = sb::Full("grid", root->transform());
    Transform* s = steps->transform();
    // Step 0: nothing pointed at.
    sb::Rect("step0", s, 0, 0, 10, 10);
    // Step 1: the way into the withdrawal screen.
    RectTransform* step1 = sb::Rect("step1", s, 0, 0, 1080, 2400);
    sb::Picture(step1, "", {0, 0, 0, 0.6f});
    sb::Btn("btnRBWithdraw", step1->transform(), 0, 960, 420, 130, "button", "redbag");
    InkCaption(step1->transform(), "hint", 0, 780, 900, 100, 40, UiColor::White())->text =
        "Withdraw your cash here";
    // Step 2: an example amount row and the guide's withdraw button.
    RectTransform* step2 = sb::Rect("step2", s, 0, 0, 1080, 2400);
    sb::Picture(step2, "", {0, 0, 0, 0.6f});
    GameObject* example = BuildAmountRow(step2->transform(), nullptr);
    example->transform()->SetLocalPosition({0, 200, 0});
    example->SetName("goCur");
    engine::Button* tap = sb::Btn("btnItem", example->transform(), 0, 0, 420, 300, "");
    tap->GetComponent<engine::Image>()->color = {1, 1, 1, 0};
    guide->goCur = example->GetComponent<UIWithdrawCashItem>();
    guide->finger_RBWithdraw =
        sb::Picture(sb::Rect("finger_RBWithdraw", step2->transform(), 270, 120, 100, 100), "",
                    {1, 0.8f, 0.2f, 1})
            ->gameObject();
    GameObject* button =
        sb::Btn("withdrawBtn", step2->transform(), 0, -200, 520, 130, "button")->gameObject();
    InkCaption(button->transform(), "caption", 0, 0, 500, 120, 44, UiColor::White())->text = "Withdraw";
    button->SetActive(false);
    guide->withdrawBtn = button;
    guide->rnBalanceCoin = PlainCaption(step2->transform(), "rnBalanceCoin", 0, 500, 800, 60, 36);
    guide->rnBalanceMoney = PlainCaption(step2->transform(), "rnBalanceMoney", 0, 580, 800, 80, 48);
    auto* grid = steps->gameObject()->AddComponent<UISwitchChild>();
    grid->parent = s;
    guide->grid = grid;
    root->SetActive(true);
    return root;
}

}  // namespace

void RegisterWithdrawTemplates() {
    engine::Templates::Register("UIRBWithdrawCash", BuildWithdrawScreen);
    engine::Templates::Register("UIRBWithdraw", BuildWithdrawForm);
    engine::Templates::Register("UIGuideTutorial", BuildGuide);
}

void InstallWithdrawWindows() {
    CashWindows& windows = CashWindows::Current();
    windows.openWithdraw = [] {
        UIManager* host = UIManager::Instance();
        if (auto* screen = host ? host->OpenWindow<UIRBWithdrawCash>(false) : nullptr)
            screen->Open(nullptr, nullptr);
    };
    windows.openWithdrawForm = []() -> UIRBWithdraw* {
        UIManager* host = UIManager::Instance();
        return host ? host->OpenWindow<UIRBWithdraw>(true) : nullptr;
    };
    windows.openGuide = [](int mode) {
        UIManager* host = UIManager::Instance();
        UIGuideTutorial* guide = host ? host->OpenWindow<UIGuideTutorial>(true) : nullptr;
        if (!guide) return;
        guide->Open(mode);
        // A withdrawal's result stays in front: the guide that its refetch opens waits beneath it.
        if (GameObject* result = host->GetWindowByName("UIWithdrawSuccess"); result && result->ActiveSelf())
            result->transform()->SetAsLastSibling();
    };
    windows.openWithdrawSuccess = [] {
        UIManager* host = UIManager::Instance();
        if (auto* result = host ? host->OpenWindow<UIWithdrawSuccess>(true) : nullptr) result->Init();
    };
    windows.openWithdrawRecord = [] {
        UIManager* host = UIManager::Instance();
        if (auto* records = host ? host->OpenWindow<UIWithdrawRecord>(false) : nullptr) records->Init();
    };
    windows.refreshWithdrawRecord = [] {
        UIManager* host = UIManager::Instance();
        if (!host || !host->IsWindowOpen<UIWithdrawRecord>()) return;
        if (auto* records = host->OpenWindow<UIWithdrawRecord>(true)) records->Refresh();
    };
    windows.openSwitchRegion = [](const ChangeCountryListData& list, const std::string& countryCode) {
        UIManager* host = UIManager::Instance();
        if (auto* change = host ? host->OpenWindow<UISwitchRegin>(false) : nullptr)
            change->Init(list, countryCode);
    };
}

}  // namespace zeph
