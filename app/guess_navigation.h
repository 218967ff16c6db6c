#pragma once

#include <optional>

#include "model/music_list.h"

class QAction;
class QTableView;

namespace musictidy {

// A cell of the grid: its row and column.
struct GridCell {
    int row = 0;
    int column = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// The cell a guess filled that comes next after `from` in reading order (row by row),
// or before it when not `forward`, going round at the list's end; nothing when no
// cell is a guess.
std::optional<GridCell> NextGuess(const MusicList& list, GridCell from, bool forward);

// The grid's actions "次の推測へ" (F8) and "前の推測へ" (Shift+F8), owned by the grid,
// for its context menu: each makes the next or the previous guess the current cell.
QAction* MakeNextGuessAction(QTableView& grid, const MusicList& list, bool forward);

}  // namespace musictidy
