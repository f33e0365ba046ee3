// The two settings windows in scene "Game": the music muted while they are open and the switches on the
// recording audio device, the map button in and out of a try-play, the board kept from touches under the
// pause window, the language list and the links.

#include "GameScreensFixture.h"
#include "QelUtils/QelEvents/EventListener.h"
#include "QelUtils/QelEvents/GameEvents.h"
#include "audio_fx/AudioManager.h"
#include "engine/platform/Platform.h"
#include "engine/ui/graphics/Text.h"
#include "i18n/I18N.h"
#include "online/OSAdConfigProvider.h"
#include "screens/UIGameMain.h"
#include "screens/UIGameSetting.h"
#include "screens/UIUserSetting.h"
#include "screens/ZephUIGameMain.h"

#include <string>
#include <vector>

namespace zeph::testing {
namespace {

using engine::AudioSystem;

// Works the settings windows in the loaded game the way a player does, with named clicks and whole
// frames, then reads the outcome from the recording audio system, the stored preferences, the list
// of opened addresses and global event listeners. The order of calls matters: `LoadGame` builds
// the scene, `StartLevel` brings a level to idle, and `Pause` then clicks the display's button,
// while `UserSettings` needs just the loaded scene. Tables whose rows would disturb one another
// call `Fresh` first; the music table runs all its rows in one level. Language and platform state
// are put back after each test because they live outside the scene.
class SettingWindowsTest : public GameScreensFixture {
  protected:
    void SetUp() override {
        GameScreensFixture::SetUp();
        // The links test compares the whole list of opened addresses, so an entry left by an
        // earlier test would fail it.
        engine::Platform::Reset();
    }
    void TearDown() override {
        engine::Platform::Reset();
        // The language sits in a singleton that outlives the scene; without this line a test
        // ending in Malay or Russian would hand that language to the next one.
        I18N::Instance().setLanguage(GameLanguage::EN);
        GameScreensFixture::TearDown();
    }
    static void StartLevel(int lv) {
        // The level index goes in before the event, so that whatever starts the level on
        // `Game_Start` finds it already set.
        GameData::I().mLv = lv;
        GlobalEvent::Dispatcher(GameEvents::Game_Start);
        // Waits at most 600 frames, 10 seconds of game time, and stops at the first idle frame.
        // The check after the loop tells a level that became idle from a wait that ran out.
        for (int i = 0; i < 600 && GameManager::GetGameStatus() != GameStatus::idle; ++i) Frames(1);
        ASSERT_EQ(GameManager::GetGameStatus(), GameStatus::idle);
    }
    // Opens the pause window as the display's pause button does; its buttons are wired on the next frame.
    static UIGameSetting* Pause() {
        ClickNamed(Find<UIGameMain>(), "pausebtn");
        Frames(1);
        auto* window = Find<UIGameSetting>();
        // gtest's `ASSERT_` macros need a void function, so this is an `EXPECT_` and the window
        // may still come back null. Callers check the pointer before using it.
        EXPECT_TRUE(window && window->gameObject()->ActiveSelf());
        return window;
    }
    static UIUserSetting* UserSettings() {
        // Ten frames of 1/60 s make about 0.17 s, which is past that delay; with five (0.08 s) the
        // click would come too early.
        Frames(10);  // the frame's buttons take clicks 0.1 s after they are bound
        ClickNamed(Find<Zeph::UIGameMain>(), "btnSet");
        Frames(1);
        auto* window = Find<UIUserSetting>();
        EXPECT_TRUE(window && window->gameObject()->ActiveSelf());
        return window;
    }
    // Starts each case of a table but the first on a fresh scene and store.
    template <class Case, std::size_t N>
    void Fresh(const Case& c, const Case (&cases)[N]) {
        // The first case is recognised by its address, so the loop must pass a reference into the
        // table; a copy would never match. gtest has already run `SetUp` for that case.
        if (&c == &cases[0]) return;
        // Both calls reach the whole fixture chain. The last `SetUp` made here is paired with the
        // `TearDown` gtest runs after the test, so the two stay balanced for a table of any
        // length.
        TearDown();
        SetUp();
    }
};

TEST_F(SettingWindowsTest, PauseWindowMutesTheMusicUntilClosedAndItsSwitchActsAtOnce) {
    struct Case {
        const char* what;
        bool musicBefore;
        bool flipInside;  // click "scMusic" once while open
        // Index 0 shows the switch on and index 1 shows it off, the reverse of the stored
        // preference, where 1 means on.
        int shownSwitch;
        bool mutedAfterClose;
    };
    // Untouched rows must return to the state before opening, flipped rows to the opposite. For
    // "switched on inside", the window opens with index 1 and muted, the click unmutes and stores
    // 1, and closing leaves the music sounding.
    const Case cases[] = {
        {"on, untouched", true, false, 0, false},
        {"off before opening", false, false, 1, true},
        {"switched off inside", true, true, 0, true},
        {"switched on inside", false, true, 1, false},
    };
    LoadGame();
    StartLevel(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one level, so each sets its own starting state and then has it applied to
        // the music that is already running.
        AudioManager::Instance().SetMusicOpen(c.musicBefore);
        AudioManager::Instance().RemuseBGM();
        // This has to hold in the rows with music off too: switching off mutes the music and does
        // not stop it.
        ASSERT_TRUE(AudioSystem::IsMusicPlaying());
        UIGameSetting* window = Pause();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->scMusic->index(), c.shownSwitch);
        // Expected in each row, whatever the switch shows: the open window mutes by itself.
        EXPECT_TRUE(AudioSystem::MusicMuted());
        if (c.flipInside) {
            ClickNamed(window, "scMusic");
            // Switched on, the music sounds at once although the window muted it.
            EXPECT_EQ(AudioSystem::MusicMuted(), c.musicBefore);
            // The default of -1 is neither stored value, so a preference that was never written
            // fails here instead of passing as off.
            EXPECT_EQ(engine::Prefs::GetInt(AudioManager::kMusicKey, -1), c.musicBefore ? 0 : 1);
        }
        // Counted as a difference, since clicks from earlier rows and from opening the window are
        // already in the record.
        const int clicks = Played("Click");
        ClickNamed(window, "continueBtn");
        EXPECT_EQ(Played("Click"), clicks + 1);
        // Forty frames, two thirds of a second, let the window finish closing before its active
        // flag is read.
        Frames(40);
        EXPECT_FALSE(window->gameObject()->ActiveSelf());
        EXPECT_EQ(AudioSystem::MusicMuted(), c.mutedAfterClose);
        // Unmuting alone is not enough: the volume must also be back at its full background level.
        if (!c.mutedAfterClose) {
            EXPECT_FLOAT_EQ(AudioSystem::MusicVolume(), AudioManager::kBgmVolume);
        }
        // The next row opens the pause window in this same level, so closing has to leave the game
        // idle.
        EXPECT_EQ(GameManager::GetGameStatus(), GameStatus::idle);
    }
}

TEST_F(SettingWindowsTest, SoundAndVibrationSwitchesStoreTheirStateAndEveryButtonClicks) {
    LoadGame();
    StartLevel(4);
    UIGameSetting* window = Pause();
    ASSERT_NE(window, nullptr);
    ClickNamed(window, "scSound");
    EXPECT_FALSE(AudioManager::Instance().canPlaySound);
    // As with the music, -1 stands for a missing key, so this proves that 0 was really written.
    EXPECT_EQ(engine::Prefs::GetInt(AudioManager::kSoundKey, -1), 0);
    EXPECT_EQ(window->scSound->index(), 1);
    ClickNamed(window, "scSound");  // back on, so the clicks are heard again
    ClickNamed(window, "scShake");
    EXPECT_FALSE(AudioManager::Instance().canPlayerShake);
    EXPECT_EQ(engine::Prefs::GetInt(AudioManager::kShakeKey, -1), 0);
    EXPECT_EQ(window->scShake->index(), 1);
}

TEST_F(SettingWindowsTest, MapButtonGoesToTheEditorInATryPlayElseHidesTheHintAndLeavesForTheMap) {
    struct Case {
        const char* what;
        bool tryPlay;
        int lv;
        // Compared as a whole list, so a missing, extra or misplaced event fails the row. At level
        // indexes 0 and 1 the hint must be hidden before the map is asked for; at index 4 no hint
        // event may be sent.
        std::vector<std::string> events;
        bool staysOpen;
    };
    const Case cases[] = {
        {"try-play", true, 1, {"ShowEditor"}, true},
        {"level index 1", false, 1, {"ShowGuidePanel false", "Game_Map"}, false},
        {"level index 0", false, 0, {"ShowGuidePanel false", "Game_Map"}, false},
        {"level index 4", false, 4, {"Game_Map"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh(c, cases);
        LoadGame();
        StartLevel(c.lv);
        UIGameSetting* window = Pause();
        ASSERT_NE(window, nullptr);
        // The flag is static and each row writes it, so no row inherits the value of the one
        // before.
        UIlevel::TryPlayFlag = c.tryPlay;  // set after the start, so the level itself is a normal one
        // Listening starts after the level and the window are up, so events sent while starting
        // are not recorded. The listeners refer to this local list and must not be called after
        // this pass of the loop.
        std::vector<std::string> heard;
        GlobalEvent::AddListener(GameEvents::ShowEditor,
                                 EventListener::Of<>([&] { heard.push_back("ShowEditor"); }));
        GlobalEvent::AddListener(GameEvents::Game_Map,
                                 EventListener::Of<>([&] { heard.push_back("Game_Map"); }));
        GlobalEvent::AddListener(
            GameEvents::ShowGuidePanel, EventListener::Of<bool>([&](bool show) {
                heard.push_back(std::string("ShowGuidePanel ") + (show ? "true" : "false"));
            }));
        const int clicks = Played("Click");
        ClickNamed(window, "mapBtn");
        EXPECT_EQ(heard, c.events);
        EXPECT_EQ(Played("Click"), clicks + 1);
        Frames(40);
        EXPECT_EQ(window->gameObject()->ActiveSelf(), c.staysOpen);
    }
}

TEST_F(SettingWindowsTest, ThePauseWindowKeepsTouchesOffTheBoardWhileTheStatusStaysIdle) {
    LoadGame();
    StartLevel(4);
    const int balls = Board().RemanentBallNum();
    // Input positions count from the top left, so going from (540, 900) to (560, 880) is 20 to the
    // right and 20 up. The frames between the steps let the game see press, move and release
    // separately.
    auto shoot = [] {
        // A drag on the board, well above the launcher, as a player aims and lets go.
        engine::Input::InjectPress(0, {540, 900});
        Frames(2);
        engine::Input::InjectMove(0, {560, 880});
        Frames(2);
        engine::Input::InjectRelease(0);
        Frames(2);
    };
    ASSERT_NE(Pause(), nullptr);
    Frames(30);
    shoot();
    // Pausing does not change the status, so the status cannot be what holds the shot back; the
    // unchanged ball count confirms that nothing was fired.
    EXPECT_EQ(GameManager::GetGameStatus(), GameStatus::idle);
    EXPECT_EQ(Board().RemanentBallNum(), balls);
    // The same drag with the window closed shoots.
    ClickNamed(Find<UIGameSetting>(), "btnClose");
    Frames(40);
    // This is the control: it shows that the same drag does shoot, so the first half cannot pass
    // merely because the drag misses the board.
    shoot();
    EXPECT_NE(GameManager::GetGameStatus(), GameStatus::idle);
}

TEST_F(SettingWindowsTest, TheLanguageListSelectsTheGamesLanguageAtCreationWithoutSwitchingOthers) {
    struct Case {
        GameLanguage language;
        int position;
        const char* caption;
    };
    const Case cases[] = {
        {GameLanguage::RU, 5, "русский язык"},
        {GameLanguage::ZH, 1, "中文"},
        {GameLanguage::MA, 4, "Inggeris"},
        {GameLanguage::JP, 0, "English"},  // not among the six: selected as the first, still Japanese
        {GameLanguage::EN, 0, "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(LanguageCode(c.language)));
        Fresh(c, cases);
        // Set before loading, because the list picks its selection from the current language when
        // the window is created.
        I18N::Instance().setLanguage(c.language);
        LoadGame();
        int refreshed = 0;
        // Added before the window is opened, since the refresh being counted is sent while the
        // list is created.
        GlobalEvent::AddListener(GameEvents::OnRefreshLanguage, EventListener::Of<>([&] { ++refreshed; }));
        UIUserSetting* window = UserSettings();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->dropdown->value(), c.position);
        EXPECT_EQ(window->dropdown->captionText->text, c.caption);
        EXPECT_EQ(I18N::Instance().gameLang(), c.language);
        // Only a selection other than the template's first runs the change handler at creation.
        EXPECT_EQ(refreshed, c.position == 0 ? 0 : 1);
        // Fatal, because the loop below indexes six options.
        ASSERT_EQ(window->dropdown->options.size(), 6u);
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(window->dropdown->options[i].language,
                      LanguageCode(UIUserSetting::kLanguages[i].language));
    }
}

TEST_F(SettingWindowsTest, ChoosingALanguageSwitchesAndRefreshesAndAPositionOutsideOnlyRefreshes) {
    LoadGame();
    UIUserSetting* window = UserSettings();
    ASSERT_NE(window, nullptr);
    int refreshed = 0;
    // Added after the window is open, so the count starts at zero with the choice made below.
    GlobalEvent::AddListener(GameEvents::OnRefreshLanguage, EventListener::Of<>([&] { ++refreshed; }));
    int clicks = Played("Click");
    window->dropdown->Show();
    Frames(1);
    ASSERT_TRUE(window->dropdown->IsExpanded());
    // Each row is drawn in its own language's script.
    engine::GameObject* list = window->dropdown->ListObject();
    // Guards the lookups of rows 5 and 4 that follow.
    ASSERT_EQ(list->transform()->ChildCount(), 6);
    auto* russianRow = list->transform()->GetChild(5)->gameObject()->GetComponentInChildren<engine::Text>();
    EXPECT_EQ(russianRow->language, "RU");
    list->transform()
        ->GetChild(4)
        ->gameObject()
        ->GetComponent<engine::Button>()
        ->onClick.Invoke();  // "Inggeris"
    EXPECT_FALSE(window->dropdown->IsExpanded());
    EXPECT_EQ(I18N::Instance().gameLang(), GameLanguage::MA);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(Played("Click"), clicks + 1);
    EXPECT_EQ(engine::Prefs::GetString(I18N::kLanguagePrefKey, ""), "MA");

    clicks = Played("Click");
    // Position 9 lies outside the six languages (0 to 5): the language stays Malay, yet the
    // refresh count goes from 1 to 2 and the click is still heard.
    window->OnChanged(9);
    EXPECT_EQ(I18N::Instance().gameLang(), GameLanguage::MA);
    EXPECT_EQ(refreshed, 2);
    EXPECT_EQ(Played("Click"), clicks + 1);
}

TEST_F(SettingWindowsTest, UserSettingsOpenTheLinksShowTheVersionAndMuteWhileOpen) {
    // Stored before the scene loads, so it is there when the window fills its text; the window
    // puts "Ver" in front.
    engine::Settings::Set(std::string(UIUserSetting::kVersionKey), std::string("2.3.4"));
    LoadGame();
    UIUserSetting* window = UserSettings();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->txtVersion->text, "Ver2.3.4");
    EXPECT_TRUE(AudioSystem::MusicMuted());
    ClickNamed(window, "privacyBtn");
    ClickNamed(window, "serviceBtn");
    // The order is part of the check: privacy was clicked first, so its address comes first.
    const std::vector<std::string> expected = {OSAdConfigProvider::Instance().GetUserPrivacy(),
                                               OSAdConfigProvider::Instance().GetUserAgreement()};
    EXPECT_EQ(engine::Platform::OpenedUrls(), expected);
    ClickNamed(window, "scMusic");
    EXPECT_FALSE(AudioManager::Instance().canPlayMusic);
    EXPECT_EQ(window->scMusic->index(), 1);
    ClickNamed(window, "closeBtn");
    Frames(40);
    EXPECT_FALSE(window->gameObject()->ActiveSelf());
    // Closing normally gives the music back. It stays muted here because the switch was turned off
    // while the window was open.
    EXPECT_TRUE(AudioSystem::MusicMuted());
    // The next opening shows the switch off.
    window = UserSettings();
    EXPECT_EQ(window->scMusic->index(), 1);
}

}  // namespace
}  // namespace zeph::testing
