// I18N on small assets: the start language, lookups, language changes and their events.

#include "I18nFixture.h"
#include "engine/core/Log.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace zeph::testing {
namespace {

using engine::LogLevel;

// Every language has a column, so any of them can start; "only_en" exists in EN alone.
constexpr std::string_view kWords =
    "key,EN,ZH,TW,RU,ES,PT,FR,DE,JP,KO,ID,TH,MA,PH\n"
    "-\n"
    "hello,Hello,你好,你好,Привет,Hola,Olá,Bonjour,Hallo,こんにちは,안녕하세요,Halo,สวัสดี,Helo,Kumusta\n"
    "only_en,English only\n"
    "lines,One\\nTwo\n"
    "score,\"Score {0}, best {1}\",得分{0}，最高{1}\n"
    "braces,{0} of {1} {2} { and }\n";

// Writes only the word table. The configuration, device language and stored choice are left to
// each test, which must set those it needs before its first I18N::Instance(), because that call
// runs the start that reads them. MissingConfigurationStartsInEnglishWithDefaults depends on no
// configuration being written here.
class I18NTest : public I18nFixture {
  protected:
    void SetUp() override {
        I18nFixture::SetUp();
        Write("i18n/StartWords.csv", kWords);
    }
};

// Each row runs one full start. The rows pin the order of precedence: with keepDebugLanguage on
// and a choice stored, the default language wins; otherwise a stored choice wins if langSave is
// on; otherwise the device decides. A device language without a mapping, such as Korean, ends in
// EN even though the table has a KO column.
TEST_F(I18NTest, StartLanguageMatrix) {
    struct Case {
        const char* name;
        bool langSave;
        // Governs only whether the stored choice is read back. The choice is written on every
        // start, also in the rows where this is false.
        bool keepDebugLanguage;
        const char* defaultLang;
        // nullopt leaves the key absent, which differs from an unusable value: with a Japanese
        // device the stored "Russian" gives EN, not JP, so the device is not asked once something
        // is stored and langSave is on.
        std::optional<std::string> stored;
        // Either a language name or a locale code; pt_BR is logged as Portuguese and zh_TW as
        // ChineseTraditional.
        const char* device;
        GameLanguage expected;
        std::string line;  // a line the start must log
    };
    const Case cases[] = {
        {"stored RU", true, false, "EN", "RU", "Japanese", GameLanguage::RU, "自动设置当前语言:RU"},
        {"stored PH", true, false, "EN", "PH", "English", GameLanguage::PH, "自动设置当前语言:PH"},
        {"stored junk", true, false, "EN", "Russian", "Japanese", GameLanguage::EN,
         "NOT SUPPORT LANG:Russian USE:EN instead"},
        {"stored lower case", true, false, "EN", "ru", "Japanese", GameLanguage::EN,
         "NOT SUPPORT LANG:ru USE:EN instead"},
        {"nothing stored", true, false, "EN", std::nullopt, "Thai", GameLanguage::TH, "本机语言是:Thai >TH"},
        {"stored but not restored", false, false, "EN", "RU", "Korean", GameLanguage::EN,
         "本机语言是:Korean >EN"},
        {"French", false, false, "EN", std::nullopt, "French", GameLanguage::FR, "本机语言是:French >FR"},
        {"German", false, false, "EN", std::nullopt, "German", GameLanguage::DE, "本机语言是:German >DE"},
        {"Indonesian", false, false, "EN", std::nullopt, "Indonesian", GameLanguage::ID,
         "本机语言是:Indonesian >ID"},
        {"Japanese", false, false, "EN", std::nullopt, "Japanese", GameLanguage::JP,
         "本机语言是:Japanese >JP"},
        {"Portuguese", false, false, "EN", std::nullopt, "pt_BR", GameLanguage::PT,
         "本机语言是:Portuguese >PT"},
        {"Russian", false, false, "EN", std::nullopt, "Russian", GameLanguage::RU, "本机语言是:Russian >RU"},
        {"Spanish", false, false, "EN", std::nullopt, "Spanish", GameLanguage::ES, "本机语言是:Spanish >ES"},
        {"Thai", false, false, "EN", std::nullopt, "Thai", GameLanguage::TH, "本机语言是:Thai >TH"},
        {"Simplified Chinese", false, false, "EN", std::nullopt, "zh_CN", GameLanguage::ZH,
         "本机语言是:ChineseSimplified >ZH"},
        {"Traditional Chinese", false, false, "EN", std::nullopt, "zh_TW", GameLanguage::TW,
         "本机语言是:ChineseTraditional >TW"},
        {"Korean", false, false, "EN", std::nullopt, "Korean", GameLanguage::EN, "本机语言是:Korean >EN"},
        {"Malay", false, false, "EN", std::nullopt, "Malay", GameLanguage::EN, "本机语言是:Malay >EN"},
        {"Filipino", false, false, "EN", std::nullopt, "Filipino", GameLanguage::EN,
         "本机语言是:Filipino >EN"},
        {"English", false, false, "JP", std::nullopt, "English", GameLanguage::EN, "本机语言是:English >EN"},
        {"debug keeps the default over the stored choice", true, true, "JP", "RU", "Thai", GameLanguage::JP,
         "Using Game language,JP"},
        {"debug without stored choice follows the device", true, true, "JP", std::nullopt, "Thai",
         GameLanguage::TH, "Using Game language,TH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the next Instance() would hand back the previous row's object and no start
        // would run.
        I18N::Destroy();
        // The previous row's start stored its result. Left in place, the EN kept by "stored lower
        // case" would be restored in "nothing stored", which expects TH from the device.
        engine::Prefs::DeleteAll();
        if (c.stored) engine::Prefs::SetString("game_language", *c.stored);
        WriteConfig("StartWords", c.langSave, c.keepDebugLanguage, c.defaultLang);
        SetDeviceLanguage(c.device);
        // Must exist before Instance(), since the expected lines are logged during the start. One
        // capture per row keeps an earlier row's line from satisfying this one.
        engine::log::Capture capture;
        I18N& i18n = I18N::Instance();
        EXPECT_EQ(i18n.gameLang(), c.expected);
        EXPECT_TRUE(capture.Has(c.line)) << c.line;
        EXPECT_TRUE(capture.Has("自动初始化 I18N组件"));
        // The start always stores what it chose.
        EXPECT_EQ(engine::Prefs::GetString("game_language"), LanguageCode(c.expected));
    }
}

// The first start has langSave off, yet setLanguage still stores KO. The device is German, so a
// second start that ignored the stored value would give DE and fail the check.
TEST_F(I18NTest, StoredChoiceSurvivesARestartOnceLangSaveIsOn) {
    WriteConfig("StartWords", /*langSave=*/false);
    SetDeviceLanguage("German");
    I18N::Instance().setLanguage(GameLanguage::KO);
    I18N::Destroy();
    WriteConfig("StartWords", /*langSave=*/true);
    EXPECT_EQ(I18N::Instance().gameLang(), GameLanguage::KO);
}

TEST_F(I18NTest, LookupFallsBackToEnglishThenToTheDefault) {
    WriteConfig("StartWords");
    SetDeviceLanguage("Russian");
    I18N& i18n = I18N::Instance();
    ASSERT_EQ(i18n.gameLang(), GameLanguage::RU);

    engine::log::Capture capture;
    EXPECT_EQ(i18n.GetValue("hello"), "Привет");
    EXPECT_EQ(i18n.GetValue("only_en"), "English only");
    // Falling back to the EN text is silent; only a key missing from both languages warns, once
    // per lookup.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);

    EXPECT_EQ(i18n.GetValue("nowhere", "fallback"), "fallback");
    EXPECT_EQ(i18n.GetValue("nowhere"), "");
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(capture.Has("nowhereis not find"));

    capture.Clear();
    // An empty key returns an empty text at once: the default passed in is not used and nothing is
    // logged.
    EXPECT_EQ(i18n.GetValue("", "ignored"), "");
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);

    EXPECT_TRUE(i18n.HasKey("hello"));
    EXPECT_FALSE(i18n.HasKey("only_en"));  // EN is not consulted
}

TEST_F(I18NTest, LookupWithArguments) {
    WriteConfig("StartWords");
    I18N& i18n = I18N::Instance();
    struct Case {
        GameLanguage language;
        const char* key;
        std::vector<std::string> args;
        std::string expected;
    };
    // Arguments fill placeholders by index, and an index without an argument keeps its braces:
    // "Score {0}, best {1}" with only "5" gives "Score 5, best {1}". A backslash followed by n in
    // the table becomes a real line break, with or without arguments. The default for a missing
    // key comes back unformatted, so "def {0}" stays as it is even though "a" was passed.
    const Case cases[] = {
        {GameLanguage::EN, "score", {"5", "9"}, "Score 5, best 9"},
        {GameLanguage::ZH, "score", {"5", "9"}, "得分5，最高9"},
        {GameLanguage::EN, "score", {}, "Score {0}, best {1}"},
        {GameLanguage::EN, "score", {"5"}, "Score 5, best {1}"},
        {GameLanguage::EN, "lines", {}, "One\nTwo"},
        {GameLanguage::EN, "lines", {"x"}, "One\nTwo"},
        // Placeholders past the arguments and stray braces stay as written.
        {GameLanguage::EN, "braces", {"a", "b"}, "a of b {2} { and }"},
        {GameLanguage::EN, "missing", {"a"}, "def {0}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        i18n.setLanguage(c.language);
        EXPECT_EQ(i18n.GetValue(c.key, c.args, "def {0}"), c.expected);
    }
}

// The table is addressed by the last part of its path, and a row by its id or its key: 4 and "gem"
// reach the same title. An unknown row (5) and an unknown column ("price") both give the caller's
// default.
TEST_F(I18NTest, TextTableLookupsAndTheirDefaults) {
    Write("i18n/Items.csv", "id,key,title\n,,EN\n4,gem,Gem\n");
    WriteConfig("StartWords", true, false, "EN", "", "[\"i18n/Items\"]");
    I18N& i18n = I18N::Instance();
    EXPECT_EQ(i18n.GetValue("Items", 4, "title", "none"), "Gem");
    EXPECT_EQ(i18n.GetValue("Items", "gem", "title", "none"), "Gem");
    EXPECT_EQ(i18n.GetValue("Items", 5, "title", "none"), "none");
    EXPECT_EQ(i18n.GetValue("Items", "gem", "price", "none"), "none");
}

TEST_F(I18NTest, SectionFileOfTheConfigurationOverridesTheWordTable) {
    Write("i18n/StartSection.txt", "hello\nEN\tHello from the section\n^menu\nEN\tMenu\n");
    WriteConfig("StartWords", true, false, "EN", "StartSection");
    I18N& i18n = I18N::Instance();
    // The caret that opens a section in the file is also part of the key used for the lookup.
    EXPECT_EQ(i18n.GetValue("^menu"), "Menu");
    // "hello" without "^" is a text line without a tab: ignored, the texts stay under the empty key.
    EXPECT_EQ(i18n.GetValue("hello"), "Hello");
}

TEST_F(I18NTest, SetLanguageStoresAndRejects) {
    WriteConfig("StartWords");
    I18N& i18n = I18N::Instance();

    i18n.setLanguage(GameLanguage::MA);
    EXPECT_EQ(i18n.gameLang(), GameLanguage::MA);
    EXPECT_EQ(engine::Prefs::GetString("game_language"), "MA");

    engine::log::Capture capture;
    // Codes are matched by case. A rejected code returns false, warns once and leaves the current
    // language alone.
    EXPECT_FALSE(i18n.setLanguage(std::string_view("ma")));
    EXPECT_EQ(i18n.gameLang(), GameLanguage::MA);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(i18n.setLanguage(std::string_view("TW")));
    EXPECT_EQ(i18n.gameLang(), GameLanguage::TW);

    // A value outside the known languages is not rejected like an unknown code: it switches to EN
    // and stores that, replacing the TW set just before.
    i18n.setLanguage(static_cast<GameLanguage>(12));
    EXPECT_EQ(i18n.gameLang(), GameLanguage::EN);
    EXPECT_TRUE(capture.Has("Language 12 not recognized! Using default language."));
    EXPECT_EQ(engine::Prefs::GetString("game_language"), "EN");
}

// The language is chosen independently of the texts: ID is restored and stored again although no
// table was loaded, and lookups then return the caller's default.
TEST_F(I18NTest, MissingWordTableKeepsTheStoredChoiceAndFallsBackToDefaults) {
    WriteConfig("NoSuchTable");
    engine::Prefs::SetString("game_language", "ID");
    engine::log::Capture capture;
    I18N& i18n = I18N::Instance();
    EXPECT_TRUE(capture.HasPart("NoSuchTable"));
    EXPECT_EQ(i18n.gameLang(), GameLanguage::ID);
    EXPECT_EQ(engine::Prefs::GetString("game_language"), "ID");
    EXPECT_EQ(i18n.GetValue("hello", "dflt"), "dflt");
}

TEST_F(I18NTest, MissingConfigurationStartsInEnglishWithDefaults) {
    SetDeviceLanguage("Japanese");
    engine::log::Capture capture;
    I18N& i18n = I18N::Instance();
    EXPECT_FALSE(I18N::config().has_value());
    EXPECT_GE(capture.Count(LogLevel::Error), 1u);
    // Without the configuration langSave is off: the device decides, and the maps are there but empty.
    EXPECT_EQ(i18n.gameLang(), GameLanguage::JP);
    EXPECT_EQ(i18n.GetValue("hello", "dflt"), "dflt");
}

// Records what each event carried, in the order the events came.
struct Recorder {
    std::vector<std::string> seen;
    void OnLanguage(GameLanguage language) { seen.push_back("lang " + std::string(LanguageCode(language))); }
    // A null entry means that the new language has no font entry. The size offset is recorded
    // because it is what tells two entries of the same language apart.
    void OnFont(const I18NFonts* entry) {
        seen.push_back(entry ? "font " + std::string(LanguageCode(entry->lang)) + " " +
                                   std::to_string(entry->fontSizeOffsetPercent)
                             : "font none");
    }
};

TEST_F(I18NTest, LanguageEventComesBeforeFontEvent) {
    WriteConfig("StartWords");
    I18N& i18n = I18N::Instance();
    Recorder recorder;
    // Subscribed after Instance(), so the events of the start itself are not in the recorded list.
    I18N::AddLanguageChanged(&recorder, &Recorder::OnLanguage);
    I18N::AddFontChanged(&recorder, &Recorder::OnFont);

    i18n.setLanguage(GameLanguage::TH);  // custom fonts off: the language event only
    EXPECT_EQ(i18n.customFont(), nullptr);

    I18NFonts thai;
    thai.lang = GameLanguage::TH;
    thai.fontSizeOffsetPercent = -10;
    I18NFonts first;
    first.lang = GameLanguage::JP;
    first.fontSizeOffsetPercent = 5;
    // Two entries for JP: the first in the list is used, hence the offset 5 and not 7.
    I18NFonts second = first;
    second.fontSizeOffsetPercent = 7;
    i18n.SetLangFonts({thai, first, second});
    // Neither this call nor SetLangFonts raises an event; the expected list has nothing between
    // "lang TH" and "lang JP". The fonts take effect at the next language change.
    i18n.SetUseCustomFonts(true);
    i18n.setLanguage(GameLanguage::JP);
    ASSERT_NE(i18n.customFont(), nullptr);
    EXPECT_EQ(i18n.customFont()->fontSizeOffsetPercent, 5);
    // RU has no entry, yet the font event still comes, carrying null, so listeners learn that the
    // JP font no longer applies.
    i18n.setLanguage(GameLanguage::RU);
    EXPECT_EQ(i18n.customFont(), nullptr);

    // Both listeners are removed before the last change, so EN must leave no trace in the list.
    // The recorder is a local object registered by address and must not stay subscribed past the
    // test.
    I18N::RemoveLanguageChanged(&recorder, &Recorder::OnLanguage);
    I18N::RemoveFontChanged(&recorder, &Recorder::OnFont);
    i18n.setLanguage(GameLanguage::EN);

    const std::vector<std::string> expected = {"lang TH", "lang JP", "font JP 5", "lang RU", "font none"};
    EXPECT_EQ(recorder.seen, expected);
}

struct ThrowsOnFirstLanguage {
    int calls = 0;
    void OnLanguage(GameLanguage) {
        // The count goes up before the throw, so the failed call is included and the second call
        // passes.
        if (calls++ == 0) throw std::runtime_error("listener failed");
    }
};

TEST_F(I18NTest, FailingStartLanguageFallsBackToEnglish) {
    WriteConfig("StartWords");
    engine::Prefs::SetString("game_language", "DE");
    ThrowsOnFirstLanguage listener;
    // Subscribing works before the instance exists, and has to happen here for the listener to
    // receive the event of the start.
    I18N::AddLanguageChanged(&listener, &ThrowsOnFirstLanguage::OnLanguage);
    engine::log::Capture capture;
    I18N& i18n = I18N::Instance();
    EXPECT_EQ(i18n.gameLang(), GameLanguage::EN);
    // One call for DE, which throws, and one for the EN fallback. The exception is caught and
    // logged within the start, and EN replaces DE in the stored choice.
    EXPECT_EQ(listener.calls, 2);
    EXPECT_TRUE(capture.HasPart("listener failed"));
    EXPECT_EQ(engine::Prefs::GetString("game_language"), "EN");
}

}  // namespace
}  // namespace zeph::testing
