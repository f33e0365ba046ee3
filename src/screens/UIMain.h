#pragma once
// UIMain: the home screen, the map of every level. Its list shows one page per list item (the first page
// seven levels, the others six each), made from the page templates "package_1", "package_2" and
// "package_3" only while in view; opening it stops the level flow (status other), moves the map to the
// page of the highest level reached and eases it there, and refreshes the red dots of the task and
// sign-in buttons and the level title. Its buttons open the user settings, tasks, sign-in and more-games
// windows, start the next level, or play a rewarded video for a red bag.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/task/Task.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/RecyclingListView.h"

#include <span>

namespace zeph {

class UIMain : public engine::ComponentT<UIMain> {
  public:
    // What the task dot reads of one daily task: its kind (0 other .. 5 advAward), need, the counter its
    // kind reads, and whether it was claimed; and of one reward box.
    struct TipTask {
        int kind = 0;
        int need = 0;
        int counter = 0;
        bool claimed = false;
    };
    struct TipBox {
        int threshold = 0;
        bool claimed = false;
    };

    engine::Handle<engine::RecyclingListView> mLevelListView;
    engine::Handle<engine::Text> LvText;
    float firstPageLevels = 7;
    float levelsPerPage = 6;
    bool listNotBuilt = true;
    engine::Handle<engine::Image> taskTip;
    engine::Handle<engine::Image> signInTip;

    // Offset of the current page into the view, and the ease after the move.
    static constexpr float kPageOffset = 600;
    static constexpr float kEaseSeconds = 0.8f;
    static constexpr float kLastPageRise = 150;
    static constexpr float kSettleDrop = 250;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Init();
    void Close();
    void OnGameStart();

    void SetupLevelList();
    engine::GameObject* GetPackageItem(engine::RecyclingListView& list, int index);
    void RefreshPackages();
    void RefreshTaskTip();
    void RefreshSignInTip();
    void RefreshLanguage();
    [[nodiscard]] bool HasTaskTip() const;
    // The rule behind the task dot: the first claimable task (kinds 1..5; advAward whenever unclaimed,
    // the others once their counter reaches the need), else the first unclaimed box whose threshold is
    // at most the completed count.
    [[nodiscard]] static bool HasTaskTip(std::span<const TipTask> tasks, int completed,
                                         std::span<const TipBox> boxes);
    void WobbleTip(engine::Image* tip);
    void KillTipTweens();
    void WatchRewardAd();

    // The buttons, each bound to its own operation.
    void OnGameBtnClick();
    void OnIconBtnClick();
    void OnTaskBtnClick();
    void OnSignInBtnClick();
    void OnMoreBtnClick();
    void OnCashBtnClick();
    static void ClickSound();

  private:
    engine::Task<> RewardVideo();
    [[nodiscard]] engine::RectTransform* Content() const;
};

}  // namespace zeph
