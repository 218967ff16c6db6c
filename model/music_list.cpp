/*
 * Holds the list as one row-major vector of cells, beside three side tables: suggestion marks
 * keyed by a cell's flat index, tag readings keyed by row, and a per-row flag for readings read.
 * Every reshape rebuilds or trims those tables so that no key points past the table or at a cell
 * that moved. Changes to text, shape or marks raise the revision; setting readings does not.
 */
#include "model/music_list.h"

#include "model/column.h"

#include <algorithm>

#include <utility>

namespace musictidy {

namespace {
// Cell returns a reference, so an out-of-range read needs an empty string that outlives the call.
const std::string kEmptyCell;
}  // namespace

MusicList::MusicList() {
    // From zero columns this gives an empty vector; SetRowCount(1) then sizes cells_ to a single
    // header row of six cells.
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
    // A new column count moves every cell's flat index, so the cells are copied row by row. With 6
    // columns becoming 4, cell (3, 2) moves from 2*6+3=15 to 2*4+3=11, and columns 4 and 5 are
    // dropped.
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
    std::map<std::size_t, SuggestionMark> marks;
    for (auto& [index, mark] : marks_) {
        const auto column = static_cast<int>(index % static_cast<std::size_t>(column_count_));
        if (column < count) {
            const std::size_t row = index / static_cast<std::size_t>(column_count_);
            marks.emplace(row * static_cast<std::size_t>(count) + static_cast<std::size_t>(column),
                          std::move(mark));
        }
    }
    marks_ = std::move(marks);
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
    // Rows change only at the end, so every cell that stays keeps its index. Marks, readings and
    // flags at or past the new end are dropped.
    cells_.resize(static_cast<std::size_t>(count) * static_cast<std::size_t>(column_count_));
    marks_.erase(marks_.lower_bound(cells_.size()), marks_.end());
    readings_.erase(readings_.lower_bound(count), readings_.end());
    readings_read_.resize(static_cast<std::size_t>(count), false);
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
    if (!marks_.empty()) {  // a list read from a file has none
        marks_.erase(IndexOf(column, row));
    }
    ++revision_;
}

const SuggestionMark* MusicList::Mark(int column, int row) const noexcept {
    if (column < 0 || column >= column_count_ || row < 0 || row >= row_count_) {
        return nullptr;
    }
    const auto found = marks_.find(IndexOf(column, row));
    return found == marks_.end() ? nullptr : &found->second;
}

void MusicList::SetMark(int column, int row, std::optional<SuggestionMark> mark) {
    if (column < 0 || column >= column_count_ || row < 0 || row >= row_count_) {
        return;
    }
    // Taking away a mark that was not there changes nothing and leaves the revision as it was.
    if (mark) {
        marks_.insert_or_assign(IndexOf(column, row), std::move(*mark));
    } else if (marks_.erase(IndexOf(column, row)) == 0) {
        return;
    }
    ++revision_;
}

const TagReadings* MusicList::Readings(int row) const noexcept {
    const auto found = readings_.find(row);
    return found == readings_.end() ? nullptr : &found->second;
}

void MusicList::SetReadings(int row, TagReadings readings) {
    if (row < 1 || row >= row_count_) {
        return;
    }
    // The flag is set for empty readings too, so ReadingsRead tells a file without readings from
    // one never read.
    readings_read_[static_cast<std::size_t>(row)] = true;
    if (readings.Empty()) {
        readings_.erase(row);
    } else {
        readings_.insert_or_assign(row, std::move(readings));
    }
}

void MusicList::ReplaceWith(const MusicList& other) {
    // The revision is kept apart from the copy and set past both lists', so any view sees a
    // change. For example, 5 here and 9 in other give 10.
    const std::uint64_t revision = revision_;
    *this = other;
    revision_ = std::max(revision, other.revision_) + 1;
}

}  // namespace musictidy
