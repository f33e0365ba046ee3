// What the game's windows and buttons tell the analytics, in scene "Game" with the session's analytics
// manager: the level count a win sends, and the texts and rewarded placement of every ad button shown.

#include "GameScreensFixture.h"
#include "QelUtils/QelEvents/GameEvents.h"
#include "cash/FRBAccountManager.h"
#include "cash/TopRoot.h"
#include "cash/UIPopBoxAd.h"
#include "engine/settings/Settings.h"
#include "online/AdFacadeSlots.h"
#include "online/OSGameManager.h"
#include "platform/analytics/Analytics.h"
#include "screens/UIGameAddBall.h"
#include "screens/UIGameAddProp.h"
#include "screens/UIGameMain.h"
#include "screens/UIGameWin.h"
#include "screens/UIMain.h"
#include "screens/ZephUIGameWin.h"
#include "tests/support/TempFolder.h"

#include <functional>
#include <string>
#include <vector>

namespace zeph::testing {
namespace {

using platform::Analytics;

constexpr const char* kPlacement = "reward-placement-7";

class ScreenAnalyticsTest : public GameScreensFixture {
  protected:
    void SetUp() override {
        GameScreensFixture::SetUp();
        engine::Settings::Set(Analytics::kQueueFileKey, (analyticsFolder_ / "queue.jsonl").string());
        Analytics::Init("ta-app", "");
        // The ad layer's answer, as the screens read it through the session.
        savedPlacement_ = AdFacadeSlots::Current().rewardPlacementId;
        AdFacadeSlots::Current().rewardPlacementId = [] { return std::string(kPlacement); };
    }
    void TearDown() override {
        AdFacadeSlots::Current().rewardPlacementId = savedPlacement_;
        Analytics::Shutdown();
        FRBAccountManager::Destroy();
        GameScreensFixture::TearDown();
    }

    // The events sent since the last clear, each as its name and its properties' JSON. The ad control's
    // own click events ("button_click", "EffectiveClick") are left out: they follow every rewarded
    // request whoever makes it.
    static std::vector<std::string> Sent() {
        std::vector<std::string> sent;
        for (const auto& record : Analytics::Recorded()) {
            if (record.type != "track") continue;
            if (record.eventName == "button_click" || record.eventName == "EffectiveClick") continue;
            sent.push_back(record.eventName + " " + record.properties.ToJson().dump());
        }
        return sent;
    }
    static std::string Shown(const std::string& position, const std::string& type) {
        return R"(button_show {"ad_type":"REWARDED_VIDEO","ad_position":")" + position +
               R"(","ad_position_type":")" + type + R"(","placement_id":")" + kPlacement + R"("})";
    }

    testsupport::TempFolder analyticsFolder_{"zeph-screen-analytics"};
    std::function<std::string()> savedPlacement_;
};

TEST_F(ScreenAnalyticsTest, EveryAdButtonSendsItsTextsAndTheRewardedPlacement) {
    struct Case {
        const char* name;
        std::function<void()> act;  // from a level in play, its status idle
        std::vector<std::string> sent;
    };
    const std::string won = R"({"level":7})";  // six levels won before this one
    const std::vector<Case> cases = {
        {"the level's win window",
         [] {
             GameManager::Instance()->SetGameStatus(GameStatus::win);
             Frames(61);  // it opens a second later
             ASSERT_TRUE(Host().IsWindowOpen<UIGameWin>());
         },
         {"levelup " + won, "login " + won, Shown("通关_关卡奖励", "通关")}},
        {"the practice win window",
         [] { Host().GetWindow<Zeph::UIGameWin>(true)->Open(nullptr); },
         {Shown("通关_关卡奖励", "通关")}},
        {"the add-balls window",
         [] { Host().GetWindow<UIGameAddBall>(true)->Init(); },
         {Shown("加Brellum_加Brellum奖励", "加Brellum")}},
        {"a prop pressed with none left opens the add-prop window",
         [] {
             DataSaveManager& save = DataSaveManager::Instance();
             save.AddProp(PropType::Bomb, -save.GetPropCount(PropType::Bomb), false);
             Host().GetWindow<UIGameMain>(true)->UseProp(PropType::Bomb);
             ASSERT_TRUE(Host().IsWindowOpen<UIGameAddProp>());
         },
         {Shown("道具_道具奖励", "道具")}},
        {"the home screen's cash button",
         [] {
             GlobalEvent::Dispatcher(GameEvents::Game_Map);
             Frames(1);
             UIMain* home = Find<UIMain>();
             ASSERT_NE(home, nullptr);
             Analytics::ClearRecorded();  // only the press
             ClickNamed(home, "cashBtn");
         },
         {Shown("宝箱_常驻宝箱", "宝箱")}},
        {"a tap on the flying box",
         [] {
             TopRoot* top = Find<TopRoot>();
             ASSERT_NE(top, nullptr);
             ClickNamed(top, "flyRbBtn");
         },
         {Shown("飞行宝箱_奖励", "飞行宝箱"), R"(FlyBoxClick {"FlyBoxClick":1})"}},
        {"the ad box opening",
         [] { Host().OpenWindow<UIPopBoxAd>(true)->Open(); },
         {Shown("游戏_金币球", "金币球")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OSGameManager::EnsureSessionObject();  // with the analytics manager
        FRBAccountManager::Destroy();
        DataSaveManager::Instance().SetLevel(6);
        LoadGame();
        GameData::I().mLv = 4;
        GlobalEvent::Dispatcher(GameEvents::Game_Start);
        for (int i = 0; i < 600 && GameManager::GetGameStatus() != GameStatus::idle; ++i) Frames(1);
        ASSERT_EQ(GameManager::GetGameStatus(), GameStatus::idle);
        Frames(1);  // the windows' buttons are wired
        Analytics::ClearRecorded();
        c.act();
        Frames(1);
        EXPECT_EQ(Sent(), c.sent);
        engine::PlayerLoop::Shutdown();
    }
}

}  // namespace
}  // namespace zeph::testing
