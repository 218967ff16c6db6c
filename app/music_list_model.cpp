/*
 * Presents a MusicList as a Qt table, reading each cell's text, tooltip and background directly
 * from the list. The model caches the list's row count, column count and revision. rowCount and
 * columnCount answer from that cache, and Refresh brings it up to date through row inserts, row
 * removals, a reset or one full redraw. EditCells reads the old cells and pushes a CellBlockEdit
 * holding both blocks onto history_. WriteCells writes a block without history and redraws only
 * the part inside the cached shape. ReplaceList and SwapList exchange the whole list inside a
 * model reset.
 */
#include "app/music_list_model.h"

#include <algorithm>
#include <utility>

#include <QBrush>

#include "app/cell_block_edit.h"
#include "messages/outcome_text.h"

namespace musictidy {

namespace {

// Each step keeps the cells it changed twice over; this bounds the memory
// that a long session of large pastes can hold.
constexpr int kUndoLimit = 100;

// A quiet mark behind a cell a guess filled: pale yellow, readable under any text.
const QColor kGuessBackground(255, 244, 204);

}  // namespace

// The shape and revision are taken once here; later changes to the list show only after Refresh or
// a write through the model.
MusicListModel::MusicListModel(MusicList& list, QObject* parent)
    : QAbstractTableModel(parent),
      list_(list),
      rows_(list.RowCount()),
      columns_(list.ColumnCount()),
      revision_(list.Revision()) {
    history_.setUndoLimit(kUndoLimit);
}

int MusicListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int MusicListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

// Checks against the cached shape, not the list's current one, so it matches what the views have
// been told.
bool MusicListModel::Holds(const QModelIndex& index) const {
    return index.isValid() && index.model() == this && index.row() >= 0 && index.row() < rows_ &&
           index.column() >= 0 && index.column() < columns_;
}

QVariant MusicListModel::data(const QModelIndex& index, int role) const {
    if (!Holds(index)) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            // The list reads as empty outside its shape, so a cached shape that is
            // larger than the list (before the next Refresh) is harmless.
            return QString::fromStdString(list_.Cell(index.column(), index.row()));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        case Qt::ToolTipRole:
            // The column titles are cut at their columns' widths ("英語ファイ").
            if (index.row() == 0 && !list_.Cell(index.column(), 0).empty()) {
                return QString::fromStdString(list_.Cell(index.column(), 0));
            }
            // Any other cell with a suggestion mark gets a tooltip naming where its text came
            // from.
            if (const SuggestionMark* mark = list_.Mark(index.column(), index.row())) {
                return QString::fromStdString(SuggestionSourceText(
                    {list_.Cell(index.column(), index.row()), *mark}, Language::kJapanese));
            }
            return {};
        case Qt::BackgroundRole:
            // Only marks that are guesses get the background; sure suggestions keep the normal
            // one.
            if (const SuggestionMark* mark = list_.Mark(index.column(), index.row());
                mark != nullptr && mark->IsGuess()) {
                return QBrush(kGuessBackground);
            }
            return {};
        default:
            return {};
    }
}

// Returns true even when the text equals the cell's and EditCells records nothing.
bool MusicListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !Holds(index)) {
        return false;
    }
    // A 1×1 block, so typing one cell goes through the same undo path as a paste.
    CellBlock typed(1, 1);
    typed.At(0, 0) = value.toString().toStdString();
    EditCells(QStringLiteral("入力"), index.row(), index.column(), std::move(typed));
    return true;
}

// Every cell is editable, the title row included.
Qt::ItemFlags MusicListModel::flags(const QModelIndex& index) const {
    if (!Holds(index)) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

// Returning an empty string keeps Qt's default section numbers out of the header strip.
QVariant MusicListModel::headerData(int, Qt::Orientation, int role) const {
    if (role == Qt::DisplayRole) {
        return QString();
    }
    return {};
}

void MusicListModel::Refresh() {
    const int rows = list_.RowCount();
    const int columns = list_.ColumnCount();
    // A changed column count resets the model, and the row count is taken along with it.
    if (columns != columns_) {
        beginResetModel();
        rows_ = rows;
        columns_ = columns;
        revision_ = list_.Revision();
        endResetModel();
        return;
    }
    if (rows > rows_) {
        // With 10 rows cached and 12 in the list, rows 10 to 11 are announced as inserted.
        beginInsertRows(QModelIndex(), rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        // With 12 rows cached and 10 in the list, rows 10 to 11 are announced as removed.
        beginRemoveRows(QModelIndex(), rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    // The model cannot tell which cells changed, so any new revision redraws the whole table in
    // one signal.
    if (list_.Revision() != revision_) {
        revision_ = list_.Revision();
        // index(-1, ...) would be invalid on an empty table, so no signal is sent then.
        if (rows_ > 0 && columns_ > 0) {
            emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
        }
    }
}

void MusicListModel::ReplaceList(const MusicList& list) {
    // The list is changed inside the reset bracket so that views never read it half replaced.
    beginResetModel();
    list_.ReplaceWith(list);
    rows_ = list_.RowCount();
    columns_ = list_.ColumnCount();
    revision_ = list_.Revision();
    endResetModel();
}

void MusicListModel::SwapList(MusicList& other) {
    // list_ refers to the list the model shows and ReplaceList overwrites it in place, so the
    // shown list must be copied first to end up in other.
    MusicList shown = list_;
    ReplaceList(other);
    other = std::move(shown);
}

CellBlock MusicListModel::ReadCells(const CellRange& range) const {
    // Marks are copied along with the texts, so undoing a write restores them too.
    CellBlock cells(range.rows, range.columns);
    for (int row = 0; row < cells.Rows(); ++row) {
        for (int column = 0; column < cells.Columns(); ++column) {
            cells.At(row, column) = list_.Cell(range.left + column, range.top + row);
            if (const SuggestionMark* mark = list_.Mark(range.left + column, range.top + row)) {
                cells.SetMark(row, column, *mark);
            }
        }
    }
    return cells;
}

void MusicListModel::WriteCells(int top, int left, const CellBlock& cells) {
    // Clamped to the list: with 10 rows, top 8 and a 5-row block, only 2 rows are written.
    const int rows = std::min(cells.Rows(), list_.RowCount() - top);
    const int columns = std::min(cells.Columns(), list_.ColumnCount() - left);
    if (top < 0 || left < 0 || rows <= 0 || columns <= 0) {
        return;
    }
    // If nothing else was pending, the model's own write is not left for Refresh to redraw again;
    // if something was pending, revision_ stays behind so Refresh still redraws everything.
    const bool up_to_date = list_.Revision() == revision_;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            list_.SetCell(left + column, top + row, cells.At(row, column));
            if (const SuggestionMark* mark = cells.MarkAt(row, column)) {
                list_.SetMark(left + column, top + row, *mark);
            }
        }
    }
    if (up_to_date) {
        revision_ = list_.Revision();
    }
    // Only the shape the views know of can be redrawn; Refresh() does the rest.
    const int bottom = std::min(top + rows, rows_) - 1;
    const int right = std::min(left + columns, columns_) - 1;
    if (bottom >= top && right >= left) {
        // The tooltip and background roles are included because a written mark changes both.
        emit dataChanged(index(top, left), index(bottom, right),
                         {Qt::DisplayRole, Qt::EditRole, Qt::BackgroundRole, Qt::ToolTipRole});
    }
}

bool MusicListModel::EditCells(const QString& label, int top, int left, CellBlock cells) {
    // The old cells are read with the new block's size, so undo restores exactly the area written.
    CellBlock before = ReadCells({top, left, cells.Rows(), cells.Columns()});
    if (before == cells) {
        return false;
    }
    // QUndoStack takes ownership of the step and runs its redo at once, which performs the write.
    history_.push(new CellBlockEdit(*this, label, top, left, std::move(before), std::move(cells)));
    return true;
}

}  // namespace musictidy
