/*
 * Copies fields between described records and turns two-dimensional grids into text and back.
 * CloneObject is CopyObjectFields onto a fresh target; the copy walks the source's whole field
 * list for each target field, so the two records may order their fields differently.
 * Load2DFromString and Save2DToString share the same default separators and must be given the same
 * pair to round-trip. Nothing is escaped, so a cell's text must not contain either separator.
 */
#pragma once
// SerializeTool: copying same-named fields from one record into another (see RecordFields.h), and the
// text form of grids: cells joined with ',' and rows with ';' ("1,2;3,4").

#include "QelUtils/StringExtensions.h"
#include "QelUtils/StringTool.h"
#include "QelUtils/records/RecordFields.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace zeph {

class SerializeTool {
  public:
    template <class T>
    using ConvertToObjectDelegate = std::function<T(const std::string&)>;
    template <class T>
    using ConvertToStringDelegate = std::function<std::string(const T&)>;

    // A new TOut with every field that TIn has under the same name and type copied over.
    template <DescribedRecord TIn, DescribedRecord TOut>
    static TOut CloneObject(const TIn& tIn) {
        // Value-initialised, so a target field with no counterpart in the source keeps its
        // declared default.
        TOut out{};
        CopyObjectFields(tIn, out);
        return out;
    }

    // A same-named field of another type is logged and skipped.
    template <DescribedRecord TIn, DescribedRecord TOut>
    static void CopyObjectFields(const TIn& input, TOut& output) {
        ForEachField(output, [&](std::string_view outName, auto& outField) {
            ForEachField(input, [&](std::string_view inName, const auto& inField) {
                if (inName != outName) return;
                using In = std::decay_t<decltype(inField)>;
                using Out = std::decay_t<decltype(outField)>;
                // Names are compared at run time, so this body is compiled for every pair of
                // fields, and `if constexpr` keeps the impossible assignments out. The test is
                // assignability: an int goes into a double field by conversion, while a
                // std::string meeting an int takes the error branch.
                if constexpr (std::is_assignable_v<Out&, const In&>) {
                    outField = inField;
                } else {
                    engine::log::Error("SerializeTool: field {} has another type in the target", outName);
                }
            });
        });
    }

    template <class T>
    static std::vector<std::vector<T>> Load2DFromString(const std::string& array2dStr,
                                                        ConvertToObjectDelegate<T> converter = {},
                                                        char split0 = ',', char split1 = ';') {
        std::vector<std::vector<T>> grid;
        for (const auto& row : StringExtensions::Split2DArray(array2dStr, split0, split1)) {
            auto& out = grid.emplace_back();
            // With no converter the grid keeps its shape but each cell is T{}; the cell's text is
            // not parsed.
            for (const auto& cell : row) out.push_back(converter ? converter(cell) : T{});
        }
        return grid;
    }

    template <class T>
    static std::string Save2DToString(const std::vector<std::vector<T>>& array2d,
                                      ConvertToStringDelegate<T> converter = {}, char split0 = ',',
                                      char split1 = ';') {
        std::string text;
        for (std::size_t r = 0; r < array2d.size(); ++r) {
            // Separators go before every item but the first, so {{1,2},{3}} gives "1,2;3" with
            // nothing trailing. An empty grid and a grid of one empty row both give "".
            if (r > 0) text += split1;
            for (std::size_t c = 0; c < array2d[r].size(); ++c) {
                if (c > 0) text += split0;
                // Both branches are compiled, so T must be formattable by fmt even when a
                // converter is passed.
                text += converter ? converter(array2d[r][c]) : fmt::format("{}", array2d[r][c]);
            }
        }
        return text;
    }
};

}  // namespace zeph
