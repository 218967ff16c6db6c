#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/column.h"
#include "model/suggestion_mark.h"
#include "model/tag_readings.h"

namespace musictidy {

// The music list: a table of UTF-8 text cells, row 0 the header row, each later
// row one file, in the columns that Column names. A suggested cell keeps its
// suggestion's mark until its text is written again.
class MusicList {
public:
    static constexpr int kDefaultColumnCount = Column::kCount;

    MusicList();

    int ColumnCount() const noexcept { return column_count_; }
    int RowCount() const noexcept { return row_count_; }

    // Reshapes the table; cells that stay inside it keep their text.
    void SetColumnCount(int count);
    // Values below 1 give 1; rows that stay keep their text, new rows are empty.
    void SetRowCount(int count);

    // A cell outside the table, or never written, reads as empty text.
    const std::string& Cell(int column, int row) const noexcept;
    // Writing outside the table does nothing. The cell's mark goes.
    void SetCell(int column, int row, std::string text);

    // The mark of a suggested cell; nothing for other cells.
    const SuggestionMark* Mark(int column, int row) const noexcept;
    // Marks a cell inside the table as suggested so; nothing: takes its mark away.
    void SetMark(int column, int row, std::optional<SuggestionMark> mark);
    // Every marked cell, by its place: row * ColumnCount() + column.
    const std::map<std::size_t, SuggestionMark>& Marks() const noexcept { return marks_; }

    // What the tags of a row's file say of how its names read, as a scan found them;
    // nothing for a row without (a loaded list's rows).
    const TagReadings* Readings(int row) const noexcept;
    // The readings of a row's file, as read (empty ones too: the file has none).
    void SetReadings(int row, TagReadings readings);
    // Whether the row's file was read for its readings.
    bool ReadingsRead(int row) const noexcept {
        return row >= 0 && static_cast<std::size_t>(row) < readings_read_.size() &&
               readings_read_[static_cast<std::size_t>(row)];
    }
    // Takes every row's readings away: the rows are another list's now.
    void ClearReadings() noexcept {
        readings_.clear();
        readings_read_.assign(readings_read_.size(), false);
    }

    // Takes the shape and cells of `other`, as one more change.
    void ReplaceWith(const MusicList& other);

    // Goes up by one at every change, so a view can tell whether to redraw.
    std::uint64_t Revision() const noexcept { return revision_; }

private:
    std::size_t IndexOf(int column, int row) const noexcept {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(column_count_) +
               static_cast<std::size_t>(column);
    }

    int column_count_ = 0;
    int row_count_ = 0;
    std::vector<std::string> cells_;               // row-major, row_count_ * column_count_
    std::map<std::size_t, SuggestionMark> marks_;  // by IndexOf
    std::map<int, TagReadings> readings_;          // by row, those not empty
    std::vector<bool> readings_read_;              // by row
    std::uint64_t revision_ = 0;
};

}  // namespace musictidy
