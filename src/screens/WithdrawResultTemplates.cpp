// The templates of the windows around a withdrawal: the result window "UIWithdrawSuccess", the record
// list "UIWithdrawRecord" (two tabs over a recycling list of lines) and the country switch
// "UISwitchRegin" (a column of reusable country rows and the confirm button). Lines and rows are
// inactive templates inside their window, copied on demand. Texts from the server are drawn plain.

#include "QelUI/UIGroupTab.h"
#include "QelUI/UILayoutFill.h"
#include "QelUI/UISwitchChild.h"
#include "cash/CellRecord.h"
#include "cash/SwitchItem.h"
#include "cash/UISwitchRegin.h"
#include "cash/UIWithdrawRecord.h"
#include "cash/UIWithdrawSuccess.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/widgets/RecyclingListView.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "i18n/I18NText.h"
#include "i18n/TextKeys.h"
#include "screens/ScreenBuild.h"
#include "screens/ScreenTemplates.h"
#include "screens/internal/CashWindowBuild.h"

namespace zeph {

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::UiColor;

namespace sb = screen_build;

namespace {

const UiColor kInk{0.23f, 0.16f, 0.35f, 1};
const UiColor kLink{0.12f, 0.4f, 0.8f, 1};
const UiColor kReviewing{1.0f, 0.7f, 0.25f, 1};
const UiColor kDone{0.5f, 0.9f, 0.55f, 1};

// A label of a word-table key, kept in the current language.
engine::Text* Words(Transform* parent, const char* name, float x, float y, float w, float h,
                    std::string_view key, int size, UiColor colour = kInk) {
    engine::Text* text = Caption(parent, name, x, y, w, h, size, colour);
    text->text = "$" + std::string(key);
    text->gameObject()->AddComponent<I18NText>();
    return text;
}

engine::Button* CloseButton(Transform* content, float x, float y) {
    return sb::Btn("btnClose", content, x, y, 100, 100, "tile", "icon_close");
}

GameObject* BuildResult(Transform* parent) {
    sb::Window w = sb::MakeWindow("UIWithdrawSuccess", parent, 860, 900);
    auto* window = w.root->AddComponent<UIWithdrawSuccess>();
    window->pop = w.pop;
    sb::Picture(sb::Rect("ribbon", w.content, 0, 380, 780, 150), "ribbon");
    sb::Picture(sb::Rect("redbag", w.content, 0, 150, 220, 220), "redbag")->raycastTarget = false;
    Words(w.content, "title", 0, -40, 760, 90, text_keys::Withdrawal_successful, 46);
    // The link label is its own button: hidden without a link, it leaves nothing to see or tap.
    engine::Text* link = PlainCaption(w.content, "linkLabel", 0, -200, 760, 110, 34, kLink);
    link->gameObject()->SetName("btnLink");
    link->raycastTarget = true;
    engine::Button* open = link->gameObject()->AddComponent<engine::Button>();
    link->gameObject()->SetActive(false);
    window->linkLabel = link;
    engine::Handle<UIWithdrawSuccess> self(window);
    open->onClick.AddListener([self] {
        if (UIWithdrawSuccess* s = self.Get()) s->OnButtonClick();
    });
    CloseButton(w.content, 370, 390)->onClick.AddListener([self] {
        if (UIWithdrawSuccess* s = self.Get()) s->Close();
    });
    w.root->SetActive(true);
    return w.root;
}

// A record line: country and currency over coins = money on the left, time over status on the right.
GameObject* RecordLine(Transform* parent) {
    RectTransform* rt = sb::Rect("cellRecord", parent, 0, 0, 860, 150);
    GameObject* line = rt->gameObject();
    line->SetActive(false);
    sb::Picture(rt, "tile");
    PlainCaption(line->transform(), "country", -200, 35, 420, 60, 34);
    PlainCaption(line->transform(), "money", -200, -35, 420, 60, 38);
    PlainCaption(line->transform(), "times", 210, 35, 400, 60, 28);
    RectTransform* status = sb::Rect("uISwitchChild", line->transform(), 210, -35, 400, 60);
    sb::Rect("none", status->transform(), 0, 0, 10, 10);
    Words(status->transform(), "completed", 0, 0, 400, 60, text_keys::tab_Completed, 32, kDone);
    Words(status->transform(), "reviewing", 0, 0, 400, 60, text_keys::tab_Reviewing, 32, kReviewing);
    status->gameObject()->AddComponent<UISwitchChild>();
    line->AddComponent<CellRecord>();
    return line;
}

GameObject* BuildRecord(Transform* parent) {
    sb::Window w = sb::MakeWindow("UIWithdrawRecord", parent, 960, 1600);
    auto* window = w.root->AddComponent<UIWithdrawRecord>();
    window->pop = w.pop;
    sb::Picture(sb::Rect("ribbon", w.content, 0, 700, 860, 150), "ribbon");

    RectTransform* strip = sb::Rect("groupTab", w.content, 0, 560, 860, 110);
    auto* row = strip->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 20;
    engine::Button* tab = sb::Btn("tab", strip->transform(), 0, 0, 420, 110, "button");
    Caption(tab->transform(), "Txt", 0, 8, 400, 80, 40);
    sb::Picture(sb::Rect("line", tab->transform(), 0, -45, 300, 10), "", UiColor::White());
    auto* fill = strip->gameObject()->AddComponent<UILayoutFill>();
    fill->fillOnCreate = false;
    fill->templateObject = tab->gameObject();
    window->tabFill = fill;
    window->groupTab = strip->gameObject()->AddComponent<UIGroupTab>();

    RectTransform* view = sb::Rect("loopScrollRect", w.content, 0, -130, 900, 1220);
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->content = engine::EnsureRectTransform(GameObject::Create("content", view->gameObject()));
    auto* list = view->gameObject()->AddComponent<engine::RecyclingListView>();
    list->cellSize = 150;
    list->spacing = 16;
    window->loopScrollRect = list;
    window->cellTemplate = RecordLine(w.content);

    engine::Handle<UIWithdrawRecord> self(window);
    CloseButton(w.content, 420, 710)->onClick.AddListener([self] {
        if (UIWithdrawRecord* s = self.Get()) s->Close();
    });
    w.root->SetActive(true);
    return w.root;
}

// A country row: flag, "name/code", the provider logos in a row, the selection marker; the whole row is
// the toggle.
GameObject* CountryRow(Transform* parent, engine::ToggleGroup* group) {
    RectTransform* rt = sb::Rect("SwitchItem", parent, 0, 0, 820, 160);
    GameObject* row = rt->gameObject();
    row->SetActive(false);
    sb::Picture(rt, "tile");
    auto* toggle = row->AddComponent<engine::Toggle>();
    toggle->SetGroup(group);
    sb::Picture(sb::Rect("iconCountry", row->transform(), -340, 0, 96, 64), "")->raycastTarget = false;
    PlainCaption(row->transform(), "countryTxt", -110, 30, 340, 60, 34)->alignment =
        engine::Text::Anchor::MiddleLeft;
    RectTransform* logos = sb::Rect("goCountryItem", row->transform(), 20, -38, 600, 60);
    auto* logoRow = logos->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    logoRow->spacing = 12;
    logoRow->childControlWidth = false;
    logoRow->childControlHeight = false;
    logoRow->childForceExpandWidth = false;
    sb::Picture(sb::Rect("icon_Pay", logos->transform(), 0, 0, 120, 56), "")->raycastTarget = false;
    GameObject* marker = sb::Rect("select", row->transform(), 360, 0, 70, 70)->gameObject();
    sb::Picture(engine::EnsureRectTransform(marker), "star_filled")->raycastTarget = false;
    marker->SetActive(false);
    row->AddComponent<SwitchItem>();
    return row;
}

GameObject* BuildSwitch(Transform* parent) {
    sb::Window w = sb::MakeWindow("UISwitchRegin", parent, 900, 1500);
    auto* window = w.root->AddComponent<UISwitchRegin>();
    window->pop = w.pop;
    sb::Picture(sb::Rect("ribbon", w.content, 0, 650, 800, 150), "ribbon");
    RectTransform* rows = sb::Rect("content", w.content, 0, -20, 840, 1060);
    auto* column = rows->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 16;
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
    auto* group = rows->gameObject()->AddComponent<engine::ToggleGroup>();
    group->allowSwitchOff = true;
    window->content = rows->transform();
    window->itemPre = CountryRow(w.content, group);
    engine::Handle<UISwitchRegin> self(window);
    sb::Btn("btnConfirm", w.content, 0, -640, 420, 130, "button", "icon_next")->onClick.AddListener([self] {
        if (UISwitchRegin* s = self.Get()) s->OnButtonClickConfirm();
    });
    CloseButton(w.content, 400, 660)->onClick.AddListener([self] {
        if (UISwitchRegin* s = self.Get()) s->Close();
    });
    w.root->SetActive(true);
    return w.root;
}

}  // namespace

void RegisterWithdrawResultTemplates() {
    engine::Templates::Register("UIWithdrawSuccess", BuildResult);
    engine::Templates::Register("UIWithdrawRecord", BuildRecord);
    engine::Templates::Register("UISwitchRegin", BuildSwitch);
}

}  // namespace zeph
