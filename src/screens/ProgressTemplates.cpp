// The templates of the daily-reward windows: "UIGameTask" (the task list, its bar and the four boxes) and
// "UIGameSignIn" (the seven day cells), and the openers those windows use through the host. Layout in
// pixels of the 1080 x 2400 reference screen; the names are the ones the windows look up.

#include "QelBehaviour/BhvSine.h"
#include "QelBehaviour/BhvSineRotate.h"
#include "QelUI/UIFrameIndex.h"
#include "QelUI/UIPopAnimate.h"
#include "QelUI/UISwitchChild.h"
#include "QelUtils/pools/BhvEasyPool.h"
#include "engine/core/Templates.h"
#include "engine/scene/AtlasCache.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "progress/ProgressWindows.h"
#include "progress/SignInItem.h"
#include "progress/TaskItem.h"
#include "progress/UIGameSignIn.h"
#include "progress/UIGameTask.h"
#include "screens/ScreenBuild.h"
#include "screens/ScreenTemplates.h"
#include "screens/UIManager.h"
#include "screens/UIReceiveTip.h"

#include <memory>
#include <string>

namespace zeph {

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::UiColor;
namespace sb = screen_build;

namespace {

const UiColor kInk{0.23f, 0.16f, 0.35f, 1};
const UiColor kGlow{1, 0.78f, 0.2f, 1};
const UiColor kLight{1, 0.97f, 0.9f, 1};
const UiColor kDimmed{0.6f, 0.6f, 0.65f, 1};
// The order counts: TaskLine adds its frames and DayCell its reward children in this sequence, so
// reordering the names changes which prop an index shows.
constexpr const char* kPropSprites[] = {"prop_bomb", "prop_laser", "prop_colouring", "prop_flash"};

// A horizontal bar: its back and, named `fillName`, the filled image over it.
engine::Image* Bar(const char* name, const char* fillName, Transform* parent, float x, float y, float w,
                   float h) {
    RectTransform* back = sb::Rect(name, parent, x, y, w, h);
    sb::Picture(back, "bar_bg");
    // The fill is inset by 8 at each side and 6 at top and bottom, so the back shows as a rim: a
    // 720 x 44 bar gets a 704 x 32 fill.
    engine::Image* fill =
        sb::Picture(sb::Rect(fillName, back->transform(), 0, 0, w - 16, h - 12), "bar_fill");
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->SetFillAmount(0);
    return fill;
}

// ---- the task window

constexpr float kItemW = 860;
constexpr float kItemH = 150;
// With the item height this also sets the height of the list in BuildTask, so a change here
// resizes the list along with its lines.
constexpr float kItemGap = 16;

// Builds a single task line and fills the fields of its TaskItem. BuildTask calls it once, for the
// pattern that the pool is given.
GameObject* TaskLine(Transform* parent) {
    RectTransform* rt = sb::Rect("TaskItem", parent, 0, 0, kItemW, kItemH);
    sb::Picture(rt, "tile");
    Transform* t = rt->transform();
    auto* item = rt->gameObject()->AddComponent<TaskItem>();

    // The first prop is only a starting picture; the UIFrameIndex put on the same object holds the
    // whole set and targets this image.
    engine::Image* icon = sb::Picture(sb::Rect("reward", t, -350, 14, 96, 96), kPropSprites[0]);
    auto* frames = icon->gameObject()->AddComponent<UIFrameIndex>();
    for (const char* sprite : kPropSprites)
        if (auto s = engine::AtlasCache::GetSprite("art/screens", sprite))
            frames->sprites.push_back(std::make_shared<const engine::Sprite>(std::move(*s)));
    frames->lockedSize = true;
    frames->targetImage = icon;
    item->rewardFrameIndex = frames;
    item->rewardNum = sb::Caption(t, "rewardNum", -350, -50, 120, 40, 30, kLight);

    item->title = sb::Caption(t, "title", -40, 34, 480, 56, 36, kLight);
    item->title->alignment = engine::Text::Anchor::MiddleLeft;
    item->bar = Bar("barBack", "bar", t, -40, -30, 480, 40);
    // Has the same rectangle as the bar and is made after it, so the progress text lies over the
    // fill.
    item->barStr = sb::Caption(t, "barStr", -40, -30, 480, 40, 28);

    // Holds the three looks of the line's right side, stacked in one place: claim, go and claimed,
    // in that order. The UISwitchChild added below takes them as its children, so a new one
    // belongs at the end.
    RectTransform* state = sb::Rect("btnTrans", t, 320, 0, 180, 100);
    sb::Btn("btnClaim", state->transform(), 0, 0, 180, 100, "button", "coin");
    engine::Button* go = sb::Btn("btnGo", state->transform(), 0, 0, 180, 100, "button", "icon_next");
    // Relies on sb::Btn putting an Image on the button's own object; the result is used without a
    // null check.
    go->gameObject()->GetComponent<engine::Image>()->color = kDimmed;
    // The claimed state carries no button.
    sb::Picture(sb::Rect("claimed", state->transform(), 0, 0, 90, 90), "star_filled");
    auto* states = state->gameObject()->AddComponent<UISwitchChild>();
    states->parent = state->transform();
    item->btnTrans = states;
    return rt->gameObject();
}

// A box cell: "Light" behind, "Icon" (closed with its wobble, open) and "Num" under it.
GameObject* BoxCell(int index, Transform* parent, float x, float y,
                    const engine::Handle<UIGameTask>& window) {
    // The index goes into the name and into the click listener below, so the box found as "box2"
    // reports 2.
    RectTransform* cell = sb::Rect("box" + std::to_string(index), parent, x, y, 170, 200);
    sb::Picture(sb::Rect("Light", cell->transform(), 0, 20, 168, 168), "panel", kGlow);
    // Closed and open are children of Icon, apart from Light and Num, so switching between them
    // leaves the glow and the number alone.
    RectTransform* icon = sb::Rect("Icon", cell->transform(), 0, 20, 130, 130);
    RectTransform* closed = sb::Rect("closed", icon->transform(), 0, 0, 130, 130);
    sb::Picture(closed, "redbag");
    auto* wobble = closed->gameObject()->AddComponent<BhvSineRotate>();
    wobble->period = 0.8f;
    wobble->SetMagnitudeField(12);  // degrees either way
    // Built switched off: a box does not wobble until other code enables it.
    wobble->SetEnabled(false);
    sb::Picture(sb::Rect("open", icon->transform(), 0, 0, 110, 110), "coin");
    icon->gameObject()->AddComponent<UISwitchChild>()->parent = icon->transform();
    sb::Caption(cell->transform(), "Num", 0, -75, 120, 44, 34, kInk);
    // Fully transparent, and on the cell itself, so a tap counts anywhere in the 170 x 200 cell
    // and not just on the picture.
    cell->gameObject()->AddComponent<engine::Image>()->color = {1, 1, 1, 0};  // the tap area
    auto* button = cell->gameObject()->AddComponent<engine::Button>();
    // The listener holds a handle and its own copy of the index, not a pointer to the window; once
    // the window is gone, Get() gives null and a tap does nothing.
    button->onClick.AddListener([window, index] {
        if (UIGameTask* w = window.Get()) w->OnClickBox(index);
    });
    return cell->gameObject();
}

// Builds the window from the top down: progress bar, boxes, scrolling list, pool, close button.
// Each part is stored in the UIGameTask field that uses it, and the root is activated last, when
// all the fields are set.
GameObject* BuildTask(Transform* parent) {
    sb::Window w = sb::MakeWindow("UIGameTask", parent, 980, 1960);
    auto* task = w.root->AddComponent<UIGameTask>();
    task->pop = w.pop;
    engine::Handle<UIGameTask> self(task);
    sb::Picture(sb::Rect("ribbon", w.content, 0, 900, 760, 150), "ribbon");

    task->barImg = Bar("barImgBack", "barImg", w.content, -40, 760, 720, 44);
    RectTransform* count = sb::Rect("finish", w.content, 400, 760, 100, 80);
    sb::Picture(count, "tile");
    task->finishTaskText = sb::Label(count->transform(), "finishTaskText", "0", 44, kLight);
    RectTransform* boxes = sb::Rect("boxTrans", w.content, -40, 590, 720, 200);
    // The centres are -270, -90, 90 and 270; cells 170 wide leave gaps of 10 and span -355 to 355,
    // inside the 720 of the row.
    for (int i = 0; i < 4; ++i) BoxCell(i, boxes->transform(), -270 + 180 * static_cast<float>(i), 0, self);
    task->boxTrans = boxes->transform();

    RectTransform* view = sb::Rect("Scroll", w.content, 0, -220, kItemW + 20, 1380);
    view->gameObject()->AddComponent<engine::Image>()->color = {1, 1, 1, 0.01f};  // catches the drags
    // Clips the lines to the view, so those scrolled out do not show over the rest of the window.
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* list = engine::EnsureRectTransform(GameObject::Create("TaskList", view->transform()));
    // With the pivot at the top centre the list hangs from the view's upper edge, and extra height
    // goes downward.
    list->SetPivot({0.5f, 1});
    // Room for eight lines: 8 * 150 + 7 * 16 + 20 = 1332. The height is fixed here and does not
    // follow the number of lines, so more lines need a larger figure, as does the pool's count
    // below.
    list->Set({0, 1}, {1, 1}, {0, 0}, {0, 8 * kItemH + 7 * kItemGap + 20});
    auto* layout = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = kItemGap;
    // With control and expansion off, the layout only positions the lines, and each keeps the 860
    // x 150 given in TaskLine.
    layout->childControlHeight = false;
    layout->childControlWidth = false;
    layout->childForceExpandHeight = false;
    layout->childForceExpandWidth = false;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = list;
    scroll->horizontal = false;
    // Clamped stops the content at its ends instead of letting it overshoot and spring back.
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    task->Scroll = scroll;
    task->TaskList = list->transform();

    // A root without size, separate from TaskList, so the pattern line is not laid out among the
    // visible ones.
    RectTransform* poolRoot = sb::Rect("taskPool", w.content, 0, 0, 0, 0);
    GameObject* line = TaskLine(poolRoot->transform());
    line->SetActive(false);  // the pool's pattern is not shown itself
    auto* pool = poolRoot->gameObject()->AddComponent<BhvEasyPool>();
    // The pattern has to be complete and inactive by now, since the pool is set up from it.
    pool->Init(line, 8);
    task->taskPool = pool;

    engine::Button* close = sb::Btn("btnClose", w.content, 420, 900, 100, 100, "tile", "icon_close");
    close->onClick.AddListener([self] {
        if (UIGameTask* t = self.Get()) t->Close();
    });
    w.root->SetActive(true);
    return w.root;
}

// ---- the sign-in window

GameObject* DayCell(int day, Transform* parent, float x, float y, float width,
                    const engine::Handle<UIGameSignIn>& window) {
    RectTransform* rt = sb::Rect("day" + std::to_string(day), parent, x, y, width, 330);
    Transform* t = rt->transform();
    auto* cell = rt->gameObject()->AddComponent<SignInItem>();
    // 24 larger than the button in both directions, so 12 of glow shows on every side: 294 x 354
    // around a 270 x 330 button. It is made before the button and so lies behind it.
    GameObject* end = sb::Rect("SignInEnd", t, 0, 0, width + 24, 354)->gameObject();
    sb::Picture(engine::EnsureRectTransform(end), "panel", kGlow);
    cell->SignInEnd = end;
    engine::Button* button = sb::Btn("SignInBtn", t, 0, 0, width, 330, "panel");
    button->gameObject()->GetComponent<engine::Image>()->color = {0.92f, 0.88f, 0.8f, 1};
    button->onClick.AddListener([window, day] {
        if (UIGameSignIn* w = window.Get()) w->ClickSignInBtn(day);
    });
    cell->SignInBtn = button;
    // Texts, rewards and mask all hang from the button, so they move along with it.
    Transform* face = button->transform();
    cell->dayText = sb::Caption(face, "dayText", 0, 125, width - 20, 56, 36);
    RectTransform* rewards = sb::Rect("rewardParent", face, 0, 10, width, 150);
    // Days 1 to 6 stack all four props in one place under a UISwitchChild, which leaves the choice
    // to whoever sets the switch.
    if (day < UIGameSignIn::kDays) {
        for (const char* sprite : kPropSprites)
            sb::Picture(sb::Rect(sprite, rewards->transform(), 0, 0, 130, 130), sprite);
        rewards->gameObject()->AddComponent<UISwitchChild>()->parent = rewards->transform();
    } else {
        // The seventh day shows all four of its rewards.
        for (int i = 0; i < 4; ++i)
            sb::Picture(sb::Rect(kPropSprites[i], rewards->transform(), -225 + 150 * static_cast<float>(i), 0,
                                 120, 120),
                        kPropSprites[i]);
    }
    cell->rewardParent = rewards->transform();
    cell->IconNum = sb::Caption(face, "IconNum", 0, -110, width - 20, 50, 36, kInk);
    if (day == UIGameSignIn::kDays) cell->IconNum->text = "x2";
    // Made as the button's last child, so when shown it darkens the day text, rewards and count
    // together. Neither the mask nor its tick is a raycast target, so they do not catch taps
    // themselves.
    GameObject* mask = sb::Rect("receiveMask", face, 0, 0, width, 330)->gameObject();
    sb::Picture(engine::EnsureRectTransform(mask), "", {0, 0, 0, 0.55f})->raycastTarget = false;
    sb::Picture(sb::Rect("tick", mask->transform(), 0, 0, 120, 120), "star_filled")->raycastTarget = false;
    mask->SetActive(false);
    cell->receiveMask = mask;
    // Sits on the button's object and not on the cell's, so the SignInEnd glow, a sibling of the
    // button, is not part of the movement. It is left disabled here.
    auto* sine = face->gameObject()->AddComponent<BhvSine>();
    sine->movement = BhvSine::Movement::vertical;
    sine->period = 1.6f;
    sine->SetMagnitudeField(10);
    sine->SetEnabled(false);
    cell->sine = sine;
    return rt->gameObject();
}

GameObject* BuildSignIn(Transform* parent) {
    sb::Window w = sb::MakeWindow("UIGameSignIn", parent, 980, 1500);
    auto* signIn = w.root->AddComponent<UIGameSignIn>();
    signIn->pop = w.pop;
    engine::Handle<UIGameSignIn> self(signIn);
    sb::Picture(sb::Rect("ribbon", w.content, 0, 680, 760, 150), "ribbon");
    RectTransform* days = sb::Rect("dayRoot", w.content, 0, -40, 900, 1100);
    // Three rows of two, the seventh day across the bottom.
    for (int day = 1; day <= 6; ++day) {
        // Day 5 gives row 4 / 3 = 1 and column 4 % 3 = 1, so its cell is centred at x = 0, y =
        // -10. The subtraction is needed because days count from 1.
        const int row = (day - 1) / 3;
        const int col = (day - 1) % 3;
        DayCell(day, days->transform(), -300 + 300 * static_cast<float>(col),
                360 - 370 * static_cast<float>(row), 270, self);
    }
    // 870 is three cells of 270 and two gaps of 30, so the edges line up with the rows above. At y
    // = -380 the gap to the second row is 40, the same as between the two rows.
    DayCell(UIGameSignIn::kDays, days->transform(), 0, -380, 870, self);
    signIn->dayRoot = days->transform();
    engine::Button* close = sb::Btn("btnClose", w.content, 420, 680, 100, 100, "tile", "icon_close");
    close->onClick.AddListener([self] {
        if (UIGameSignIn* s = self.Get()) s->ClickCloseBtn();
    });
    w.root->SetActive(true);
    return w.root;
}

}  // namespace

void RegisterProgressTemplates() {
    // The builders run only when a template is asked for, so registering creates no objects.
    engine::Templates::Register("UIGameTask", BuildTask);
    engine::Templates::Register("UIGameSignIn", BuildSignIn);
}

void InstallProgressWindows() {
    // The host is fetched on each call, so this may be installed before a UIManager exists. If
    // there is no host or no window, the items are not shown and nothing is reported to the
    // caller.
    ProgressWindows::Current().openReceivedItems = [](const std::vector<ItemData>& items) {
        UIManager* host = UIManager::Instance();
        if (UIReceiveTip* tip = host ? host->GetWindow<UIReceiveTip>(true) : nullptr) tip->Init(items);
    };
}

}  // namespace zeph
