/*
 * Parses three text sources into one map of key to text per language. The word table has to come
 * first, because loading it replaces all the maps, and the other two loaders only add to languages
 * that already have one. Both CSV loaders turn a row of language codes into a list with one entry
 * per column, then walk the data rows from the third on against that list. Find and Map read the
 * result without changing it.
 */
#include "i18n/LanguageTables.h"

#include "QelUtils/csv/CSVManager.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

namespace zeph {
namespace {

std::shared_ptr<CsvTable> RegisteredTable(const std::string& name, std::string_view text) {
    // When the name is already registered, `text` is ignored and the earlier table is used.
    if (!CSVManager::Contains(name)) return CSVManager::Register(name, text, true, true);
    return CSVManager::GetTable(name);
}

// The language of each column from the codes in row `codeRow`, for every column but `unused`. Empty cells
// mean "no texts here" and are silent; a code that is no language is reported once for its column.
std::vector<std::optional<GameLanguage>> ColumnLanguages(const CsvTable& table, int codeRow, const char* what,
                                                         std::initializer_list<int> unused) {
    std::vector<std::optional<GameLanguage>> result;
    // A table too short to have the code row gives an empty list, and the callers' column loops
    // then have nothing to visit.
    if (codeRow >= table.RowCount()) return result;
    const auto& codes = table.Rows()[static_cast<std::size_t>(codeRow)];
    result.resize(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // Positions in the result match the table's columns, so a skipped column stays in the list
        // as an empty optional, which the loaders test for. An unused index of -1, meaning that a
        // column was not found, equals no position and excludes nothing.
        if (codes[i].empty() || std::find(unused.begin(), unused.end(), static_cast<int>(i)) != unused.end())
            continue;
        result[i] = ParseLanguageCode(codes[i]);
        if (!result[i])
            engine::log::Warn("I18N: {} '{}' column {} names '{}', which is no language code; column skipped",
                              what, table.Name(), i, codes[i]);
    }
    return result;
}

void WarnLongRow(const CsvTable& table, int row, std::size_t cells, std::size_t headerCells,
                 const char* what) {
    engine::log::Warn(
        "I18N: {} '{}' row {} (key '{}') has {} cells but its header {}; the extra cells are skipped", what,
        table.Name(), row, table.GetCell(row, 0), cells, headerCells);
}

}  // namespace

void LanguageTables::CreateAllLanguages() {
    for (GameLanguage language : kGameLanguages) maps_[language] = KeyMap{};
}

void LanguageTables::LoadWordTable(const std::string& name, std::string_view text) {
    const auto table = RegisteredTable(name, text);
    // Done before the emptiness check, so even an empty word table leaves a map for every language
    // that later loaders can fill. It also discards whatever was loaded before.
    CreateAllLanguages();
    if (!table || table->RowCount() == 0) {
        engine::log::Warn("I18N: word table '{}' is empty", name);
        return;
    }
    const auto languages = ColumnLanguages(*table, 0, "word table", {0});
    const auto& rows = table->Rows();
    // Row 1 is the table's description row and holds no texts.
    for (std::size_t r = 2; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.size() > languages.size())
            WarnLongRow(*table, static_cast<int>(r), row.size(), languages.size(), "word table");
        // A row shorter than the header just adds fewer texts. Column 0 holds the key, and row[0]
        // is read only inside this loop, where the row has at least two cells.
        for (std::size_t i = 1; i < row.size() && i < languages.size(); ++i) {
            if (!languages[i]) continue;
            // An empty cell is stored as an empty text and still claims its key, so a later row
            // with the same key does not replace it.
            maps_[*languages[i]].try_emplace(row[0], row[i]);
        }
    }
}

void LanguageTables::LoadSectionFile(std::string_view text) {
    std::string key;
    std::size_t pos = 0;
    // For "a\r\nb" the pieces are "a", "" and "b", and `pos` goes through 2 and 3 to 5, past the
    // size of 4, which ends the loop. Since `end` becomes the text's size when no line break is
    // left, a last line without one is read too.
    while (pos <= text.size()) {
        // Any CR or LF ends a line; the empty pieces between CR and LF are empty lines, which are dropped.
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.empty()) continue;
        // The key stays in force for all the language lines below it, until the next line that
        // starts with "^".
        if (line.front() == '^') {
            key = std::string(line);
            continue;
        }
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        const std::string_view code = line.substr(0, tab);
        const std::size_t next = line.find('\t', tab + 1);
        // The value ends at a second tab, if there is one: in "EN\tHello\tnote" the tabs are at 2
        // and 8, so five characters from 3 give "Hello".
        const std::string_view value =
            line.substr(tab + 1, next == std::string_view::npos ? std::string_view::npos : next - tab - 1);
        if (code.empty() || value.empty()) continue;
        const auto language = ParseLanguageCode(code);
        if (!language) {
            engine::log::Warn("I18N: section line for '{}' names '{}', which is no language code; skipped",
                              key, code);
            continue;
        }
        // A language without a map is passed over silently. Assigning, where the CSV loaders use
        // try_emplace, is what lets the last line for a key win.
        if (auto it = maps_.find(*language); it != maps_.end())
            it->second.insert_or_assign(key, std::string(value));
    }
}

void LanguageTables::LoadTextTable(const std::string& name, std::string_view text) {
    const auto table = RegisteredTable(name, text);
    if (!table || table->RowCount() == 0) {
        engine::log::Warn("I18N: text table '{}' is empty", name);
        return;
    }
    // -1 marks a column the header does not have; a table may have either column, both or neither,
    // and with neither no text is added. If a name occurs twice in the header, the last column
    // counts.
    int idColumn = -1;
    int keyColumn = -1;
    const auto& header = table->Rows()[0];
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] == "id") idColumn = static_cast<int>(i);
        if (header[i] == "key") keyColumn = static_cast<int>(i);
    }
    // Row 0 names the columns and row 1 gives their language codes, so one column stands for one
    // field in one language.
    const auto languages = ColumnLanguages(*table, 1, "text table", {idColumn, keyColumn});
    const auto& rows = table->Rows();
    auto add = [&](GameLanguage language, const std::string& key, const std::string& value) {
        const auto it = maps_.find(language);
        if (it == maps_.end()) return;
        // The first text stays; try_emplace reports through `second` whether the key was new.
        if (!it->second.try_emplace(key, value).second) engine::log::Warn("{} 重复添加", key);
    };
    for (std::size_t r = 2; r < rows.size(); ++r) {
        const auto& row = rows[r];
        const int rowIndex = static_cast<int>(r);
        // The conditional yields a temporary string, and binding it to a const reference keeps it
        // alive for the rest of this pass.
        const std::string& id = idColumn >= 0 ? table->GetCell(rowIndex, idColumn) : std::string();
        const std::string& rowKey = keyColumn >= 0 ? table->GetCell(rowIndex, keyColumn) : std::string();
        if (row.size() > languages.size())
            WarnLongRow(*table, rowIndex, row.size(), languages.size(), "text table");
        for (std::size_t c = 0; c < row.size() && c < languages.size(); ++c) {
            const int column = static_cast<int>(c);
            if (column == idColumn || column == keyColumn || !languages[c]) continue;
            const std::string& columnName = table->GetCell(0, column);
            // A row with both an id and a key is stored twice. In table "items", id "5" and key
            // "sword" under column "name" give "items.5.name" and "items.sword.name".
            if (!id.empty()) add(*languages[c], name + "." + id + "." + columnName, row[c]);
            if (!rowKey.empty()) add(*languages[c], name + "." + rowKey + "." + columnName, row[c]);
        }
    }
}

const std::string* LanguageTables::Find(GameLanguage language, std::string_view key) const {
    const auto map = maps_.find(language);
    if (map == maps_.end()) return nullptr;
    // The transparent hash and comparison allow a lookup by string_view without building a string.
    // The returned pointer reaches into the map: adding further keys leaves it valid, but
    // CreateAllLanguages destroys the text it points to.
    const auto it = map->second.find(key);
    return it == map->second.end() ? nullptr : &it->second;
}

// The pointer outlives CreateAllLanguages, which assigns an empty map into the same node, so a
// holder then sees the new contents.
const LanguageTables::KeyMap* LanguageTables::Map(GameLanguage language) const {
    const auto it = maps_.find(language);
    return it == maps_.end() ? nullptr : &it->second;
}

}  // namespace zeph
