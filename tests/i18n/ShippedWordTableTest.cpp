// The shipped localisation data: every key the game looks up, in every language, with exactly the
// placeholders its caller fills.

#include "I18nFixture.h"
#include "QelUtils/csv/CSVManager.h"
#include "engine/core/Log.h"
#include "i18n/TextKeys.h"

#include <algorithm>
#include <regex>
#include <set>

namespace zeph::testing {
namespace {

// The placeholder numbers of a text, and whether every brace in it belongs to one.
struct Placeholders {
    std::multiset<int> numbers;
    bool strayBraces = false;
};

Placeholders Scan(const std::string& text) {
    static const std::regex placeholder(R"(\{(\d+)\})");
    Placeholders result;
    std::size_t braces = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it) {
        result.numbers.insert(std::stoi((*it)[1].str()));
        braces += 2;
    }
    result.strayBraces = braces != static_cast<std::size_t>(std::count(text.begin(), text.end(), '{') +
                                                            std::count(text.begin(), text.end(), '}'));
    return result;
}

class ShippedWordTable : public I18nFixture {
  protected:
    void SetUp() override {
        I18nFixture::SetUp();
        UseShippedAssets();
    }
};

TEST_F(ShippedWordTable, ConfigurationNamesTheShippedTables) {
    engine::log::Capture capture;
    const auto config = I18nConfig::Load();
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->defaultLang, GameLanguage::EN);
    EXPECT_TRUE(config->langSave);
    EXPECT_TRUE(engine::Resources::Exists(config->langWordFile));
    EXPECT_TRUE(engine::Resources::Exists(config->langSectionFile));
    (void)I18N::Instance();
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST_F(ShippedWordTable, EveryLookedUpKeyIsTranslatedIntoEveryLanguage) {
    const LanguageTables& tables = I18N::Instance().Tables();
    for (const auto& [key, args] : text_keys::kAll) {
        for (GameLanguage language : kGameLanguages) {
            SCOPED_TRACE(std::string(key) + " in " + std::string(LanguageCode(language)));
            const std::string* text = tables.Find(language, key);
            ASSERT_NE(text, nullptr);
            EXPECT_FALSE(text->empty());
        }
    }
}

TEST_F(ShippedWordTable, EveryTranslationHasExactlyThePlaceholdersItsCallerFills) {
    const LanguageTables& tables = I18N::Instance().Tables();
    for (const auto& [key, args] : text_keys::kAll) {
        std::multiset<int> expected;
        for (int i = 0; i < args; ++i) expected.insert(i);
        for (GameLanguage language : kGameLanguages) {
            SCOPED_TRACE(std::string(key) + " in " + std::string(LanguageCode(language)));
            const std::string* text = tables.Find(language, key);
            ASSERT_NE(text, nullptr);
            const Placeholders found = Scan(*text);
            // Each placeholder once: a text that repeats one would still pass a set comparison.
            EXPECT_EQ(found.numbers, expected) << *text;
            EXPECT_FALSE(found.strayBraces) << *text;
        }
    }
}

TEST_F(ShippedWordTable, HoldsNoKeyTheGameNeverLooksUp) {
    const LanguageTables::KeyMap* english = I18N::Instance().Tables().Map(GameLanguage::EN);
    ASSERT_NE(english, nullptr);
    std::set<std::string_view> known;
    for (const auto& entry : text_keys::kAll) known.insert(entry.key);
    for (const auto& [key, text] : *english) EXPECT_TRUE(known.contains(key)) << key;
    EXPECT_EQ(english->size(), text_keys::kAll.size());
}

TEST_F(ShippedWordTable, LooksUpFilledTextsInTheChosenLanguages) {
    struct Case {
        GameLanguage language;
        std::string_view key;
        std::vector<std::string> args;
        std::string expected;
    };
    const Case cases[] = {
        {GameLanguage::EN, text_keys::level_key, {"12"}, "Level 12"},
        {GameLanguage::ZH, text_keys::level_key, {"12"}, "第12关"},
        {GameLanguage::TW, text_keys::level_key, {"12"}, "第12關"},
        {GameLanguage::EN, text_keys::task_1, {"3", "5"}, "3/5"},
        {GameLanguage::JP, text_keys::day_1, {"4"}, "4日目"},
        {GameLanguage::RU, text_keys::surplus, {"1"}, "Осталось попыток: 1"},
        {GameLanguage::TH, text_keys::task_title_4, {"30"}, "เก็บลูกบอล 30 ลูก"},
    };
    I18N& i18n = I18N::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key));
        i18n.setLanguage(c.language);
        EXPECT_EQ(i18n.GetValue(c.key, c.args, ""), c.expected);
    }
}

}  // namespace
}  // namespace zeph::testing
