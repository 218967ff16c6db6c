#pragma once

#include <functional>

#include "suggest/suggest_command.h"

class QAction;
class QTableView;

namespace musictidy {

// The rows "英語名を補完" fills: every row of the selection, or every row of the
// list when no more than one cell is selected.
RowRange SuggestionRows(const QTableView& grid);

// The action "英語名を補完" (Ctrl+E), owned by the grid, for its context menu;
// choosing it calls `run` with the rows to fill.
QAction* MakeSuggestAction(QTableView& grid, std::function<void(RowRange rows)> run);

}  // namespace musictidy
