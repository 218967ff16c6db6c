#include "model/music_list.h"

#include "model/column.h"

#include <algorithm>

#include <utility>

namespace musictidy {

namespace {
const std::string kEmptyCell;
}  // namespace

MusicList::MusicList() {
    SetColumnCount(kDefaultColumnCount);
    SetRowCount(1);
    for (int column = 0; column < kDefaultColumnCount; ++column) {
        SetCell(column, 0, kColumnTitles[column]);
    }
}

void MusicList::SetColumnCount(int count) {
    if (count < 0) {
        count = 0;
    }
    if (count == column_count_) {
        return;
    }
    std::vector<std::string> reshaped(static_cast<std::size_t>(row_count_) *
                                      static_cast<std::size_t>(count));
    const int kept = count < column_count_ ? count : column_count_;
    for (int row = 0; row < row_count_; ++row) {
        for (int column = 0; column < kept; ++column) {
            reshaped[static_cast<std::size_t>(row) * static_cast<std::size_t>(count) +
                     static_cast<std::size_t>(column)] = std::move(cells_[IndexOf(column, row)]);
        }
    }
    cells_ = std::move(reshaped);
    column_count_ = count;
    ++revision_;
}

void MusicList::SetRowCount(int count) {
    if (count < 1) {
        count = 1;
    }
    if (count == row_count_) {
        return;
    }
    cells_.resize(static_cast<std::size_t>(count) * static_cast<std::size_t>(column_count_));
    row_count_ = count;
    ++revision_;
}

const std::string& MusicList::Cell(int column, int row) const noexcept {
    if (column < 0 || column >= column_count_ || row < 0 || row >= row_count_) {
        return kEmptyCell;
    }
    return cells_[IndexOf(column, row)];
}

void MusicList::SetCell(int column, int row, std::string text) {
    if (column < 0 || column >= column_count_ || row < 0 || row >= row_count_) {
        return;
    }
    cells_[IndexOf(column, row)] = std::move(text);
    ++revision_;
}

void MusicList::ReplaceWith(const MusicList& other) {
    const std::uint64_t revision = revision_;
    *this = other;
    revision_ = std::max(revision, other.revision_) + 1;
}

}  // namespace musictidy
