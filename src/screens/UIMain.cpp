/*
 * Joins the level map, the two red dots, the title and the buttons to the game's data and events.
 * A caller gets the window and then calls Init, which reads everything afresh; after that, events
 * refresh single parts while the screen is enabled. The play button does not close the screen
 * directly: it dispatches Game_Start, which this screen hears as well and answers with Close. The
 * dots' wobbles loop without end, so each refresh, Close and OnDestroy kill them by the dot's
 * transform.
 */
#include "screens/UIMain.h"
#include "online/OSGameManager.h"

#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "ads/GameAdControl.h"
#include "audio_fx/AudioManager.h"
#include "board/ConfigManager.h"
#include "board/GameData.h"
#include "board/GameManager.h"
#include "board/GameServices.h"
#include "cash/UIPopProductReferral.h"
#include "cash/UIRBGainRedBag.h"
#include "device_analytics/ThinkingAnalyticsManager.h"
#include "engine/tween/Tween.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/tweenfx/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "i18n/I18N.h"
#include "i18n/TextKeys.h"
#include "progress/DataSaveManager.h"
#include "progress/TaskManager.h"
#include "progress/UIGameSignIn.h"
#include "progress/UIGameTask.h"
#include "screens/LevelMapPages.h"
#include "screens/Package.h"
#include "screens/UIManager.h"
#include "screens/UIUserSetting.h"

#include <array>
#include <string>
#include <vector>

namespace zeph {

namespace {

// Works because WobbleTip gives its sequence the transform as its id; with another id the endless
// loop would survive this call. A missing dot is ignored.
void KillTweensOf(engine::Image* tip) {
    if (tip) engine::Tweens::Kill(tip->transform());
}

}  // namespace

void UIMain::OnEnable() {
    GlobalEvent::AddListener(GameEvents::Game_Start, this, &UIMain::OnGameStart);
    GlobalEvent::AddListener(GameEvents::Refresh_TaskTip, this, &UIMain::RefreshTaskTip);
    GlobalEvent::AddListener(GameEvents::Refresh_SignInTip, this, &UIMain::RefreshSignInTip);
    GlobalEvent::AddListener(GameEvents::OnRefreshLanguage, this, &UIMain::RefreshLanguage);
}

// Mirrors OnEnable entry by entry, so a listener added there needs its removal here. Events sent
// while the screen is disabled are missed, which is why Init refreshes the dots and the title
// itself.
void UIMain::OnDisable() {
    GlobalEvent::RemoveListener(GameEvents::Game_Start, this, &UIMain::OnGameStart);
    GlobalEvent::RemoveListener(GameEvents::Refresh_TaskTip, this, &UIMain::RefreshTaskTip);
    GlobalEvent::RemoveListener(GameEvents::Refresh_SignInTip, this, &UIMain::RefreshSignInTip);
    GlobalEvent::RemoveListener(GameEvents::OnRefreshLanguage, this, &UIMain::RefreshLanguage);
}

void UIMain::OnDestroy() {
    KillTipTweens();
}

void UIMain::Init() {
    // First, so that a win or fail window still pending does not open over the map.
    if (GameManager* manager = GameManager::Instance()) manager->SetGameStatus(GameStatus::other);
    SetupLevelList();
    RefreshTaskTip();
    RefreshSignInTip();
    RefreshLanguage();
}

void UIMain::Close() {
    KillTipTweens();
    gameObject()->SetActive(false);
}

void UIMain::OnGameStart() {
    Close();
}

// The list's own scroll handle wins over a ScrollRect found on the same object. Null when neither
// exists, and the list is then placed without an ease.
engine::RectTransform* UIMain::Content() const {
    engine::RecyclingListView* list = mLevelListView.Get();
    engine::ScrollRect* scroll = list ? list->GetComponent<engine::ScrollRect>() : nullptr;
    if (list && list->scroll) scroll = list->scroll.Get();
    return scroll ? scroll->content.Get() : nullptr;
}

// The first call builds the list and later calls refresh the pages in view; both then move to the
// current page and ease it in.
void UIMain::SetupLevelList() {
    engine::RecyclingListView* list = mLevelListView.Get();
    if (list == nullptr) {
        engine::log::Warn("UIMain: no level list; the map shows nothing");
        return;
    }
    const int pages = LevelMapPages::PageCount(ConfigManager::LevelCount);
    const int current =
        LevelMapPages::CurrentPage(DataSaveManager::Instance().GetLv(), ConfigManager::LevelCount);
    if (listNotBuilt) {
        listNotBuilt = false;
        // The list keeps this callback and calls it when it needs a page, so it holds a handle
        // rather than a bare pointer; once the screen is gone it yields no item.
        engine::Handle<UIMain> self(this);
        list->Build(pages, [self](engine::RecyclingListView& l, int index) -> engine::GameObject* {
            UIMain* screen = self.Get();
            return screen ? screen->GetPackageItem(l, index) : nullptr;
        });
    } else {
        RefreshPackages();
    }
    list->MoveToIndex(current, kPageOffset);
    engine::RectTransform* content = Content();
    if (content == nullptr) return;
    // An ease left from an earlier opening would go on writing the position against the new one,
    // so it is stopped before the resting place is read.
    engine::Tweens::Kill(content);
    const float stands = content->anchoredPosition().y;
    // With the content resting at y 1000, the last page eases from 1000 up to 1150, while any
    // other page is first set to 750 and eases back to 1000.
    if (current == pages - 1) {
        engine::TweenFx::DOAnchorPosY(content, stands + kLastPageRise, kEaseSeconds);
    } else {
        engine::Vec2 p = content->anchoredPosition();
        p.y = stands - kSettleDrop;
        content->SetAnchoredPosition(p);
        engine::TweenFx::DOAnchorPosY(content, stands, kEaseSeconds);
    }
}

// Name and content are set on every call, so an item that showed another page before does not keep
// that page's state. A null item is passed on to the list.
engine::GameObject* UIMain::GetPackageItem(engine::RecyclingListView& list, int index) {
    engine::GameObject* item = list.NewItem(LevelMapPages::TemplateFor(index, ConfigManager::LevelCount));
    if (item == nullptr) return nullptr;
    item->SetName(std::to_string(index));
    if (auto* page = item->GetComponent<Package>()) page->Refresh(index);
    return item;
}

void UIMain::RefreshPackages() {
    engine::RecyclingListView* list = mLevelListView.Get();
    if (list == nullptr) return;
    // Pages out of view need nothing here: they are filled by GetPackageItem when the list asks
    // for them.
    for (int i = list->FirstVisible(); i <= list->LastVisible(); ++i) {
        engine::GameObject* item = list->CellFor(i);
        if (auto* page = item ? item->GetComponent<Package>() : nullptr) page->RefreshSelf();
    }
}

void UIMain::RefreshTaskTip() {
    const bool claimable = HasTaskTip();
    engine::Image* tip = taskTip.Get();
    // The old loop is killed even when the dot is about to hide; otherwise repeated refreshes
    // would stack wobbles on one transform.
    KillTweensOf(tip);
    if (claimable) WobbleTip(tip);
    if (tip) tip->gameObject()->SetActive(claimable);
}

void UIMain::RefreshSignInTip() {
    engine::Image* tip = signInTip.Get();
    KillTweensOf(tip);
    const bool unsigned_ = !GameServices::SignIn().IsSignedToday();
    if (unsigned_) WobbleTip(tip);
    if (tip) tip->gameObject()->SetActive(unsigned_);
}

// Levels are stored from zero and shown from one: a stored 4 reads as level 5.
void UIMain::RefreshLanguage() {
    if (engine::Text* title = LvText.Get())
        title->text = I18N::Instance().GetValue(text_keys::level_key,
                                                {std::to_string(ConfigManager::GameData_lv() + 1)}, "");
}

// Copies the live task and box state into plain values, so that the rule in the other overload
// depends on its arguments alone. A box's position in the threshold table is also its claim index.
bool UIMain::HasTaskTip() const {
    const TaskManager& manager = TaskManager::Instance();
    std::vector<TipTask> tasks;
    tasks.reserve(TaskManager::TaskTable().size());
    for (const TaskInfo& t : TaskManager::TaskTable())
        tasks.push_back({static_cast<int>(t.m_taskType), t.m_needNum, manager.CounterOf(t.m_taskType),
                         manager.IsTaskClaimed(t.m_taskId)});
    std::array<TipBox, TaskManager::BoxThresholds.size()> boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = {TaskManager::BoxThresholds[i], manager.IsBoxClaimed(static_cast<int>(i))};
    return HasTaskTip(tasks, manager.CountCompleted(), boxes);
}

bool UIMain::HasTaskTip(std::span<const TipTask> tasks, int completed, std::span<const TipBox> boxes) {
    constexpr int other = 0;
    constexpr int advAward = 5;
    for (const TipTask& t : tasks) {
        if (t.kind <= other || t.kind > advAward) continue;
        if (t.claimed) continue;
        // A task of kind 2 with need 3 counts at counter 3 but not at 2; an unclaimed advAward
        // task counts even at counter 0.
        if (t.kind == advAward || t.counter >= t.need) return true;
    }
    // With 4 tasks completed, an unclaimed box of threshold 4 lights the dot and one of threshold
    // 5 does not.
    for (const TipBox& b : boxes)
        if (b.threshold <= completed && !b.claimed) return true;
    return false;
}

void UIMain::WobbleTip(engine::Image* tip) {
    if (tip == nullptr) return;
    engine::Transform* t = tip->transform();
    // A killed wobble leaves the dot at whatever tilt it had, so each new one starts from upright.
    t->SetLocalEulerAngles({0, 0, 0});
    engine::Sequence wobble = engine::Sequence::Create();
    for (const float angle : {20.0f, -20.0f, 20.0f, -20.0f, 20.0f, -20.0f})
        wobble.Append(engine::TweenFx::DOLocalRotate(t, {0, 0, angle}, 0.15f));
    // Six swings of 0.15 s, 0.075 s back to upright and a 3 s rest make a cycle of 3.975 s. The id
    // lets KillTweensOf find the loop, and the link ties it to the transform's life.
    wobble.Append(engine::TweenFx::DOLocalRotate(t, {0, 0, 0}, 0.075f))
        .AppendInterval(3.0f)
        .SetLoops(engine::kInfiniteLoops, engine::LoopType::Restart)
        .SetId(t)
        .SetLink(t->Watch());
}

void UIMain::KillTipTweens() {
    KillTweensOf(taskTip.Get());
    KillTweensOf(signInTip.Get());
}

void UIMain::WatchRewardAd() {
    RewardVideo().Forget(gameObject()->Watch());
}

engine::Task<> UIMain::RewardVideo() {
    const bool watched = co_await GameAdControl::ShowRewardAsync(true);
    if (!watched) co_return;
    // The host is looked up after the wait, since the one present before the video may be gone by
    // then. A video not watched to its reward opens nothing.
    UIManager* host = UIManager::Instance();
    if (UIRBGainRedBag* popup = host ? host->OpenWindow<UIRBGainRedBag>(true) : nullptr) popup->Open(1, 0);
}

void UIMain::ClickSound() {
    AudioManager::Instance().Play("Click");
}

void UIMain::OnGameBtnClick() {
    // The level goes in before the event, so that a listener starting the game reads the right
    // one.
    GameData::I().mLv = DataSaveManager::Instance().GetLv();
    GlobalEvent::Dispatcher(GameEvents::Game_Start);
    ClickSound();
}

void UIMain::OnIconBtnClick() {
    UIManager* host = UIManager::Instance();
    if (UIUserSetting* settings = host ? host->GetWindow<UIUserSetting>(true) : nullptr) settings->Init();
    ClickSound();
}

void UIMain::OnTaskBtnClick() {
    UIManager* host = UIManager::Instance();
    if (UIGameTask* tasks = host ? host->GetWindow<UIGameTask>(true) : nullptr) tasks->Init();
    ClickSound();
}

void UIMain::OnSignInBtnClick() {
    UIManager* host = UIManager::Instance();
    if (UIGameSignIn* signIn = host ? host->GetWindow<UIGameSignIn>(true) : nullptr) signIn->Init();
    ClickSound();
}

void UIMain::OnMoreBtnClick() {
    UIManager* host = UIManager::Instance();
    // Init is a task here, and it is tied to the opened window's object rather than to this
    // screen.
    if (UIPopProductReferral* list = host ? host->GetWindow<UIPopProductReferral>(true) : nullptr)
        list->Init().Forget(list->gameObject()->Watch());
    ClickSound();
}

void UIMain::OnCashBtnClick() {
    // Reported before the video is requested, so the event counts presses whether or not the video
    // is watched.
    if (ThinkingAnalyticsManager* ta = ThinkingAnalyticsManager::I())
        ta->TrackButton_showEvent("REWARDED_VIDEO", "宝箱_常驻宝箱", "宝箱",
                                  OSGameManager::placement_idRewardAd());
    WatchRewardAd();
    ClickSound();
}

}  // namespace zeph
