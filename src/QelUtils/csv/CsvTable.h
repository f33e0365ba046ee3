#pragma once
// CsvTable: one parsed CSV text (the level table, the word tables): rows of cells, an index of the
// header row's column names and an index of every row's first cell. The delimiter is ','; quotes are
// honoured and CR, LF and CRLF line endings are accepted in any mix.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zeph {

enum class CsvLineEnding { None = 0, CRLF = 1, LF = 2, CR = 3 };

class CsvTable {
  public:
    using Row = std::vector<std::string>;

    static constexpr char delimiter = ',';

    CsvTable(std::string name, std::string_view text, bool hasHeader = true, bool keyed = true);

    // Rows of `text`; empty for an empty text. Does not touch the table's rows.
    std::vector<Row> Parse(std::string_view text);
    void AppendText(std::string_view text);
    void InsertText(int index, std::string_view text);
    void IndexRowKey(int row);

    [[nodiscard]] int RowCount() const { return static_cast<int>(rows_.size()); }
    [[nodiscard]] const std::string& GetCell(int row, int column) const;
    [[nodiscard]] int ColumnIndex(std::string_view columnName) const;
    [[nodiscard]] const std::string& GetCell(int row, std::string_view columnName) const;
    [[nodiscard]] int FindRowByKey(std::string_view key) const;

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] CsvLineEnding LineEnding() const { return lineEnding_; }
    [[nodiscard]] const std::vector<Row>& Rows() const { return rows_; }

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Index = std::unordered_map<std::string, int, Hash, std::equal_to<>>;

    void BuildHeaderIndex();

    CsvLineEnding lineEnding_ = CsvLineEnding::None;
    std::string name_;
    std::vector<Row> rows_;
    std::string builder_;
    Index headerIndex_;
    Index keyIndex_;
    bool keyed_;
    bool hasHeader_;
};

}  // namespace zeph
