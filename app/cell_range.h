#pragma once

namespace musictidy {

// A rectangle of grid cells: its top-left cell and its size, rows and columns
// counted from 0 as the music list counts them.
struct CellRange {
    int top = 0;
    int left = 0;
    int rows = 0;
    int columns = 0;

    int Bottom() const noexcept { return top + rows - 1; }
    int Right() const noexcept { return left + columns - 1; }
    bool Empty() const noexcept { return rows <= 0 || columns <= 0; }
    long long CellCount() const noexcept {
        return Empty() ? 0 : static_cast<long long>(rows) * columns;
    }

    friend bool operator==(const CellRange&, const CellRange&) = default;
};

}  // namespace musictidy
