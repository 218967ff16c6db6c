#include "app/suggest_action.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>

namespace musictidy {

RowRange SuggestionRows(const QTableView& grid) {
    const QItemSelectionModel* selection = grid.selectionModel();
    if (selection == nullptr || selection->selectedIndexes().size() <= 1) {
        return RowRange{};
    }
    RowRange rows{grid.model()->rowCount(), -1};
    for (const QItemSelectionRange& range : selection->selection()) {
        rows.first = std::min(rows.first, range.top());
        rows.last = std::max(rows.last, range.bottom());
    }
    return rows;
}

QAction* MakeSuggestAction(QTableView& grid, std::function<void(RowRange rows)> run) {
    auto* action = new QAction(QStringLiteral("英語名を補完"), &grid);
    action->setObjectName(QStringLiteral("SuggestAction"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // Also while a cell is being edited; the window commits the edit first.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(action, &QAction::triggered, &grid,
                     [&grid, run = std::move(run)] { run(SuggestionRows(grid)); });
    return action;
}

}  // namespace musictidy
