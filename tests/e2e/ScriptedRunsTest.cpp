// The scripted runs of tests/e2e/runs played as the program plays them (`scripts/replay RUN` runs the
// same files with the zeph program): the run's switches read by the program's command line, its settings
// overlay, its input file, the program's start hook, the engine's headless runner, and, where the run asks
// for it, the local game server in this process. A hook after each frame watches what the player would
// see; the checks are on the outcome, not on pixels.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ads/WebViewWindow.h"
#include "audio_fx/UIRBFlyItem.h"
#include "board/GameData.h"
#include "board/GameManager.h"
#include "cash/CellRecord.h"
#include "cash/CellReferralBar.h"
#include "cash/CountryCode.h"
#include "cash/FRBInfoRoot.h"
#include "cash/OSRpCtr.h"
#include "cash/SwitchItem.h"
#include "cash/TopRoot.h"
#include "cash/UIFRBWithdraw.h"
#include "cash/UIPopBoxAd.h"
#include "cash/UIPopProductReferral.h"
#include "cash/UIRBGainRedBag.h"
#include "cash/UIRBMsgTip.h"
#include "cash/UIRBTipsCtr.h"
#include "cash/UIRBWithdraw.h"
#include "cash/UIRBWithdrawCash.h"
#include "cash/UISwitchRegin.h"
#include "cash/UIWithdrawCashRootWithItems.h"
#include "cash/UIWithdrawRecord.h"
#include "cash/UIWithdrawSuccess.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Runner.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputScriptFile.h"
#include "engine/platform/Platform.h"
#include "engine/scene/RenderSystem.h"
#include "engine/settings/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "i18n/I18N.h"
#include "online/OSGameManager.h"
#include "online/SessionWindows.h"
#include "platform/ads/AdDisplay.h"
#include "platform/ads/AdOverlay.h"
#include "platform/webview/WebView.h"
#include "progress/DataSaveManager.h"
#include "screens/TestADUI.h"
#include "screens/UIGameAddBall.h"
#include "screens/UIGameAddProp.h"
#include "screens/UIGameFail.h"
#include "screens/UIGameWin.h"
#include "screens/UIMain.h"
#include "screens/UIManager.h"
#include "screens/UITestRoot.h"
#include "startup/ProgramStart.h"
#include "tests/support/OutputDir.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestCertificates.h"
#include "tools/game_server/lib/GameServer.h"

namespace zeph::e2e {
namespace {

namespace fs = std::filesystem;

const fs::path kRuns = fs::path(ZEPH_SOURCE_DIR) / "tests" / "e2e" / "runs";

// Strings of the run's settings that start with "./" name files of the runs folder.
void ResolvePaths(nlohmann::json& value) {
    if (value.is_object() || value.is_array()) {
        for (auto& item : value) ResolvePaths(item);
    } else if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (text.rfind("./", 0) == 0) value = (kRuns / text.substr(2)).string();
    }
}

// What the player sees after a frame of scene "Game", noted the first time it holds.
struct Watch {
    std::int64_t frame = 0;
    std::optional<std::int64_t> gameStart, playable, addBallOpen, failOpen, gameOver, adShown, addPropOpen;
    std::vector<int> balls;  // each new count of balls left, in order
    std::optional<std::int64_t> gainOpen, coinsFlying;
    // The withdrawal windows, each the first frame it shows.
    std::optional<std::int64_t> withdrawOpen, formOpen, resultOpen, recordsOpen, switchOpen;
    std::vector<int> gainTotals;  // each new total of the red-bag gain popup while it is open
    int offeredProp = -1;         // the add-prop window's picture index
    bool overlayAboveWindows = false;
    std::optional<std::int64_t> boxFlying, boxGone, boxAdOpen, boxAdClosed, referralOpen;
    int referralIcons = 0;  // the most lines of the referral popup seen with their icon at once
    struct Toast {
        std::string text;
        float width = 0, height = 0;  // of its text's box, the largest seen
        engine::Handle<engine::GameObject> tip;
        bool overHome = false;  // the home screen was open when it showed
    };
    std::vector<Toast> toasts;  // each red-bag toast shown
    engine::Handle<TopRoot> top;
    bool boxHidden = false;
    // The testers' panels and the web ad, each the first frame it shows (the view: closed after it showed).
    std::optional<std::int64_t> testButtonShown, testPanelOpen, adPanelOpen, webViewOpen, webViewClosed;
    std::optional<std::int64_t> webWindowOpen, webWindowClosed;
    std::string readout;  // the panel's frame-rate readout, as last seen with the panel open
    engine::UiColor readoutColour;
    std::string webViewUrl;  // the view shown first: its address and frame
    webview::Frame webViewFrame;
    engine::Handle<UITestRoot> testRoot;
    engine::Handle<TestADUI> adTests;
    // The home screen and the practice balance's window, each the first frame it shows.
    std::optional<std::int64_t> homeOpen, practiceWithdrawOpen;
    std::vector<std::string> practiceBalances;  // each new text of the practice widget once it has one
    std::string practiceWindow;                 // the practice window's "balance/goal", as first seen open
    // What the cash windows show, each as first seen filled in: the reply the withdrawal screen holds
    // (its country code), its country caption and provider tabs; the record lines ("country money"); the
    // country switch's rows and the one preselected; and the most lines below the referral popup's
    // featured one, with the most products it held.
    std::string withdrawReplyCountry, withdrawCaption;
    std::vector<std::string> providerTabs, recordLines, countryRows;
    std::string selectedCountry;
    int referralLines = -1, referralProducts = -1;

    void Note(std::optional<std::int64_t>& at, bool holds) const {
        if (holds && !at) at = frame;
    }
    void Frame() {
        ++frame;
        if (engine::SceneManager::ActiveScene().Name() != "Game") return;
        Note(gameStart, true);
        UIManager* host = UIManager::Instance();
        if (!host) return;
        Note(addBallOpen, host->IsWindowOpen<UIGameAddBall>());
        Note(failOpen, host->IsWindowOpen<UIGameFail>());
        Note(gameOver, GameManager::GetGameStatus() == GameStatus::gameover);
        if (!addPropOpen && host->IsWindowOpen<UIGameAddProp>()) {
            if (auto* offer = host->GetWindow<UIGameAddProp>(true); offer && offer->propState)
                offeredProp = offer->propState->index();
        }
        Note(addPropOpen, host->IsWindowOpen<UIGameAddProp>());
        Note(withdrawOpen, host->IsWindowOpen<UIRBWithdrawCash>());
        Note(formOpen, host->IsWindowOpen<UIRBWithdraw>());
        Note(resultOpen, host->IsWindowOpen<UIWithdrawSuccess>());
        Note(recordsOpen, host->IsWindowOpen<UIWithdrawRecord>());
        Note(switchOpen, host->IsWindowOpen<UISwitchRegin>());
        if (host->IsWindowOpen<UIRBGainRedBag>()) {
            Note(gainOpen, true);
            const int total = host->GetWindow<UIRBGainRedBag>(true)->totalCoin;
            if (gainTotals.empty() || gainTotals.back() != total) gainTotals.push_back(total);
        }
        if (!top.Get())
            for (engine::GameObject* root : engine::SceneManager::ActiveScene().GetRootGameObjects())
                if (TopRoot* found = root->GetComponentInChildren<TopRoot>(true))
                    top = engine::Handle<TopRoot>(found);
        if (const TopRoot* box = top.Get(); box && box->FlyRBNode) {
            // The template's box shows until the component's start hides it.
            const bool flying = box->FlyRBNode->gameObject()->ActiveSelf();
            boxHidden = boxHidden || !flying;
            Note(boxFlying, flying && boxHidden);
            Note(boxGone, boxFlying && !flying);
        }
        WatchTesters(host);
        WatchCash(host);
        Note(boxAdOpen, host->IsWindowOpen<UIPopBoxAd>());
        Note(boxAdClosed, boxAdOpen && !host->IsWindowOpen<UIPopBoxAd>());
        if (host->IsWindowOpen<UIPopProductReferral>()) {
            Note(referralOpen, true);
            const UIPopProductReferral* popup = host->GetWindow<UIPopProductReferral>(true);
            int icons = 0;
            for (const CellReferralBar* line :
                 popup->gameObject()->GetComponentsInChildren<CellReferralBar>())
                icons += line->icon && line->icon->sprite ? 1 : 0;
            referralIcons = std::max(referralIcons, icons);
            int lines = 0;
            if (const engine::Transform* content = popup->content.Get())
                for (int i = 0; i < content->ChildCount(); ++i)
                    lines += content->GetChild(i)->gameObject()->ActiveSelf() ? 1 : 0;
            referralLines = std::max(referralLines, lines);
            referralProducts = std::max(referralProducts, static_cast<int>(popup->products.size()));
        }
        if (const UIRBTipsCtr* tips = UIRBTipsCtr::I(); tips && tips->trsRoot) {
            engine::Transform* root = tips->trsRoot.Get();
            for (int i = 0; i < root->ChildCount(); ++i) {
                engine::GameObject* go = root->GetChild(i)->gameObject();
                const auto* tip = go->GetComponent<UIRBMsgTip>();
                if (!tip || !tip->txtInfo) continue;
                auto seen =
                    std::find_if(toasts.begin(), toasts.end(), [go](auto& t) { return t.tip.Get() == go; });
                if (seen == toasts.end())
                    seen = toasts.insert(toasts.end(),
                                         {tip->txtInfo->text, 0, 0, go, host->IsWindowOpen<UIMain>()});
                const auto rect = engine::EnsureRectTransform(tip->txtInfo->gameObject())->rect();
                seen->width = std::max(seen->width, rect.width);
                seen->height = std::max(seen->height, rect.height);
            }
        }
        if (const OSRpCtr* ctr = OSRpCtr::I(); ctr && ctr->trsEffectRoot)
            Note(coinsFlying,
                 ctr->trsEffectRoot->gameObject()->GetComponentInChildren<UIRBFlyItem>() != nullptr);
        if (!adShown && platform::ads::AdDisplay::Showing()) {
            engine::GameObject* overlay = platform::ads::AdOverlay::Root();
            overlayAboveWindows = overlay && overlay->ActiveInHierarchy();
        }
        Note(adShown, platform::ads::AdDisplay::Showing());
        // From the first moment the player may shoot: the level's start counts from zero.
        Note(playable, GameManager::GetGameStatus() == GameStatus::idle);
        const int left = GameData::I().mBallNum;
        if (playable && (balls.empty() || balls.back() != left)) balls.push_back(left);
    }
    // The texts shown by the active components T under the window W, when it is open.
    template <class W, class T, class Read>
    static std::vector<std::string> Shown(UIManager* host, Read read) {
        std::vector<std::string> texts;
        if (!host->IsWindowOpen<W>()) return texts;
        for (const T* part : host->GetWindow<W>(true)->gameObject()->template GetComponentsInChildren<T>())
            if (std::string text = read(*part); !text.empty()) texts.push_back(std::move(text));
        return texts;
    }
    static std::string TextOf(const engine::Handle<engine::Text>& text) {
        return text.Get() ? text.Get()->text : std::string();
    }
    void WatchCash(UIManager* host) {
        Note(homeOpen, host->IsWindowOpen<UIMain>());
        if (!practiceWithdrawOpen && host->IsWindowOpen<UIFRBWithdraw>())
            practiceWindow = TextOf(host->GetWindow<UIFRBWithdraw>(true)->barTxt);
        Note(practiceWithdrawOpen, host->IsWindowOpen<UIFRBWithdraw>());
        if (const OSRpCtr* ctr = OSRpCtr::I(); ctr && ctr->uiTop)
            if (const FRBInfoRoot* widget = ctr->uiTop->gameObject()->GetComponentInChildren<FRBInfoRoot>())
                if (std::string shown = TextOf(widget->txtFRB);
                    !shown.empty() && (practiceBalances.empty() || practiceBalances.back() != shown))
                    practiceBalances.push_back(std::move(shown));
        if (withdrawReplyCountry.empty() && host->IsWindowOpen<UIRBWithdrawCash>())
            if (const UIWithdrawCashRootWithItems* content =
                    host->GetWindow<UIRBWithdrawCash>(true)->uIWithdrawCashRootWithItems.Get();
                content && content->withdrawalInfoResponseData1 &&
                content->withdrawalInfoResponseData1->data) {
                withdrawReplyCountry = content->withdrawalInfoResponseData1->data->countryCode.value_or("");
                withdrawCaption = TextOf(content->switchCity);
                providerTabs = Shown<UIRBWithdrawCash, CountryCode>(
                    host, [](const CountryCode& tab) { return TextOf(tab.countryTxt); });
            }
        if (recordLines.empty())
            recordLines = Shown<UIWithdrawRecord, CellRecord>(
                host, [](const CellRecord& line) { return TextOf(line.country) + " " + TextOf(line.money); });
        if (countryRows.empty()) {
            countryRows = Shown<UISwitchRegin, SwitchItem>(
                host, [](const SwitchItem& row) { return TextOf(row.countryTxt); });
            const auto selected = Shown<UISwitchRegin, SwitchItem>(host, [](const SwitchItem& row) {
                const engine::GameObject* marker = row.select.Get();
                return marker && marker->ActiveSelf() ? TextOf(row.countryTxt) : std::string();
            });
            if (!selected.empty()) selectedCountry = selected.front();
        }
    }
    void WatchTesters(UIManager* host) {
        if (!testRoot.Get())
            for (engine::GameObject* root : engine::SceneManager::ActiveScene().GetRootGameObjects()) {
                if (UITestRoot* found = root->GetComponentInChildren<UITestRoot>(true))
                    testRoot = engine::Handle<UITestRoot>(found);
                if (TestADUI* found = root->GetComponentInChildren<TestADUI>(true))
                    adTests = engine::Handle<TestADUI>(found);
            }
        if (const UITestRoot* test = testRoot.Get()) {
            Note(testButtonShown, test->btnTest && test->btnTest->ActiveInHierarchy());
            const bool open = test->TestPanel && test->TestPanel->ActiveInHierarchy();
            Note(testPanelOpen, open);
            if (open && test->fpsText) {
                readout = test->fpsText->text;
                readoutColour = test->fpsText->color;
            }
        }
        if (const TestADUI* ads = adTests.Get())
            Note(adPanelOpen, ads->panel && ads->panel->ActiveInHierarchy());
        const webview::WebView* view = webview::WebView::Topmost();
        if (view && !webViewOpen) {
            webViewUrl = view->Url();
            webViewFrame = view->GetFrame();
        }
        Note(webViewOpen, view != nullptr);
        Note(webViewClosed, webViewOpen && view == nullptr);
        Note(webWindowOpen, host->IsWindowOpen<WebViewWindow>());
        Note(webWindowClosed, webWindowOpen && !host->IsWindowOpen<WebViewWindow>());
    }
};

// What the last frame left.
struct Ending {
    GameStatus status = GameStatus::other;
    int stars = -1;
    bool winOpen = false, failOpen = false, gainOpen = false;
    int savedLevel = -1, savedStars = -1, colouring = -1;
    PropType armed = PropType::Other;
    std::string country, shownCountry;  // the session's country and the withdrawal screen's
    int recordsPage = -1;
    std::vector<std::string> openedUrls;  // what the engine's URL opener recorded
};

class ScriptedRunsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The program's singletons live as long as its process: a second run would start from where the
        // first one left them. ctest runs each test in a process of its own.
        static int runs = 0;
        if (++runs > 1) GTEST_SKIP() << "one scripted run per process: run each test alone, as ctest does";
    }
    void TearDown() override {
        if (server_) server_->Stop();
        engine::Settings::Reset();
    }

    // Plays RUN.run.json with RUN.input; false when the run could not start.
    bool Play(const std::string& run) {
        const nlohmann::json runFile =
            nlohmann::json::parse(testsupport::ReadFile(kRuns / (run + ".run.json")));
        nlohmann::json settings = runFile.at("settings");
        ResolvePaths(settings);
        settings["prefs"]["path"] = (folder_ / "prefs.sqlite").string();
        if (runFile.at("server").get<bool>()) {
            std::signal(SIGPIPE, SIG_IGN);  // a reply written after the client hung up must not end us
            certificates_ = std::make_unique<testsupport::TestCertificates>();
            if (!certificates_->Ok()) return false;
            gameserver::GameServerOptions options;
            options.certFile = certificates_->CertFile();
            options.keyFile = certificates_->KeyFile();
            options.servePictures = true;  // as the server program serves them for local play
            if (runFile.contains("scenario")) {
                std::string error;
                auto scenario = gameserver::Scenario::Parse(runFile.at("scenario").dump(), error);
                if (!scenario) {
                    ADD_FAILURE() << run << ": " << error;
                    return false;
                }
                options.scenario = std::move(*scenario);
            }
            server_ = std::make_unique<gameserver::GameServer>(options);
            if (!server_->Start()) return false;
            settings["online"]["serverUrl"] = server_->Url();
            settings["net"]["caFile"] = certificates_->CaFile().string();
        }
        const fs::path overlay = folder_ / "settings.json";
        testsupport::WriteFile(overlay, settings.dump());

        std::vector<std::string> words{"zeph"};
        for (const auto& arg : runFile.at("args")) words.push_back(arg.get<std::string>());
        std::vector<const char*> argv;
        for (const auto& w : words) argv.push_back(w.c_str());
        auto parsed = engine::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
        if (!std::holds_alternative<engine::CommandLine>(parsed)) return false;
        engine::CommandLine line = std::get<engine::CommandLine>(parsed);
        auto input = engine::LoadInputScript((kRuns / (run + ".input")).string());
        if (!std::holds_alternative<engine::InputScript>(input)) return false;
        line.options.input = std::get<engine::InputScript>(input);
        line.options.settingsFile = overlay.string();
        const std::int64_t last = line.options.frames;
        line.options.onStart = [level = line.level] {
            ProgramStart::Run();
            if (level >= 0) engine::Settings::Set("game.startLevel", level);
        };
        // "shots": [[frame, name], ...] saves what the player sees after those frames, for a person to look
        // at (RUN-NAME.png in the tests' output folder).
        std::vector<std::pair<std::int64_t, std::string>> shots;
        if (runFile.contains("shots"))
            for (const auto& shot : runFile.at("shots"))
                shots.emplace_back(shot.at(0).get<std::int64_t>(), shot.at(1).get<std::string>());
        line.options.onFrame = [this, last, run, shots] {
            watch_.Frame();
            for (const auto& [frame, name] : shots) {
                if (frame != watch_.frame) continue;
                const fs::path path = testsupport::OutputDir() / (run + "-" + name + ".png");
                EXPECT_TRUE(engine::RenderSystem::SaveScreenshot(path.string())) << path;
                shotAds_[name] = {platform::ads::AdDisplay::Showing(),
                                  platform::ads::AdDisplay::RemainingMs(),
                                  platform::ads::AdDisplay::CloseButtonVisible()};
            }
            if (watch_.frame == last) End();
        };
        result_ = engine::RunHeadless(line.options);
        for (const auto& [frame, name] : shots)
            EXPECT_TRUE(shotAds_.contains(name)) << run << ": no frame " << frame << " for the shot " << name;
        return true;
    }
    void End() {
        ending_.status = GameManager::GetGameStatus();
        ending_.stars = GameData::I().GetStarNum();
        ending_.armed = GameData::I().usePropType;
        if (const OSGameManager* session = OSGameManager::I()) ending_.country = session->countrycode;
        if (UIManager* host = UIManager::Instance()) {
            ending_.winOpen = host->IsWindowOpen<UIGameWin>();
            ending_.failOpen = host->IsWindowOpen<UIGameFail>();
            ending_.gainOpen = host->IsWindowOpen<UIRBGainRedBag>();
            if (auto* screen = host->GetWindow<UIRBWithdrawCash>(true);
                screen && screen->uIWithdrawCashRootWithItems &&
                screen->uIWithdrawCashRootWithItems->switchCity)
                ending_.shownCountry = screen->uIWithdrawCashRootWithItems->switchCity->text;
            if (host->IsWindowOpen<UIWithdrawRecord>())
                ending_.recordsPage = host->GetWindow<UIWithdrawRecord>(true)->curPage;
        }
        DataSaveManager& save = DataSaveManager::Instance();
        ending_.savedLevel = save.GetLv();
        ending_.savedStars = save.GetLevelStars(5);
        ending_.colouring = save.GetPropCount(PropType::Colouring);
        ending_.openedUrls = engine::Platform::OpenedUrls();
        toasts_ = SessionWindows::ShownMessages();
        adFailed_ = I18N::Instance().GetValue("ad_load_failed");
    }
    [[nodiscard]] std::vector<gameserver::LoggedRequest> RequestsTo(std::string_view path) const {
        std::vector<gameserver::LoggedRequest> out;
        if (server_)
            for (auto& r : server_->Requests())
                if (r.path == path) out.push_back(r);
        return out;
    }
    [[nodiscard]] std::vector<gameserver::LoggedRequest> RewardReports() const {
        return RequestsTo("/reward/imp");
    }

    // The lines of the server's log that tell of a credited ad reward.
    [[nodiscard]] int CreditedRewards() const {
        int count = 0;
        for (const auto& line : log_.Lines())
            if (line.text.rfind("game server: an ad reward credited", 0) == 0) ++count;
        return count;
    }

    engine::log::Capture log_;
    testsupport::TempFolder folder_{"zeph-scripted-run"};
    std::unique_ptr<testsupport::TestCertificates> certificates_;
    std::unique_ptr<gameserver::GameServer> server_;
    engine::RunResult result_;
    Watch watch_;
    // The placeholder ad as each screenshot caught it.
    struct ShotAd {
        bool showing = false;
        int remainingMs = 0;
        bool closeButton = false;
    };
    std::map<std::string, ShotAd> shotAds_;
    Ending ending_;
    std::vector<std::string> toasts_;
    std::string adFailed_;
};

TEST_F(ScriptedRunsTest, OutOfBallsGivingUpFailsASecondLaterAndAVideoWithoutAdsSaysSo) {
    ASSERT_TRUE(Play("fail"));
    EXPECT_EQ(result_.exitCode, 0);
    ASSERT_TRUE(watch_.addBallOpen && watch_.gameOver && watch_.failOpen);
    EXPECT_EQ(watch_.balls, (std::vector<int>{1, 0}));
    EXPECT_FALSE(watch_.adShown);  // offline, no network starts: the video answers at once
    EXPECT_NE(std::find(toasts_.begin(), toasts_.end(), adFailed_), toasts_.end());
    EXPECT_GE(*watch_.failOpen - *watch_.gameOver, 60);  // a second after giving up
    EXPECT_EQ(ending_.status, GameStatus::gameover);
    EXPECT_TRUE(ending_.failOpen);
    EXPECT_EQ(ending_.savedLevel, 0);  // a first game that started at level 6 and won nothing
    EXPECT_EQ(ending_.savedStars, 0);
}

TEST_F(ScriptedRunsTest, AnAddBallsVideoAgainstTheServerIsCreditedAddsFiveAndTheClearedBoardWinsTwoStars) {
    ASSERT_TRUE(Play("win"));
    EXPECT_EQ(result_.exitCode, 0);
    ASSERT_TRUE(watch_.addBallOpen && watch_.adShown);
    EXPECT_GT(*watch_.adShown, *watch_.addBallOpen);
    EXPECT_TRUE(watch_.overlayAboveWindows);
    EXPECT_EQ(watch_.balls, (std::vector<int>{1, 0, 5, 4}));
    // The screenshots: mid-countdown, then at the close button once the reward is granted.
    ASSERT_EQ(shotAds_.count("countdown") + shotAds_.count("close"), 2u);
    EXPECT_TRUE(shotAds_["countdown"].showing);
    EXPECT_GT(shotAds_["countdown"].remainingMs, 0);
    EXPECT_FALSE(shotAds_["countdown"].closeButton);
    EXPECT_TRUE(shotAds_["close"].showing);
    EXPECT_EQ(shotAds_["close"].remainingMs, 0);
    EXPECT_TRUE(shotAds_["close"].closeButton);
    const auto reports = RewardReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, "2000");
    EXPECT_EQ(reports[0].body.value("adPlatform", ""), "Max");
    EXPECT_EQ(reports[0].body.value("adFormat", ""), "REWARDED");
    EXPECT_EQ(CreditedRewards(), 1);
    EXPECT_EQ(ending_.status, GameStatus::win);
    EXPECT_EQ(ending_.stars, 2);
    EXPECT_TRUE(ending_.winOpen);
    EXPECT_EQ(ending_.savedLevel, 6);
    EXPECT_EQ(ending_.savedStars, 2);
}

TEST_F(ScriptedRunsTest, NoColouringOffersThreeForAVideoAndArmsThem) {
    ASSERT_TRUE(Play("addprop"));
    EXPECT_EQ(result_.exitCode, 0);
    ASSERT_TRUE(watch_.addPropOpen && watch_.adShown);
    EXPECT_EQ(watch_.offeredProp, 2);  // the Colouring picture
    EXPECT_GT(*watch_.adShown, *watch_.addPropOpen);
    EXPECT_EQ(RewardReports().size(), 1u);
    EXPECT_EQ(ending_.colouring, 3);
    EXPECT_EQ(ending_.armed, PropType::Colouring);
    EXPECT_EQ(ending_.status, GameStatus::idle);
    EXPECT_FALSE(watch_.addBallOpen);
}

TEST_F(ScriptedRunsTest, TheRedBagVideoOpensTheGainPopupWhoseDoubleVideoDoublesItAndCollectFliesTheCoins) {
    ASSERT_TRUE(Play("redbag"));
    EXPECT_EQ(result_.exitCode, 0);
    ASSERT_TRUE(watch_.adShown && watch_.gainOpen && watch_.coinsFlying);
    EXPECT_GT(*watch_.gainOpen, *watch_.adShown);
    EXPECT_GT(*watch_.coinsFlying, *watch_.gainOpen);
    // Both videos were reported and credited; the second doubled the popup's grant.
    const auto reports = RewardReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].code, "2000");
    EXPECT_EQ(reports[1].code, "2000");
    ASSERT_EQ(watch_.gainTotals.size(), 2u);
    EXPECT_GT(watch_.gainTotals[0], 0);
    EXPECT_EQ(watch_.gainTotals[1], 2 * watch_.gainTotals[0]);
    EXPECT_FALSE(ending_.gainOpen);  // collected
    EXPECT_EQ(ending_.status, GameStatus::idle);
}

TEST_F(ScriptedRunsTest, TheFlyingBoxCrossesTheBoardThirtySecondsInAndATapOnItPaysThroughTheGainPopup) {
    ASSERT_TRUE(Play("box"));
    EXPECT_EQ(result_.exitCode, 0);
    ASSERT_TRUE(watch_.gameStart && watch_.boxFlying && watch_.boxGone && watch_.adShown && watch_.gainOpen);
    // The first wait runs from the scene's start: 30 s, give or take the frames the scene takes to build.
    EXPECT_GE(*watch_.boxFlying - *watch_.gameStart, 30 * 60);
    EXPECT_LT(*watch_.boxFlying - *watch_.gameStart, 30 * 60 + 30);
    // Tapped mid-flight: gone at once, its video, then the gain popup with the reply's grant.
    EXPECT_GT(*watch_.boxGone - *watch_.boxFlying, 90);  // after the pause, on its way
    EXPECT_LE(*watch_.adShown - *watch_.boxGone, 30);
    EXPECT_GT(*watch_.gainOpen, *watch_.adShown);
    const auto reports = RewardReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, "2000");
    ASSERT_FALSE(watch_.gainTotals.empty());
    EXPECT_GT(watch_.gainTotals.back(), 0);
    EXPECT_TRUE(ending_.gainOpen);
}

TEST_F(ScriptedRunsTest, ARedPacketBallOpensTheAdBoxWhoseVideoPaysThroughTheGainPopup) {
    ASSERT_TRUE(Play("adbox"));
    EXPECT_EQ(result_.exitCode, 0);
    ASSERT_TRUE(watch_.boxAdOpen && watch_.adShown && watch_.boxAdClosed && watch_.gainOpen);
    EXPECT_GT(*watch_.adShown, *watch_.boxAdOpen);
    EXPECT_GT(*watch_.gainOpen, *watch_.adShown);
    EXPECT_LE(*watch_.boxAdClosed, *watch_.gainOpen + 30);  // it pops out as the popup opens
    // The red packet took no ball of the three shot before it.
    ASSERT_FALSE(watch_.balls.empty());
    EXPECT_EQ(watch_.balls.front() - watch_.balls.back(), 3);
    const auto reports = RewardReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, "2000");
    EXPECT_TRUE(ending_.gainOpen);
}

TEST_F(ScriptedRunsTest, TheMoreGamesButtonOpensTheReferralListWithTheIconsDownloadedAtStartUp) {
    ASSERT_TRUE(Play("referral"));
    EXPECT_EQ(result_.exitCode, 0);
    ASSERT_TRUE(watch_.referralOpen);
    EXPECT_EQ(watch_.referralIcons, 3);  // the featured product and the two below it
    std::size_t icons = 0;
    for (const auto& r : server_->Requests()) icons += r.path.starts_with("/static/img/icon_") ? 1 : 0;
    EXPECT_EQ(icons, 3u);  // each downloaded once, at start-up
}

TEST_F(ScriptedRunsTest, AReplysLongNoticeShowsAsABoxedToastOverTheGainPopup) {
    ASSERT_TRUE(Play("notice"));
    EXPECT_EQ(result_.exitCode, 0);
    ASSERT_TRUE(watch_.gainOpen);
    const std::string notice =
        "Your reward is on its way: it reaches your balance as soon as the video has been confirmed.";
    const auto toast = std::find_if(watch_.toasts.begin(), watch_.toasts.end(),
                                    [&](const Watch::Toast& t) { return t.text == notice; });
    ASSERT_NE(toast, watch_.toasts.end());
    EXPECT_FLOAT_EQ(toast->width, UIRBMsgTip::kMaxWidth);
    EXPECT_EQ(watch_.toasts.size(), 1u);
}

TEST_F(ScriptedRunsTest, TheWithdrawButtonOpensTheScreenWhoseCountrySwitchMovesItToBrazilThenTheRecordTabs) {
    ASSERT_TRUE(Play("withdraw"));
    EXPECT_EQ(result_.exitCode, 0);
    ASSERT_TRUE(watch_.withdrawOpen && watch_.switchOpen && watch_.recordsOpen);
    EXPECT_GT(*watch_.switchOpen, *watch_.withdrawOpen);
    EXPECT_GT(*watch_.recordsOpen, *watch_.switchOpen);
    // The change was asked once and the screen fetched its information again in the new country.
    const auto changes = RequestsTo("/user/changeCountry");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].body["countryCode"], "BR");
    EXPECT_EQ(changes[0].code, "2000");
    EXPECT_GE(RequestsTo("/withdrawal/info").size(), 2u);
    EXPECT_EQ(ending_.shownCountry, "BR/BRL");
    EXPECT_EQ(ending_.country, "BR");
    // Both record tabs were asked for, under review first.
    const auto records = RequestsTo("/withdrawal/record");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].body["status"], 2);
    EXPECT_EQ(records[1].body["status"], 1);
    EXPECT_EQ(ending_.recordsPage, 1);
}

TEST_F(ScriptedRunsTest, OfflineTheCannedRepliesServeTheCashWindowsAndAVideoSaysNoAd) {
    ASSERT_TRUE(Play("offline"));
    EXPECT_EQ(result_.exitCode, 0);
    // The first login's guide leads to the screen, its example row to the form; the typed account is
    // submitted and the canned reply succeeds; the records, the country switch and the referral popup
    // open from their buttons, in the order the player tapped them.
    ASSERT_TRUE(watch_.withdrawOpen && watch_.formOpen && watch_.resultOpen && watch_.recordsOpen &&
                watch_.switchOpen && watch_.referralOpen);
    EXPECT_LT(*watch_.withdrawOpen, *watch_.formOpen);
    EXPECT_LT(*watch_.formOpen, *watch_.resultOpen);
    EXPECT_LT(*watch_.resultOpen, *watch_.recordsOpen);
    EXPECT_LT(*watch_.recordsOpen, *watch_.switchOpen);
    EXPECT_LT(*watch_.switchOpen, *watch_.referralOpen);
    EXPECT_FALSE(watch_.adShown);  // MAX units without an SDK key: nothing loads
    EXPECT_NE(std::find(toasts_.begin(), toasts_.end(), adFailed_), toasts_.end());
    // The canned replies as the windows show them. The seeded source picks reply B of the two (Brazil,
    // PagBank) for seed 1; the records are the canned three, the switch lists the three canned countries
    // with the screen's own preselected, and no referral reply leaves the popup without lines.
    EXPECT_EQ(watch_.withdrawReplyCountry, "BR");
    EXPECT_EQ(watch_.withdrawCaption, "BR/BRL");
    EXPECT_EQ(watch_.providerTabs, (std::vector<std::string>{"PagBank"}));
    EXPECT_EQ(watch_.recordLines,
              (std::vector<std::string>{"ID/IDR 1000 = 0.5", "ID/IDR 2000 = 0.8", "BR/BRL 10000 = 3"}));
    EXPECT_EQ(watch_.countryRows, (std::vector<std::string>{"Brasil/BR", "Indonesia/ID", "Poccnr/RU"}));
    EXPECT_EQ(watch_.selectedCountry, "Brasil/BR");
    EXPECT_EQ(watch_.referralLines, 0);
    EXPECT_EQ(watch_.referralProducts, 0);
    // The practice widget reads $0 all along; its plus button opens its window at 0 of the goal.
    EXPECT_EQ(watch_.practiceBalances, (std::vector<std::string>{"$0"}));
    ASSERT_TRUE(watch_.practiceWithdrawOpen);
    EXPECT_EQ(watch_.practiceWindow, "0/10000");
    EXPECT_GT(*watch_.practiceWithdrawOpen, *watch_.switchOpen);
    // The level's map button leads home, whose cash button's video says at once that no ad is ready;
    // its play button goes back to the level, where the referral popup and the red-bag video follow.
    ASSERT_TRUE(watch_.homeOpen);
    EXPECT_GT(*watch_.homeOpen, *watch_.practiceWithdrawOpen);
    EXPECT_LT(*watch_.homeOpen, *watch_.referralOpen);
    const auto noAd = [&](bool overHome) {
        return std::any_of(watch_.toasts.begin(), watch_.toasts.end(), [&](const Watch::Toast& t) {
            return t.text == adFailed_ && t.overHome == overHome;
        });
    };
    EXPECT_TRUE(noAd(true));   // home's cash button
    EXPECT_TRUE(noAd(false));  // the level's red-bag button
}

TEST_F(ScriptedRunsTest, OnItsOwnConfigurationTheTestButtonOpensTheReadoutTheAdPanelAndBothWebAdEntryPoints) {
    ASSERT_TRUE(Play("testpanel"));
    EXPECT_EQ(result_.exitCode, 0);
    // The run's configuration has "Debug" on: the button shows, and its panel opens on the tap.
    ASSERT_TRUE(watch_.testButtonShown && watch_.testPanelOpen && watch_.adPanelOpen);
    EXPECT_LT(*watch_.testPanelOpen, *watch_.adPanelOpen);
    // Headless frames are 1/60 s each: the readout reads 60 in green.
    EXPECT_EQ(watch_.readout, "fps: 60.0");
    EXPECT_EQ(watch_.readoutColour, UITestRoot::ReadoutColour(60));
    // The browser entry point hands the device address to the URL opener, once: the canned strategy's
    // address (from the run's settings) with the advertising id in place of its mark.
    ASSERT_EQ(ending_.openedUrls.size(), 1u);
    const std::string& opened = ending_.openedUrls[0];
    EXPECT_TRUE(opened.starts_with("https://play.example.com/ad?gaid=")) << opened;
    EXPECT_EQ(opened.find("__GAID__"), std::string::npos);
    EXPECT_GT(opened.size(), std::string_view("https://play.example.com/ad?gaid=").size());
    // The window entry point shows the same address in the web view over the top nine tenths, after the
    // browser one; the back key closes the view and the window.
    ASSERT_TRUE(watch_.webWindowOpen && watch_.webViewOpen && watch_.webViewClosed && watch_.webWindowClosed);
    EXPECT_GT(*watch_.webViewOpen, *watch_.adPanelOpen);
    EXPECT_EQ(watch_.webViewUrl, opened);
    EXPECT_EQ(watch_.webViewFrame, (webview::Frame{0, 0, 1080, 2160}));
    EXPECT_GE(*watch_.webViewClosed, 1000);
    EXPECT_GE(*watch_.webWindowClosed, 1000);
    EXPECT_FALSE(log_.HasPart("OSAdConfig"));  // the named configuration file was read, without a line
}

}  // namespace
}  // namespace zeph::e2e
