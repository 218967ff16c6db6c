#include "app/guess_navigation.h"

#include <QAction>
#include <QTableView>
#include <iterator>

namespace musictidy {

namespace {

GridCell CellAt(const MusicList& list, std::size_t index) {
    const auto columns = static_cast<std::size_t>(list.ColumnCount());
    return {static_cast<int>(index / columns), static_cast<int>(index % columns)};
}

// The first guess in [first, last) of the marks, in their order.
template <typename Iterator>
std::optional<std::size_t> FirstGuess(Iterator first, Iterator last) {
    for (; first != last; ++first) {
        if (first->second.IsGuess()) {
            return first->first;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<GridCell> NextGuess(const MusicList& list, GridCell from, bool forward) {
    const auto& marks = list.Marks();
    if (list.ColumnCount() <= 0 || marks.empty()) {
        return std::nullopt;
    }
    const auto at =
        static_cast<std::size_t>(from.row) * static_cast<std::size_t>(list.ColumnCount()) +
        static_cast<std::size_t>(from.column);
    std::optional<std::size_t> found;
    if (forward) {
        const auto after = marks.upper_bound(at);
        found = FirstGuess(after, marks.end());
        if (!found) {
            found = FirstGuess(marks.begin(), after);
        }
    } else {
        const auto before = marks.lower_bound(at);
        found = FirstGuess(std::make_reverse_iterator(before), marks.rend());
        if (!found) {
            found = FirstGuess(marks.rbegin(), std::make_reverse_iterator(before));
        }
    }
    if (!found) {
        return std::nullopt;
    }
    return CellAt(list, *found);
}

QAction* MakeNextGuessAction(QTableView& grid, const MusicList& list, bool forward) {
    auto* action =
        new QAction(forward ? QStringLiteral("次の推測へ") : QStringLiteral("前の推測へ"), &grid);
    action->setObjectName(forward ? QStringLiteral("NextGuessAction")
                                  : QStringLiteral("PreviousGuessAction"));
    action->setShortcut(forward ? QKeySequence(Qt::Key_F8) : QKeySequence(Qt::SHIFT | Qt::Key_F8));
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(action, &QAction::triggered, &grid, [&grid, &list, forward] {
        const QModelIndex current = grid.currentIndex();
        const GridCell from = current.isValid() ? GridCell{current.row(), current.column()}
                                                : GridCell{forward ? 0 : list.RowCount(), 0};
        if (const auto next = NextGuess(list, from, forward)) {
            const QModelIndex cell = grid.model()->index(next->row, next->column);
            grid.setCurrentIndex(cell);
            grid.scrollTo(cell);
        }
    });
    return action;
}

}  // namespace musictidy
