/*
 * Drives the display shown during a level: board events refresh its texts, star bar and hints, and
 * clicks on its buttons go to the board, to other windows or to a rewarded video. Awake publishes
 * the interface markers through GameSceneRefs and then switches the object off. Later activations
 * subscribe to the events and deactivations unsubscribe, so Close also cuts the display off from
 * them. Init clears what the previous level left and parks the prop panel out of view until an
 * event brings it in. Hints are chosen by level index through HintOf.
 */
#include "screens/UIGameMain.h"

#include "QelUI/UIBhvAmn.h"
#include "QelUtils/LogOnce.h"
#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "ads/GameAdControl.h"
#include "audio_fx/AudioManager.h"
#include "board/BoardManager.h"
#include "board/ComboTip.h"
#include "board/GameContext.h"
#include "board/GameData.h"
#include "board/GameFlowControl.h"
#include "board/GameManager.h"
#include "board/GameSceneRefs.h"
#include "board/UIlevel.h"
#include "board/UsePropGuide.h"
#include "cash/UIRBGainRedBag.h"
#include "engine/scene/CameraComponent.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/tweenfx/UiTweens.h"
#include "engine/ui/UI.h"
#include "i18n/I18N.h"
#include "i18n/TextKeys.h"
#include "progress/DataSaveManager.h"
#include "screens/LaterWindows.h"
#include "screens/ShootBallGuide.h"
#include "screens/UIGameAddProp.h"
#include "screens/UIGameSetting.h"
#include "screens/UIManager.h"

#include <string>

namespace zeph {

using engine::GameObject;
namespace fx = engine::TweenFx;

namespace {

// Uses nothing of the display itself: the window host is looked up after the wait, since a pointer
// taken before the video could be stale by then. A video not watched to its end opens no popup.
engine::Task<> BoxVideo() {
    const bool watched = co_await GameAdControl::ShowRewardAsync(true);
    if (!watched) co_return;
    if (UIManager* host = UIManager::Instance())
        if (UIRBGainRedBag* popup = host->OpenWindow<UIRBGainRedBag>(true)) popup->Open(1, 0);
}

}  // namespace

void UIGameMain::Awake() {
    // The names differ on the two sides in places: paokouTrans, for instance, is what the board
    // finds as launcherTrans.
    GameSceneRefs& refs = GameSceneRefs::Instance();
    refs.exchangeBtnTrans = exchangeBtnTrans;
    refs.launcherTrans = paokouTrans;
    refs.nextBallTrans = nextBallTrans;
    refs.topBorderTrans = TopBorderTrans;
    refs.viewTopTrans = ViewTopTrans;
    refs.cancelTrans = CancelTrans;
    refs.removeTrans = RemoveTrans;
    refs.exchangePosTrans1 = ExchangePos_1;
    refs.exchangePosTrans2 = ExchangePos_2;
    refs.cupsUITrans = CupsUITrans;
    if (engine::Transform* random = RandomBallBtn.Get()) random->gameObject()->SetActive(false);
    // The markers are read on the first frame, before this display is shown: lay the canvas out now,
    // while the display is still active, so that they stand where the screen puts them.
    engine::UI::Refresh();
    gameObject()->SetActive(false);
}

void UIGameMain::Start() {
    UIManager::AddBtnListener(transform());
}

// Every pair of event and method here has its twin in OnDisable; a new listener needs both, or the
// hidden display would stay subscribed. Game_Map and ShowEditor lead to Close, which deactivates
// the object, so the listeners are removed while that event is still being sent.
void UIGameMain::OnEnable() {
    GlobalEvent::AddListener(GameEvents::ShowGuidePanel, this, &UIGameMain::ShowGuidePanel);
    GlobalEvent::AddListener(GameEvents::Data_StarProgress_Dirty, this, &UIGameMain::RefreshStarProgress);
    GlobalEvent::AddListener(GameEvents::Data_Score_Dirty, this, &UIGameMain::RefreshScore);
    GlobalEvent::AddListener(GameEvents::PropData_Dirty, this, &UIGameMain::RefreshPropCount);
    GlobalEvent::AddListener(GameEvents::Refresh_BallNum, this, &UIGameMain::RefreshBallNum);
    GlobalEvent::AddListener(GameEvents::Use_Prop_Evt, this, &UIGameMain::UseProp);
    GlobalEvent::AddListener(GameEvents::Use_PropEnd_Evt, this, &UIGameMain::OnUsePropEnd);
    GlobalEvent::AddListener(GameEvents::ShowPropRootMoveTween, this, &UIGameMain::OnPropRootMoveTween);
    GlobalEvent::AddListener(GameEvents::UIComboTip, this, &UIGameMain::ShowComboTip);
    GlobalEvent::AddListener(GameEvents::Game_Map, this, &UIGameMain::Close);
    GlobalEvent::AddListener(GameEvents::ShowEditor, this, &UIGameMain::Close);
}

void UIGameMain::OnDisable() {
    GlobalEvent::RemoveListener(GameEvents::ShowGuidePanel, this, &UIGameMain::ShowGuidePanel);
    GlobalEvent::RemoveListener(GameEvents::Data_StarProgress_Dirty, this, &UIGameMain::RefreshStarProgress);
    GlobalEvent::RemoveListener(GameEvents::Data_Score_Dirty, this, &UIGameMain::RefreshScore);
    GlobalEvent::RemoveListener(GameEvents::PropData_Dirty, this, &UIGameMain::RefreshPropCount);
    GlobalEvent::RemoveListener(GameEvents::Refresh_BallNum, this, &UIGameMain::RefreshBallNum);
    GlobalEvent::RemoveListener(GameEvents::Use_Prop_Evt, this, &UIGameMain::UseProp);
    GlobalEvent::RemoveListener(GameEvents::Use_PropEnd_Evt, this, &UIGameMain::OnUsePropEnd);
    GlobalEvent::RemoveListener(GameEvents::ShowPropRootMoveTween, this, &UIGameMain::OnPropRootMoveTween);
    GlobalEvent::RemoveListener(GameEvents::UIComboTip, this, &UIGameMain::ShowComboTip);
    GlobalEvent::RemoveListener(GameEvents::Game_Map, this, &UIGameMain::Close);
    GlobalEvent::RemoveListener(GameEvents::ShowEditor, this, &UIGameMain::Close);
}

void UIGameMain::Update() {
    if (GameManager::GetGameStatus() != GameStatus::idle) return;
    const int lv = GameData::I().mLv;
    if (lv != 0 && lv != 1) return;
    // Time counts only in idle status on level indexes 0 and 1. The timer is not reset here: once
    // it is past 8 seconds, a hint that gets hidden comes back on the next idle frame unless
    // something has set the timer back.
    LastShowGuideTime += engine::Time::DeltaTime();
    GameObject* hint = HintOf(lv);
    // The ActiveSelf test keeps a hint that is already up from being started again every frame.
    if (LastShowGuideTime > kGuideIdleSeconds && hint && !hint->ActiveSelf()) ShowGuidePanel(true);
}

void UIGameMain::Init() {
    OnGameStart();
}

void UIGameMain::OnGameStart() {
    if (GameManager* manager = GameManager::Instance()) manager->CreateGameBgStar();
    FirstShowGuide = false;
    GameData& data = GameData::I();
    // StartLevel comes before the refreshes below, because they copy whatever GameData and the
    // save hold at that moment.
    GameFlowControl::Instance().StartLevel(data.mLv);
    ResetScoreAndStars();
    DataSaveManager::Instance().SetPreLv(data.mLv);
    RefreshBallNum();
    // Hides without animation: all durations are 0, so no slide is seen. OnPropRootMoveTween later
    // brings the panel and the cups in and switches the swap button back on.
    ShowPropRoot(true, false);
    if (engine::Transform* swap = exchangeBtnTrans.Get()) swap->gameObject()->SetActive(false);
    // Level indexes start at 0 and titles at 1, so index 4 is shown as 5.
    if (engine::Text* title = LvText.Get())
        title->text = I18N::Instance().GetValue(text_keys::level_key, {std::to_string(data.mLv + 1)}, "");
    HideGuides();
    HideComboTip();  // the last level's banner does not open the next one
    RefreshPropCount();
}

void UIGameMain::Close() {
    HideComboTip();
    gameObject()->SetActive(false);
}

// A tip with a ComboTip component hides itself through it; a plain object is just deactivated.
// ShowComboTip makes the same distinction.
void UIGameMain::HideComboTip() {
    if (ComboTip* tip = comboTip ? comboTip->GetComponent<ComboTip>() : nullptr)
        tip->Hide();
    else if (comboTip)
        comboTip->SetActive(false);
}

void UIGameMain::OnBtnClick(const engine::MessageArg& arg) {
    // Buttons are told apart by the name of the clicked object, so renaming one in the scene cuts
    // it off from its branch here. An unknown name does nothing.
    const std::string_view name = UIManager::ClickedName(arg);
    if (name == "btn_1") {
        UseProp(PropType::Bomb);
    } else if (name == "btn_2") {
        UseProp(PropType::Laser);
    } else if (name == "btn_3") {
        UseProp(PropType::Colouring);
    } else if (name == "btn_4") {
        UseProp(PropType::Flash);
    } else if (name == "exchangeBtn") {
        if (BoardManager* board = BoardManager::Instance()) board->ClickExchangeBtn();
        AudioManager::Instance().Play("exchange");
    } else if (name == "pausebtn") {
        if (UIManager* host = UIManager::Instance())
            if (UIGameSetting* settings = host->GetWindow<UIGameSetting>(true)) settings->Init();
        AudioManager::Instance().Play("Click");
    } else if (name == "boxBtn" || name == "qipao") {
        AudioManager::Instance().Play("Click");
        WatchRewardAd();
    }
}

// Serves both the prop buttons and Use_Prop_Evt. A type the player has none of opens the offer,
// the type already armed is cancelled, and another type is armed. Nothing happens, not even the
// click sound, while the game does not accept operations.
void UIGameMain::UseProp(PropType type) {
    if (!GameManager::CanOperate()) return;
    const int index = static_cast<int>(type);
    // Values 1 to 3 pick the button child of the same index and anything else falls back to child
    // 0: value 2 sparks on child 2, value 5 on child 0. The child count is checked before
    // GetChild.
    const int button = index >= 1 && index <= 3 ? index : 0;
    if (engine::Transform* buttons = PropBtnTrans.Get(); buttons && button < buttons->ChildCount())
        if (GameManager* manager = GameManager::Instance())
            manager->ShowParticleEffect("EffectPropBtn", engine::Vec3::Zero(), buttons->GetChild(button),
                                        true);
    AudioManager::Instance().Play("Click");
    BoardManager* board = BoardManager::Instance();
    if (!DataSaveManager::Instance().HasProp(type)) {
        if (UIManager* host = UIManager::Instance())
            if (UIGameAddProp* offer = host->GetWindow<UIGameAddProp>(true)) offer->Init(type);
    } else if (type == GameData::I().usePropType) {
        if (board) board->CancelUseProp();
    } else if (board) {
        board->UseProp(type);
    }
}

void UIGameMain::RefreshPropCount() {
    const bool free = GameContext::IsFreePropLevel();
    for (PropType type : kAllProps) {
        // The prop's value is the index into both four-element arrays, and operator[] does not
        // check it, so the values in kAllProps have to stay within 0 to 3.
        const auto i = static_cast<std::size_t>(type);
        // On a free level the count of 1 is never printed; it just puts the switch on child 1,
        // while the text shows the infinity sign. Otherwise a count of 0 gives the text "0" and
        // child 0.
        const int count = free ? 1 : DataSaveManager::Instance().GetPropCount(type);
        if (engine::Text* text = txtPropArr[i].Get()) text->text = free ? "\u221e" : std::to_string(count);
        if (UISwitchChild* has = childPropArr[i].Get()) has->SetIndex(count > 0 ? 1 : 0);
    }
}

void UIGameMain::ResetScoreAndStars() {
    if (engine::Text* score = ScoreText.Get()) score->text = "0";
    if (engine::Image* bar = imgStarPg.Get()) bar->SetFillAmount(0);
    if (engine::Transform* stars = starRoot.Get()) {
        for (int i = 0; i < stars->ChildCount(); ++i) {
            engine::Transform* mark = stars->GetChild(i);
            // Each child of starRoot is a mark whose first child is the lit star; a mark without
            // children is skipped. RefreshStarProgress relies on the same layout.
            if (mark->ChildCount() > 0) mark->GetChild(0)->gameObject()->SetActive(false);
        }
    }
}

void UIGameMain::RefreshBallNum() {
    if (engine::Text* balls = BallNumText.Get()) balls->text = std::to_string(GameData::I().mBallNum);
}

void UIGameMain::RefreshStarProgress(int index) {
    if (engine::Image* bar = imgStarPg.Get()) fx::DOFillAmount(bar, GameData::I().mStarProgress, 0.5f);
    // The index is that of the highest star reached, counted from 0; -1 means that only the bar
    // moves, with no star and no sound.
    if (index == -1) return;
    if (engine::Transform* stars = starRoot.Get()) {
        // Lights all marks up to the index, so a jump over several stars leaves no gap: index 2
        // lights marks 0, 1 and 2. Marks already lit are passed over, which keeps their animation
        // from playing again.
        for (int i = 0; i <= index && i < stars->ChildCount(); ++i) {
            engine::Transform* mark = stars->GetChild(i);
            if (mark->ChildCount() == 0) continue;
            GameObject* lit = mark->GetChild(0)->gameObject();
            if (lit->ActiveSelf()) continue;
            lit->SetActive(true);
            if (auto* amn = lit->GetComponent<UIBhvAmn>()) amn->Act(nullptr);
        }
    }
    AudioManager::Instance().Play("game_star_show" + std::to_string(index), 3);
}

void UIGameMain::RefreshScore() {
    if (engine::Text* score = ScoreText.Get()) score->text = std::to_string(GameData::I().mScore);
}

void UIGameMain::ShowComboTip() {
    const BoardManager* board = BoardManager::Instance();
    // The number to show comes from the board, so without a board the tip stays as it is.
    if (!board) return;
    if (!comboTip) return;
    if (ComboTip* tip = comboTip->GetComponent<ComboTip>())
        tip->Show(board->comboIndex());
    else
        comboTip->SetActive(true);
}

// Hiding fades the two groups out and then drops the cups below the screen; showing runs the other
// way round, cups first and fade after. With animated false the same steps run with a duration of
// 0.
void UIGameMain::ShowPropRoot(bool hide, bool animated) {
    const float d = animated ? 0.5f : 0.0f;
    engine::Transform* cups = GameSceneRefs::Instance().cups.Get();
    engine::CanvasGroup* panel = propBtnRoot.Get();
    engine::CanvasGroup* pots = cupsRoot.Get();
    const engine::Vec3 place = GameFlowControl::UIToWorld(CupsUITrans.Get());
    // Stops the sequence of an earlier call, found by the id set at the end, so that a quick hide
    // and show do not pull the cups in two directions.
    engine::Tweens::Kill(this);
    engine::Sequence sequence = engine::Sequence::Create();
    // The pots fade together with the panel through Join. Without a panel they must use Append
    // instead, because Join would tie them to the step before, which is the cups' move when
    // showing.
    auto fadeBoth = [&](float to) {
        if (panel) sequence.Append(fx::DOFade(panel, to, d));
        if (pots) {
            if (panel) {
                sequence.Join(fx::DOFade(pots, to, d));
            } else {
                sequence.Append(fx::DOFade(pots, to, d));
            }
        }
    };
    if (hide) {
        // Panel and cups are first put where a shown panel has them, so the fade and the drop
        // start from there even if an earlier sequence was cut short.
        if (panel) panel->alpha = 1;
        if (cups) cups->SetPosition({cups->Position().x, place.y, cups->Position().z});
        fadeBoth(0);
        const engine::CameraComponent* camera = engine::CameraComponent::Main();
        // The orthographic size is half the view's height, so with a size of 5 the cups go to y =
        // -7, two units below the lower edge of a camera centred on y = 0. Without a camera the
        // target is -2.
        const float below = -((camera ? camera->orthographicSize : 0.0f) + 2);
        if (cups) sequence.Append(fx::DOMoveY(cups, below, d));
    } else {
        if (panel) panel->alpha = 0;
        if (cups) sequence.Append(fx::DOMoveY(cups, place.y, d));
        fadeBoth(1);
    }
    sequence.SetId(this).SetLink(gameObject()->Watch());
}

void UIGameMain::OnPropRootMoveTween() {
    ShowPropRoot(false, true);
    if (engine::Transform* swap = exchangeBtnTrans.Get()) swap->gameObject()->SetActive(true);
}

// Index 2 has a hint too, but Update handles just 0 and 1, so the idle timer does not raise that
// one. Other levels give null, which callers must test.
GameObject* UIGameMain::HintOf(int level) const {
    switch (level) {
        case 0:
            return m_ShootBallGuide.Get();
        case 1:
            return m_ShootRefringenceBallGuide.Get();
        case 2:
            return m_UsePropGuide.Get();
        default:
            return nullptr;
    }
}

void UIGameMain::ShowGuidePanel(bool show) {
    if (UIlevel::TryPlayFlag) return;
    GameObject* hint = HintOf(GameData::I().mLv);
    if (!hint) return;
    // The hint is activated before its effect starts. Which effect follows depends on the
    // component it carries: ShootBallGuide runs its own, UsePropGuide moves the panel, and a hint
    // with neither pulses.
    hint->SetActive(show);
    if (ShootBallGuide* guide = hint->GetComponent<ShootBallGuide>()) {
        if (show)
            guide->TweenEffect();
        else
            guide->StopEffect();
        return;
    }
    // Without this, showing a hint twice would stack a second endless pulse on the first.
    engine::Tweens::Kill(hint);
    // The prop guide moves the prop panel itself; the other hints pulse.
    if (auto* propGuide = hint->GetComponent<UsePropGuide>()) {
        if (show) {
            propGuide->TweenBtn();
        } else {
            propGuide->ResetBtnTween();
        }
    } else if (show) {
        // Runs until killed by its id: the scale goes to 1.1 in 0.6 seconds, back in the next 0.6,
        // and so on.
        fx::DOScale(hint->transform(), 1.1f, 0.6f).SetLoops(-1, engine::LoopType::Yoyo).SetId(hint);
    } else {
        // A killed pulse stops wherever it was, say at 1.06, so the scale is put back to 1.
        hint->transform()->SetLocalScale(engine::Vec3::One());
    }
}

void UIGameMain::HideGuides() {
    // Goes through every hint and not just the current level's, since the one still up may belong
    // to the level before. The bound matches the cases of HintOf: a new case there needs a higher
    // bound here.
    for (int level = 0; level < 3; ++level) {
        if (GameObject* hint = HintOf(level)) {
            engine::Tweens::Kill(hint);
            // The prop panel must not stay inside a hidden hint.
            if (auto* propGuide = hint->GetComponent<UsePropGuide>()) propGuide->ResetBtnTween();
            if (ShootBallGuide* guide = hint->GetComponent<ShootBallGuide>()) guide->StopEffect();
            hint->SetActive(false);
        }
    }
}

void UIGameMain::WatchRewardAd() {
    // The coroutine is tied to this object's watch, not to a member of the display.
    BoxVideo().Forget(gameObject()->Watch());
}

}  // namespace zeph
