#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/suggestion_mark.h"

namespace musictidy {

// A rectangle of cell texts (UTF-8), row by row: what a copy takes from the
// grid, what a paste puts into it, and what an edit keeps to undo itself, with the
// marks of the suggested cells among them.
class CellBlock {
public:
    CellBlock() = default;
    // Every cell empty.
    CellBlock(int rows, int columns);
    // One row per inner vector; shorter rows are filled up with empty cells.
    static CellBlock FromRows(std::vector<std::vector<std::string>> rows);

    int Rows() const noexcept { return rows_; }
    int Columns() const noexcept { return columns_; }
    bool Empty() const noexcept { return rows_ == 0 || columns_ == 0; }

    const std::string& At(int row, int column) const noexcept {
        return cells_[IndexOf(row, column)];
    }
    std::string& At(int row, int column) noexcept { return cells_[IndexOf(row, column)]; }

    // The mark of a suggested cell; nothing for others.
    const SuggestionMark* MarkAt(int row, int column) const noexcept;
    void SetMark(int row, int column, SuggestionMark mark);

    friend bool operator==(const CellBlock&, const CellBlock&) = default;

private:
    std::size_t IndexOf(int row, int column) const noexcept {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<std::string> cells_;
    std::map<std::size_t, SuggestionMark> marks_;  // by IndexOf
};

}  // namespace musictidy
