#pragma once
// CellList: an ordered list of board cells that never holds a cell twice; the first insertion fixes the
// order. Membership is a bit per cell, so adding and asking are O(1) and a cleared list keeps its storage.

#include "board/BoardGrid.h"

#include <bitset>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace zeph {

class CellList {
  public:
    CellList() { items_.reserve(64); }
    CellList(std::initializer_list<CellIndex> cells) : CellList() {
        for (CellIndex c : cells) Add(c);
    }

    // ListAddItem: appends unless present (or off the board); true when it appended.
    bool Add(CellIndex cell) {
        if (cell < 0 || cell >= BoardGrid::kCellCount || has_[static_cast<std::size_t>(cell)]) return false;
        has_[static_cast<std::size_t>(cell)] = true;
        items_.push_back(cell);
        return true;
    }
    [[nodiscard]] bool Contains(CellIndex cell) const {
        return cell >= 0 && cell < BoardGrid::kCellCount && has_[static_cast<std::size_t>(cell)];
    }
    void Clear() {
        for (CellIndex c : items_) has_[static_cast<std::size_t>(c)] = false;
        items_.clear();
    }
    [[nodiscard]] std::size_t size() const { return items_.size(); }
    [[nodiscard]] bool empty() const { return items_.empty(); }
    [[nodiscard]] CellIndex operator[](std::size_t i) const { return items_[i]; }
    [[nodiscard]] auto begin() const { return items_.begin(); }
    [[nodiscard]] auto end() const { return items_.end(); }
    [[nodiscard]] const std::vector<CellIndex>& items() const { return items_; }

  private:
    std::vector<CellIndex> items_;
    std::bitset<BoardGrid::kCellCount> has_;
};

}  // namespace zeph
