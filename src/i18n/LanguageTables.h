#pragma once
// LanguageTables: every localised text by language and key, built from the word table, the section
// file and the text tables (CSV tables go through CSVManager, so a table registered earlier under the
// same name is reused). Owned by I18N; the loaders are separate so that they can be fed small texts.
//
// Key forms: word-table and section keys as written (a section key keeps its leading "^"); text-table
// keys are table name + "." + the row's id or key + "." + the column name.
// Duplicates: the word table keeps the first row silently, the section file keeps the last, a text
// table keeps the first and warns. Cells under an empty header cell are skipped; a header cell that is
// no language code, and a row longer than its header, are warned about and their extra cells skipped.

#include "i18n/GameLanguage.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zeph {

class CsvTable;

class LanguageTables {
  public:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using KeyMap = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;

    // Puts a new empty map for every language, replacing what was there.
    void CreateAllLanguages();

    // `name` is the asset's name: the CSV registry key and the first part of text-table keys.
    void LoadWordTable(const std::string& name, std::string_view text);
    void LoadSectionFile(std::string_view text);
    void LoadTextTable(const std::string& name, std::string_view text);

    [[nodiscard]] bool Holds(GameLanguage language) const { return maps_.contains(language); }
    // The text of `key` in `language`, or null.
    [[nodiscard]] const std::string* Find(GameLanguage language, std::string_view key) const;
    // The map of `language`, or null when no table created one.
    [[nodiscard]] const KeyMap* Map(GameLanguage language) const;

  private:
    std::map<GameLanguage, KeyMap> maps_;
};

}  // namespace zeph
