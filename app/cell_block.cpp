#include "app/cell_block.h"

#include <algorithm>
#include <utility>

namespace musictidy {

CellBlock::CellBlock(int rows, int columns)
    : rows_(std::max(0, rows)),
      columns_(std::max(0, columns)),
      cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_)) {}

CellBlock CellBlock::FromRows(std::vector<std::vector<std::string>> rows) {
    std::size_t widest = 0;
    for (const auto& row : rows) {
        widest = std::max(widest, row.size());
    }
    CellBlock block(static_cast<int>(rows.size()), static_cast<int>(widest));
    for (int row = 0; row < block.rows_; ++row) {
        auto& cells = rows[static_cast<std::size_t>(row)];
        for (std::size_t column = 0; column < cells.size(); ++column) {
            block.At(row, static_cast<int>(column)) = std::move(cells[column]);
        }
    }
    return block;
}

const SuggestionMark* CellBlock::MarkAt(int row, int column) const noexcept {
    const auto found = marks_.find(IndexOf(row, column));
    return found == marks_.end() ? nullptr : &found->second;
}

void CellBlock::SetMark(int row, int column, SuggestionMark mark) {
    marks_.insert_or_assign(IndexOf(row, column), std::move(mark));
}

}  // namespace musictidy
