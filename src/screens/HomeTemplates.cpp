// The home screen's template "UIMain": the level map (a scroll view over the pages of level buttons,
// bottom up, on a background of pooled 1920-unit pages), the level title and the buttons around it.
// Layout in pixels of the 1080 x 2400 reference screen.

#include "QelUI/UIFrameIndex.h"
#include "QelUI/UIPopAnimate.h"
#include "QelUtils/pools/BhvEasyPool.h"
#include "engine/core/Templates.h"
#include "engine/scene/AtlasCache.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/widgets/RecyclingListView.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "screens/LevelMapPages.h"
#include "screens/LvItem.h"
#include "screens/MapScrollView.h"
#include "screens/Package.h"
#include "screens/ScreenBuild.h"
#include "screens/ScreenTemplates.h"
#include "screens/UIMain.h"

#include <array>
#include <memory>
#include <string>

namespace zeph {

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::UiColor;
namespace sb = screen_build;

namespace {

constexpr float kW = 1080;
constexpr float kPageHeight = 1200;  // one list item
const UiColor kSky{0.55f, 0.78f, 0.93f, 1};
constexpr float kTopBar = 240;     // the top bar's height from the screen's top edge
constexpr float kBottomBar = 280;  // the bottom bar's, from the bottom edge

std::shared_ptr<const engine::Sprite> SpriteOf(const char* name) {
    for (const char* atlas : {"art/ui", "art/screens"})
        if (auto s = engine::AtlasCache::GetSprite(atlas, name))
            return std::make_shared<const engine::Sprite>(*s);
    return nullptr;
}

// A rect anchored and pivoted at the bottom centre of its parent, stretched across it.
RectTransform* BottomStrip(const std::string& name, Transform* parent, float height) {
    auto* rt = engine::EnsureRectTransform(GameObject::Create(name, parent));
    rt->SetPivot({0.5f, 0});
    rt->Set({0, 0}, {1, 0}, {0, 0}, {0, height});
    return rt;
}

// One level button: the pulse ring behind, the framed button, its number and three stars.
void LevelButton(Transform* parent, int i, float x, float y) {
    RectTransform* rt = sb::Rect("lv" + std::to_string(i), parent, x, y, 190, 190);
    auto* item = rt->gameObject()->AddComponent<LvItem>();
    rt->gameObject()->AddComponent<engine::Button>();

    engine::Image* ring = sb::Picture(sb::Rect("nowLevel", rt->transform(), 0, 0, 220, 220), "particle_dot",
                                      {1.0f, 0.85f, 0.3f, 1});
    ring->raycastTarget = false;
    ring->gameObject()->SetActive(false);
    item->nowLevel = ring;

    RectTransform* frame = sb::Rect("fiItemState", rt->transform(), 0, 0, 170, 170);
    sb::Picture(frame, "button");
    auto* state = frame->gameObject()->AddComponent<UIFrameIndex>();
    state->lockedSize = true;
    state->sprites = {SpriteOf("button"), SpriteOf("button_pressed"), SpriteOf("tile")};
    item->fiItemState = state;

    item->txtLv =
        sb::Label(sb::Rect("txtLvRect", rt->transform(), 0, 12, 170, 90)->transform(), "txtLv", "", 56);

    RectTransform* stars = sb::Rect("starRoot", rt->transform(), 0, -50, 150, 44);
    for (int k = 0; k < 3; ++k) {
        RectTransform* mark = sb::Rect("star" + std::to_string(k), stars->transform(),
                                       (static_cast<float>(k) - 1) * 46, 0, 42, 42);
        engine::Image* image = sb::Picture(mark, "star_empty");
        image->raycastTarget = false;
        auto* lit = mark->gameObject()->AddComponent<UIFrameIndex>();
        lit->lockedSize = true;
        lit->sprites = {SpriteOf("star_empty"), SpriteOf("star_filled")};
    }
    item->starRoot = stars->gameObject();
}

constexpr float kLastPageTop = 350;

// A page template: its buttons snake up the page, one row each.
GameObject* PageTemplate(const char* name, Transform* parent, int buttons, bool last) {
    GameObject* page = engine::EnsureRectTransform(GameObject::Create(name, parent))->gameObject();
    page->SetActive(false);
    auto* package = page->AddComponent<Package>();
    RectTransform* root = sb::Full("trsLvRoot", page->transform());
    package->trsLvRoot = root->transform();
    constexpr std::array<float, 4> kColumns{0, 220, 0, -220};
    // The last page keeps its top free: the map rises over it when it opens there.
    const float used = last ? kPageHeight - kLastPageTop : kPageHeight;
    const float step = used / static_cast<float>(buttons);
    for (int i = 0; i < buttons; ++i) {
        const float y = step * (static_cast<float>(i) + 0.5f) - kPageHeight / 2;
        LevelButton(root->transform(), i, kColumns[static_cast<std::size_t>(i) % kColumns.size()], y);
    }
    return page;
}

// The background page the scroll view pools: sky with a light band, 1920 tall.
GameObject* BackgroundPage(Transform* parent) {
    RectTransform* rt = BottomStrip("bgPage", parent, 1920);
    sb::Picture(rt, "", kSky)->raycastTarget = false;
    sb::Picture(sb::Rect("band", rt->transform(), 0, 0, kW, 360), "", {0.68f, 0.86f, 0.96f, 1})
        ->raycastTarget = false;
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

engine::Button* Bind(engine::Button* button, UIMain* screen, void (UIMain::*operation)()) {
    engine::Handle<UIMain> self(screen);
    button->onClick.AddListener([self, operation] {
        if (UIMain* s = self.Get()) (s->*operation)();
    });
    return button;
}

// A bar of w x h anchored at the top (or bottom) centre of the screen, `inset` from that edge to its centre.
RectTransform* Bar(const char* name, Transform* parent, bool top, float inset, float w, float h) {
    auto* rt = engine::EnsureRectTransform(GameObject::Create(name, parent));
    const float edge = top ? 1.0f : 0.0f;
    rt->Set({0.5f, edge}, {0.5f, edge}, {0, top ? -inset : inset}, {w, h});
    return rt;
}

// A red dot at the top right of a button.
engine::Image* Dot(Transform* button) {
    engine::Image* dot = sb::Picture(sb::Rect("tip", button, 62, 62, 54, 54), "ball_red");
    dot->raycastTarget = false;
    dot->gameObject()->SetActive(false);
    return dot;
}

GameObject* BuildHome(Transform* parent) {
    GameObject* root = sb::Full("UIMain", parent)->gameObject();
    root->SetActive(false);
    auto* screen = root->AddComponent<UIMain>();
    // The host's windows all carry a pop-up; the map shows without one.
    auto* pop = root->AddComponent<UIPopAnimate>();
    pop->isAutoStartAnimate = false;
    pop->isAutoEndAnimate = false;
    pop->isFadeOutDisable = true;

    // The map: a scroll view between the two bars, on the sky that fills the screen.
    sb::Picture(root->GetComponent<RectTransform>(), "", kSky);
    RectTransform* map = sb::Full("map", root->transform());
    map->SetOffsetMin({0, kBottomBar});
    map->SetOffsetMax({0, -kTopBar});
    sb::Picture(map, "", kSky);
    map->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = map->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    RectTransform* content = BottomStrip("Content", map->transform(), 0);
    scroll->content = content;
    RectTransform* background = BottomStrip("bgRoot", content->transform(), 0);
    auto* pool = background->gameObject()->AddComponent<BhvEasyPool>();
    pool->cloneObject = BackgroundPage(background->transform());
    pool->initCacheSize = 3;
    auto* pages = map->gameObject()->AddComponent<MapScrollView>();
    pages->scrollView = scroll;
    pages->_pool = pool;

    auto* list = map->gameObject()->AddComponent<engine::RecyclingListView>();
    list->verticalList = true;
    list->bottomToTop = true;
    list->cellSize = kPageHeight;
    list->scroll = scroll;
    for (const char* name : {"package_1", "package_2", "package_3"}) {
        const int buttons =
            std::string_view(name) == "package_1" ? LevelMapPages::ButtonsOn(0) : LevelMapPages::ButtonsOn(1);
        list->itemTemplates.emplace_back(PageTemplate(name, map->transform(), buttons, name[8] == '3'));
    }
    screen->mLevelListView = list;

    // The top bar: settings, title, cash box.
    RectTransform* top = Bar("topBar", root->transform(), true, 130, 1040, 200);
    sb::Picture(top, "tile");
    // The title stands under the balances that hang below the top bar (red bag, practice, withdrawal tip).
    RectTransform* title = Bar("title", root->transform(), true, kTopBar + 230, 560, 110);
    sb::Picture(title, "ribbon");
    screen->LvText = sb::Label(title->transform(), "LvText", "", 56);
    Bind(sb::Btn("iconBtn", top->transform(), -420, 0, 150, 150, "button", "icon_gear"), screen,
         &UIMain::OnIconBtnClick);
    Bind(sb::Btn("cashBtn", top->transform(), 420, 0, 150, 150, "button", "redbag"), screen,
         &UIMain::OnCashBtnClick);

    // The bottom bar: tasks, sign-in, play, more games.
    RectTransform* bottom = Bar("bottomBar", root->transform(), false, 150, 1040, 240);
    sb::Picture(bottom, "tile");
    engine::Button* task =
        Bind(sb::Btn("taskBtn", bottom->transform(), -400, 0, 160, 160, "button", "ribbon"), screen,
             &UIMain::OnTaskBtnClick);
    screen->taskTip = Dot(task->transform());
    engine::Button* signIn =
        Bind(sb::Btn("signInBtn", bottom->transform(), -210, 0, 160, 160, "button", "star_filled"), screen,
             &UIMain::OnSignInBtnClick);
    screen->signInTip = Dot(signIn->transform());
    Bind(sb::Btn("gameBtn", bottom->transform(), 120, 0, 360, 170, "button", "icon_next"), screen,
         &UIMain::OnGameBtnClick);
    Bind(sb::Btn("moreBtn", bottom->transform(), 400, 0, 160, 160, "button", "icon_more"), screen,
         &UIMain::OnMoreBtnClick);

    root->SetActive(true);
    return root;
}

}  // namespace

void RegisterHomeTemplates() {
    engine::Templates::Register("UIMain", BuildHome);
}

}  // namespace zeph
