#pragma once
// ArrayTool: operations on arrays and on grids held as rows (row 0 the top row): chunking, deep copies,
// swaps, flips and quarter turns. The grid-pattern widget turns its int patterns with Rotate2D.

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace zeph {

class ArrayTool {
  public:
    template <class T>
    using Grid = std::vector<std::vector<T>>;

    // Consecutive chunks of divideCount elements, the last one shorter. A divideCount of 0 gives one
    // empty chunk for a non-empty array; a negative one, or an empty array, gives none.
    template <class T>
    static std::vector<std::vector<T>> DivideArray(const std::vector<T>& arr, int divideCount = 5) {
        std::vector<std::vector<T>> chunks;
        if (arr.empty() || divideCount < 0) return chunks;
        if (divideCount == 0) return {std::vector<T>{}};
        const auto n = static_cast<std::size_t>(divideCount);
        for (std::size_t i = 0; i < arr.size(); i += n)
            chunks.emplace_back(arr.begin() + static_cast<std::ptrdiff_t>(i),
                                arr.begin() + static_cast<std::ptrdiff_t>(std::min(arr.size(), i + n)));
        return chunks;
    }

    template <class T>
    static Grid<T> DeepCopyArray2D(const Grid<T>& arr) {
        return arr;
    }

    // Indexes outside the array are logged and change nothing.
    template <class T>
    static void Exchange(std::vector<T>& array, int a, int b) {
        const int n = static_cast<int>(array.size());
        if (a < 0 || b < 0 || a >= n || b >= n) {
            engine::log::Error("ArrayTool.Exchange: index {} or {} outside an array of {}", a, b, n);
            return;
        }
        std::swap(array[static_cast<std::size_t>(a)], array[static_cast<std::size_t>(b)]);
    }

    template <class T>
    static void Flip2D(Grid<T>& array2d) {
        std::reverse(array2d.begin(), array2d.end());
    }

    template <class T>
    static void Mirror2D(Grid<T>& array2d) {
        for (auto& row : array2d) std::reverse(row.begin(), row.end());
    }

    template <class T>
    static void LogArray2D(const Grid<T>& array2d) {
        std::string text = "__________________\n";
        for (const auto& row : array2d) text += fmt::format("{}\n", fmt::join(row, ","));
        engine::log::Info(text);
    }

    // deg a multiple of 90 (negative included); otherwise logged, and the grid comes back unchanged.
    template <class T>
    static Grid<T> Rotate2D(const Grid<T>& a, int deg = 0) {
        if (deg % 90 != 0) {
            engine::log::Error("Invalid input; degrees must be a multiple of 90");
            return a;
        }
        switch (((deg % 360) + 360) % 360) {
            case 90:
                return Turn90d(a);
            case 180:
                return Turn180d(a);
            case 270:
                return Turn270d(a);
            default:
                return a;
        }
    }

    // A quarter turn clockwise: W rows of H.
    template <class T>
    static Grid<T> Turn90d(const Grid<T>& a) {
        if (!Rectangular(a)) return a;
        const std::size_t h = a.size(), w = a[0].size();
        Grid<T> r(w, std::vector<T>(h));
        for (std::size_t i = 0; i < w; ++i)
            for (std::size_t j = 0; j < h; ++j) r[i][j] = a[h - 1 - j][i];
        return r;
    }

    template <class T>
    static Grid<T> Turn180d(const Grid<T>& a) {
        if (!Rectangular(a)) return a;
        const std::size_t h = a.size(), w = a[0].size();
        Grid<T> r(h, std::vector<T>(w));
        for (std::size_t i = 0; i < h; ++i)
            for (std::size_t j = 0; j < w; ++j) r[h - 1 - i][w - 1 - j] = a[i][j];
        return r;
    }

    // A quarter turn counter-clockwise: W rows of H.
    template <class T>
    static Grid<T> Turn270d(const Grid<T>& a) {
        if (!Rectangular(a)) return a;
        const std::size_t h = a.size(), w = a[0].size();
        Grid<T> r(w, std::vector<T>(h));
        for (std::size_t i = 0; i < w; ++i)
            for (std::size_t j = 0; j < h; ++j) r[i][j] = a[j][w - 1 - i];
        return r;
    }

  private:
    // The turns read the width from row 0; an empty or ragged grid would index outside its rows.
    template <class T>
    static bool Rectangular(const Grid<T>& a) {
        if (a.empty()) return false;
        const bool ok =
            std::all_of(a.begin(), a.end(), [&](const auto& row) { return row.size() == a[0].size(); });
        if (!ok) engine::log::Error("ArrayTool: a grid to turn needs rows of one length");
        return ok;
    }
};

}  // namespace zeph
