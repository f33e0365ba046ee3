#include "QelUtils/csv/CsvTable.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace zeph {

namespace {

constexpr char kQuote = '"';
constexpr char kCR = '\r';
constexpr char kLF = '\n';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

const std::string& EmptyCell() {
    static const std::string empty;
    return empty;
}

}  // namespace

CsvTable::CsvTable(std::string name, std::string_view text, bool hasHeader, bool keyed)
    : name_(std::move(name)), keyed_(keyed), hasHeader_(hasHeader) {
    rows_.reserve(999);
    builder_.reserve(49950);
    headerIndex_.reserve(50);
    keyIndex_.reserve(999);
    AppendText(text);
    BuildHeaderIndex();
}

std::vector<CsvTable::Row> CsvTable::Parse(std::string_view text) {
    std::vector<Row> result;
    // Text assets saved by editors often start with a byte-order mark; it is not part of the first cell.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (text.empty()) return result;
    if (lineEnding_ == CsvLineEnding::None) {
        if (text.find("\r\n") != std::string_view::npos)
            lineEnding_ = CsvLineEnding::CRLF;
        else if (text.find(kCR) != std::string_view::npos)
            lineEnding_ = CsvLineEnding::CR;
        else if (text.find(kLF) != std::string_view::npos)
            lineEnding_ = CsvLineEnding::LF;
    }
    builder_.clear();
    Row row;
    int quotes = 0;
    // Lines of the text as an editor counts them, and where the quote still open was opened.
    int line = 1;
    int quoteLine = 0;
    std::size_t quoteAt = 0;
    const std::size_t n = text.size();
    for (std::size_t p = 0; p < n; ++p) {
        const char c = text[p];
        if (c == kCR || (c == kLF && (p == 0 || text[p - 1] != kCR))) ++line;
        if (c == kQuote) {
            if (quotes != 0 && quotes % 2 == 0) builder_ += kQuote;
            if (quotes % 2 == 0) {
                quoteLine = line;
                quoteAt = p;
            }
            ++quotes;
        } else if (quotes % 2 == 1) {
            builder_ += c;
        } else if (c == delimiter) {
            row.push_back(builder_);
            builder_.clear();
            quotes = 0;
        } else if (c == kLF || c == kCR) {
            if (c == kCR && p + 1 < n && text[p + 1] == kLF) ++p;
            row.push_back(builder_);
            result.push_back(std::move(row));
            row = Row();
            builder_.clear();
            quotes = 0;
        } else {
            builder_ += c;
        }
    }
    // A last line without a line break is a row when it holds anything: text, a cell already ended by a
    // delimiter (so "1,2," keeps its empty last cell), or a quoted empty cell. Only the empty line after
    // a final line break is not a row.
    if (quotes % 2 == 1) {
        // The rule stays (the rest of the text is the quoted cell), but a lost closing quote swallows
        // every row after it: say where it opened.
        engine::log::Warn(
            "CsvTable {}: the quote opened on line {} is never closed; the rest of the text is "
            "one cell: {}",
            engine::log::Printable(name_), quoteLine, engine::log::Printable(text.substr(quoteAt), 40));
    }
    if (!builder_.empty() || !row.empty() || quotes != 0) {
        row.push_back(builder_);
        result.push_back(std::move(row));
    }
    builder_.clear();
    return result;
}

void CsvTable::AppendText(std::string_view text) {
    InsertText(RowCount(), text);
}

void CsvTable::InsertText(int index, std::string_view text) {
    if (text.empty()) return;
    std::vector<Row> parsed = Parse(text);
    index = std::clamp(index, 0, RowCount());
    const int count = static_cast<int>(parsed.size());
    rows_.insert(rows_.begin() + index, std::make_move_iterator(parsed.begin()),
                 std::make_move_iterator(parsed.end()));
    for (int i = 0; i < count; ++i) IndexRowKey(index + i);
}

void CsvTable::IndexRowKey(int row) {
    if (row < 0 || row >= RowCount()) return;
    const Row& cells = rows_[static_cast<std::size_t>(row)];
    if (cells.empty() || cells[0].empty()) return;
    keyIndex_.insert_or_assign(cells[0], row);
}

void CsvTable::BuildHeaderIndex() {
    if (!hasHeader_ || rows_.empty()) return;
    const Row& header = rows_[0];
    for (std::size_t i = 0; i < header.size(); ++i)
        if (!header[i].empty()) headerIndex_.insert_or_assign(header[i], static_cast<int>(i));
}

const std::string& CsvTable::GetCell(int row, int column) const {
    if (row < 0 || row >= RowCount() || column < 0) return EmptyCell();
    const Row& cells = rows_[static_cast<std::size_t>(row)];
    if (column >= static_cast<int>(cells.size())) return EmptyCell();
    return cells[static_cast<std::size_t>(column)];
}

int CsvTable::ColumnIndex(std::string_view columnName) const {
    if (columnName.empty()) return -1;
    const auto it = headerIndex_.find(columnName);
    return it == headerIndex_.end() ? -1 : it->second;
}

const std::string& CsvTable::GetCell(int row, std::string_view columnName) const {
    if (row < 0 || row >= RowCount() || columnName.empty()) return EmptyCell();
    return GetCell(row, ColumnIndex(columnName));
}

int CsvTable::FindRowByKey(std::string_view key) const {
    if (!keyed_) return -1;
    const auto it = keyIndex_.find(key);
    return it == keyIndex_.end() ? -1 : it->second;
}

}  // namespace zeph
