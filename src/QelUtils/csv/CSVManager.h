#pragma once
// CSVManager: the process-wide registry of parsed CSV tables by name, and the typed row readers that fill
// a record's fields (see RecordFields.h) from the columns of the same name.

#include "QelUtils/csv/CsvTable.h"
#include "QelUtils/records/RecordFields.h"
#include "engine/core/Log.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace zeph {

namespace csv_detail {

// Converts one cell into `out`; on failure returns the description and leaves `out` untouched.
std::optional<std::string> ConvertInt(std::string_view text, long long min, long long max, long long& out);
std::optional<std::string> ConvertDouble(std::string_view text, double& out);
std::optional<std::string> ConvertBool(std::string_view text, bool& out);

template <class T>
std::optional<std::string> Convert(const std::string& text, T& field) {
    if constexpr (std::is_same_v<T, std::string>) {
        field = text;
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, bool>) {
        return ConvertBool(text, field);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        long long v = 0;
        if (auto err = ConvertInt(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v))
            return err;
        field = static_cast<T>(v);
        return std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
        long long v = 0;
        constexpr auto max = static_cast<long long>(std::min<unsigned long long>(
            std::numeric_limits<T>::max(), std::numeric_limits<long long>::max()));
        if (auto err = ConvertInt(text, 0, max, v)) return err;
        field = static_cast<T>(v);
        return std::nullopt;
    } else if constexpr (std::is_floating_point_v<T>) {
        double v = 0;
        if (auto err = ConvertDouble(text, v)) return err;
        if (std::abs(v) > static_cast<double>(std::numeric_limits<T>::max()) && std::isfinite(v))
            return "value " + text + " is out of range";
        field = static_cast<T>(v);
        return std::nullopt;
    } else {
        return "text " + text + " does not convert to this field's type";
    }
}

}  // namespace csv_detail

class CSVManager {
  public:
    // Builds a table from `text` and registers it under `name`, replacing any table of that name.
    static std::shared_ptr<CsvTable> Register(const std::string& name, std::string_view text = "",
                                              bool hasHeader = true, bool keyed = true);
    static bool Contains(std::string_view name);
    // Forgets the table of that name (tests that load the shipped tables afresh).
    static void Unregister(std::string_view name);
    // Empty when no table has that name.
    static std::shared_ptr<CsvTable> GetTable(std::string_view name);

    template <DescribedRecord T>
    static std::vector<T> ReadRows(std::string_view name, int startRow = 2) {
        std::vector<T> result;
        const auto table = GetTable(name);
        if (!table) return result;
        for (int r = startRow; r < table->RowCount(); ++r) result.push_back(ReadRow<T>(*table, r));
        return result;
    }

    template <DescribedRecord T>
    static T ReadRow(std::string_view name, int row) {
        const auto table = GetTable(name);
        return table ? ReadRow<T>(*table, row) : T{};
    }

    template <DescribedRecord T>
    static T ReadRowByKey(std::string_view name, std::string_view key) {
        const auto table = GetTable(name);
        return table ? ReadRow<T>(*table, table->FindRowByKey(key)) : T{};
    }

    // A cell that does not convert costs its field only: one logged line, and the rest is read.
    template <DescribedRecord T>
    static T ReadRow(const CsvTable& table, int row) {
        T record{};
        if (row < 0 || row > table.RowCount()) return record;
        ForEachField(record, [&](std::string_view fieldName, auto& field) {
            const std::string& cell = table.GetCell(row, fieldName);
            if (cell.empty()) return;
            if (auto error = csv_detail::Convert(cell, field))
                engine::log::Error("Csv padding data error! {}", *error);
        });
        return record;
    }
};

}  // namespace zeph
