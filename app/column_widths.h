#pragma once

#include <optional>
#include <vector>

#include "model/column.h"
#include "model/notice.h"

namespace musictidy {

// The grid's column widths in pixels at 96 DPI, one per column: the view's own,
// not the list's.
using ColumnWidths = std::vector<int>;

// At start-up.
inline ColumnWidths StartWidths() {
    return ColumnWidths(Column::kCount, 64);
}

// The widths a command leaves the grid with, set as it tells its result, so that
// the grid behind the message already shows them: after a scan, after a list file
// is read or the last session's list is back. None for any other notice.
inline std::optional<ColumnWidths> WidthsAfter(const Notice& notice) {
    switch (notice.kind) {
        case Notice::Kind::kFilesFound:
            return ColumnWidths{180, 220, 220, 220, 220, 180};
        case Notice::Kind::kListLoaded:
        case Notice::Kind::kListRestored:
            return ColumnWidths{200, 400, 400, 400, 400, 500};
        default:
            return std::nullopt;
    }
}

}  // namespace musictidy
