#pragma once
// CellDictionary<T>: a map from board cells to values that keeps insertion order, the order in which the
// board's dictionaries are walked. Adding a cell that is already present keeps its place; a cell removed
// and added again goes last. Every operation is O(1) on fixed arrays (no allocation after construction),
// so the shot rules can query and edit the board cheaply.

#include "board/BoardGrid.h"

#include <array>
#include <cstdint>
#include <utility>

namespace zeph {

template <class T>
class CellDictionary {
  public:
    CellDictionary() { Clear(); }

    [[nodiscard]] int Count() const { return count_; }
    [[nodiscard]] bool Empty() const { return count_ == 0; }
    [[nodiscard]] bool Contains(CellIndex cell) const { return Valid(cell) && present_[At(cell)]; }
    // The value of a present cell; T{} for an absent one.
    [[nodiscard]] T Get(CellIndex cell) const { return Contains(cell) ? values_[At(cell)] : T{}; }

    // Adds or replaces; false (and nothing done) for a cell off the board.
    bool Set(CellIndex cell, T value) {
        if (!Valid(cell)) return false;
        const auto i = At(cell);
        values_[i] = std::move(value);
        if (present_[i]) return true;
        present_[i] = true;
        prev_[i] = tail_;
        next_[i] = kNoCell;
        if (tail_ != kNoCell)
            next_[At(tail_)] = cell;
        else
            head_ = cell;
        tail_ = cell;
        ++count_;
        return true;
    }
    // Adds only when absent; true when it added.
    bool TryAdd(CellIndex cell, T value) {
        if (!Valid(cell) || present_[At(cell)]) return false;
        return Set(cell, std::move(value));
    }
    bool Remove(CellIndex cell) {
        if (!Contains(cell)) return false;
        const auto i = At(cell);
        if (prev_[i] != kNoCell)
            next_[At(prev_[i])] = next_[i];
        else
            head_ = next_[i];
        if (next_[i] != kNoCell)
            prev_[At(next_[i])] = prev_[i];
        else
            tail_ = prev_[i];
        present_[i] = false;
        values_[i] = T{};
        --count_;
        return true;
    }
    void Clear() {
        present_.fill(false);
        values_.fill(T{});
        head_ = tail_ = kNoCell;
        count_ = 0;
    }

    // Calls f(cell, value) in insertion order. f may remove the cell it is given, nothing else.
    template <class F>
    void ForEach(F&& f) const {
        for (CellIndex c = head_; c != kNoCell;) {
            const CellIndex following = next_[At(c)];
            const T value = values_[At(c)];
            f(c, value);
            c = following;
        }
    }
    [[nodiscard]] CellIndex First() const { return head_; }
    [[nodiscard]] CellIndex Next(CellIndex cell) const { return Contains(cell) ? next_[At(cell)] : kNoCell; }

  private:
    static bool Valid(CellIndex cell) { return cell >= 0 && cell < BoardGrid::kCellCount; }
    static std::size_t At(CellIndex cell) { return static_cast<std::size_t>(cell); }

    std::array<T, BoardGrid::kCellCount> values_{};
    std::array<bool, BoardGrid::kCellCount> present_{};
    std::array<CellIndex, BoardGrid::kCellCount> prev_{};
    std::array<CellIndex, BoardGrid::kCellCount> next_{};
    CellIndex head_ = kNoCell;
    CellIndex tail_ = kNoCell;
    int count_ = 0;
};

}  // namespace zeph
