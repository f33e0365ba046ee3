// Loading the word table, the section file and text tables from small texts.

#include "QelUtils/csv/CSVManager.h"
#include "engine/core/Log.h"
#include "i18n/LanguageTables.h"

#include <gtest/gtest.h>

#include <optional>

namespace zeph {
namespace {

using engine::LogLevel;

std::optional<std::string> Text(const LanguageTables& tables, GameLanguage language, std::string_view key) {
    const std::string* text = tables.Find(language, key);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

TEST(LanguageTables, WordTableSkipsRowOneAndKeepsTheFirstOfTwinKeys) {
    LanguageTables tables;
    tables.LoadWordTable("WordsTwin",
                         "key,EN,ZH\n"
                         "skipped,Skipped,跳过\n"
                         "hello,Hello,你好\n"
                         "hello,Second,第二\n");
    EXPECT_EQ(Text(tables, GameLanguage::EN, "hello"), "Hello");
    EXPECT_EQ(Text(tables, GameLanguage::ZH, "hello"), "你好");
    EXPECT_EQ(Text(tables, GameLanguage::EN, "skipped"), std::nullopt);
    // Every language gets a map, also those without a column.
    for (GameLanguage language : kGameLanguages) EXPECT_TRUE(tables.Holds(language));
    EXPECT_EQ(Text(tables, GameLanguage::RU, "hello"), std::nullopt);
}

TEST(LanguageTables, WordTableIgnoresAColumnWithAnEmptyHeaderCell) {
    LanguageTables tables;
    engine::log::Capture capture;
    tables.LoadWordTable("WordsEmptyHeader", "key,EN,,RU\n-\nyes,Yes,Ja,Да\n");
    EXPECT_EQ(Text(tables, GameLanguage::EN, "yes"), "Yes");
    EXPECT_EQ(Text(tables, GameLanguage::RU, "yes"), "Да");
    for (GameLanguage language : kGameLanguages) {
        const std::string* text = tables.Find(language, "yes");
        if (text != nullptr) {
            EXPECT_NE(*text, "Ja");
        }
    }
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);
}

TEST(LanguageTables, WordTableWarnsAboutAnUnknownCodeAndALongRowAndCarriesOn) {
    LanguageTables tables;
    engine::log::Capture capture;
    tables.LoadWordTable("WordsBad",
                         "key,EN,XX,de\n-\n"
                         "a,A,Xa,Da\n"
                         "b,B,Xb,Db,extra,more\n"
                         "c,C\n");
    EXPECT_EQ(Text(tables, GameLanguage::EN, "a"), "A");
    EXPECT_EQ(Text(tables, GameLanguage::EN, "b"), "B");
    EXPECT_EQ(Text(tables, GameLanguage::EN, "c"), "C");
    EXPECT_EQ(Text(tables, GameLanguage::DE, "a"), std::nullopt);
    // Two header cells that are no codes ("XX" and the lower-case "de"), one long row.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(capture.HasPart("'XX'"));
    EXPECT_TRUE(capture.HasPart("row 3"));
}

TEST(LanguageTables, WordTableReusesATableRegisteredUnderItsName) {
    CSVManager::Register("WordsRegistered", "key,EN\n-\nk,From the registry\n");
    LanguageTables tables;
    tables.LoadWordTable("WordsRegistered", "key,EN\n-\nk,From the text\n");
    EXPECT_EQ(Text(tables, GameLanguage::EN, "k"), "From the registry");
}

TEST(LanguageTables, SectionFileOverridesAndKeepsItsOwnKeyForms) {
    LanguageTables tables;
    tables.LoadWordTable("WordsForSection", "key,EN,ZH\n-\ngreet,Hi,嗨\n");
    engine::log::Capture capture;
    tables.LoadSectionFile(
        "EN\tBefore any key\r\n"
        "^greet\r\n"
        "ZH\t你好\r"
        "\n\n"
        "^rules\n"
        "EN\tFirst\tignored part\n"
        "EN\tSecond\n"
        "FR\tSans table\n"
        "no tab here\n"
        "\tNo code\n"
        "EN\t\n"
        "zz\tUnknown code\n");
    EXPECT_EQ(Text(tables, GameLanguage::EN, ""), "Before any key");
    EXPECT_EQ(Text(tables, GameLanguage::ZH, "^greet"), "你好");
    EXPECT_EQ(Text(tables, GameLanguage::ZH, "greet"), "嗨");  // a section key keeps its "^"
    EXPECT_EQ(Text(tables, GameLanguage::EN, "^rules"), "Second");
    EXPECT_EQ(Text(tables, GameLanguage::FR, "^rules"), "Sans table");
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

TEST(LanguageTables, SectionEntryReplacesTheWordTableText) {
    LanguageTables tables;
    tables.LoadWordTable("WordsReplaced", "key,EN\n-\n^title,Word table\n");
    tables.LoadSectionFile("^title\nEN\tSection\n");
    EXPECT_EQ(Text(tables, GameLanguage::EN, "^title"), "Section");
}

TEST(LanguageTables, SectionFileAddsNothingWithoutAWordTable) {
    LanguageTables tables;
    tables.LoadSectionFile("^k\nEN\tText\n");
    EXPECT_FALSE(tables.Holds(GameLanguage::EN));
    EXPECT_EQ(Text(tables, GameLanguage::EN, "^k"), std::nullopt);
}

TEST(LanguageTables, TextTableKeysRowsByIdAndByKey) {
    LanguageTables tables;
    tables.CreateAllLanguages();
    engine::log::Capture capture;
    tables.LoadTextTable("Shop",
                         "id,key,name,note,desc,id\n"
                         ",,EN,,ZH,\n"
                         "1,sword,Sword,n1,剑,7\n"
                         "2,,Shield,n2,盾,8\n"
                         ",potion,Potion,n3,药水,\n"
                         "3,sword,Other,n4,别的,7\n");
    struct Case {
        GameLanguage language;
        const char* key;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        // The later "id" column counts.
        {GameLanguage::EN, "Shop.7.name", "Sword"},
        {GameLanguage::EN, "Shop.1.name", std::nullopt},
        {GameLanguage::EN, "Shop.sword.name", "Sword"},
        {GameLanguage::ZH, "Shop.sword.desc", "剑"},
        {GameLanguage::EN, "Shop.8.name", "Shield"},
        {GameLanguage::EN, "Shop.potion.name", "Potion"},
        {GameLanguage::ZH, "Shop.potion.desc", "药水"},
        // Columns whose row-1 cell is empty hold no texts.
        {GameLanguage::EN, "Shop.7.note", std::nullopt},
        {GameLanguage::EN, "Shop.7.desc", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Text(tables, c.language, c.key), c.text);
    }
    // The last row repeats id 7 and key sword: the first texts stay, each repeat warned once.
    EXPECT_TRUE(capture.Has("Shop.7.name 重复添加"));
    EXPECT_TRUE(capture.Has("Shop.sword.name 重复添加"));
    EXPECT_TRUE(capture.Has("Shop.7.desc 重复添加"));
    EXPECT_TRUE(capture.Has("Shop.sword.desc 重复添加"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 4u);
}

}  // namespace
}  // namespace zeph
