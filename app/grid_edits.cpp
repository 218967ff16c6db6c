#include "app/grid_edits.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>
#include <utility>

#include "app/cell_block.h"
#include "app/cell_block_edit.h"
#include "app/music_list_model.h"
#include "app/tab_separated_text.h"
#include "text/name_key.h"

namespace musictidy {

namespace {

// Undo step names (shown by nothing but a history view).
const QString kPasteLabel = QStringLiteral("貼り付け");
const QString kCutLabel = QStringLiteral("切り取り");
const QString kClearLabel = QStringLiteral("削除");
const QString kFillDownLabel = QStringLiteral("下方向へコピー");
const QString kSameEnglishArtistLabel = QStringLiteral("同じアーティストに同じ英語名");

QString DidNotFitMessage(const CellBlock& clipboard, int rows, int columns) {
    return QStringLiteral(
               "表に収まらない部分は貼り付けていません。\n"
               "クリップボードの %1 行 × %2 列のうち、%3 行 × %4 列を貼り付けました。")
        .arg(clipboard.Rows())
        .arg(clipboard.Columns())
        .arg(rows)
        .arg(columns);
}

CellBlock Fitted(CellBlock&& block, int rows, int columns) {
    if (rows == block.Rows() && columns == block.Columns()) {
        return std::move(block);
    }
    CellBlock fitted(rows, columns);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            fitted.At(row, column) = std::move(block.At(row, column));
        }
    }
    return fitted;
}

}  // namespace

GridEdits::GridEdits(QTableView& view, MusicListModel& model) : view_(view), model_(model) {}

CellRange GridEdits::Target() const {
    const QItemSelection selection = view_.selectionModel()->selection();
    if (selection.isEmpty()) {
        const QModelIndex current = view_.currentIndex();
        if (!current.isValid()) {
            return {};
        }
        return {current.row(), current.column(), 1, 1};
    }
    int top = selection.front().top();
    int left = selection.front().left();
    int bottom = selection.front().bottom();
    int right = selection.front().right();
    for (const QItemSelectionRange& range : selection) {
        top = std::min(top, range.top());
        left = std::min(left, range.left());
        bottom = std::max(bottom, range.bottom());
        right = std::max(right, range.right());
    }
    return {top, left, bottom - top + 1, right - left + 1};
}

void GridEdits::Copy() {
    const CellRange target = Target();
    if (target.Empty()) {
        return;
    }
    const std::string text = TabSeparatedText(model_.ReadCells(target));
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void GridEdits::Cut() {
    const CellRange target = Target();
    if (target.Empty()) {
        return;
    }
    Copy();
    Edit(kCutLabel, target, CellBlock(target.rows, target.columns));
}

void GridEdits::Paste() {
    const CellRange target = Target();
    if (target.Empty()) {
        return;
    }
    const QString text = QGuiApplication::clipboard()->text();
    CellBlock pasted = ParseTabSeparatedText(text.toStdString());
    if (pasted.Empty()) {
        return;
    }
    if (pasted.Rows() == 1 && pasted.Columns() == 1 && target.CellCount() > 1) {
        CellBlock filled(target.rows, target.columns);
        for (int row = 0; row < target.rows; ++row) {
            for (int column = 0; column < target.columns; ++column) {
                filled.At(row, column) = pasted.At(0, 0);
            }
        }
        Edit(kPasteLabel, target, std::move(filled));
        return;
    }
    const int rows = std::min(pasted.Rows(), model_.rowCount() - target.top);
    const int columns = std::min(pasted.Columns(), model_.columnCount() - target.left);
    const bool fits = rows == pasted.Rows() && columns == pasted.Columns();
    const QString did_not_fit = fits ? QString() : DidNotFitMessage(pasted, rows, columns);
    Edit(kPasteLabel, {target.top, target.left, rows, columns},
         Fitted(std::move(pasted), rows, columns));
    if (!fits && tell_) {
        tell_(did_not_fit);
    }
}

void GridEdits::Clear() {
    const CellRange target = Target();
    Edit(kClearLabel, target, CellBlock(target.rows, target.columns));
}

void GridEdits::FillDown() {
    const CellRange target = Target();
    if (target.Empty()) {
        return;
    }
    // One row: the row above is the top cell of each column.
    const int source_row = target.rows == 1 ? target.top - 1 : target.top;
    if (source_row < 0) {
        return;
    }
    const CellBlock source = model_.ReadCells({source_row, target.left, 1, target.columns});
    CellBlock filled(target.rows, target.columns);
    for (int row = 0; row < target.rows; ++row) {
        for (int column = 0; column < target.columns; ++column) {
            filled.At(row, column) = source.At(0, column);
        }
    }
    Edit(kFillDownLabel, target, std::move(filled));
}

void GridEdits::SameEnglishArtist() {
    constexpr int kEnglishArtist = 4;
    const int current = view_.currentIndex().row();
    const int rows = model_.rowCount();
    if (current < 1 || current >= rows) {
        return;
    }
    const CellBlock artists = model_.ReadCells({1, kEnglishArtist, rows - 1, 2});
    const std::string key = NameKey(artists.At(current - 1, 1));
    const std::string english = artists.At(current - 1, 0);
    // An empty English artist would empty every other row's: nothing to give.
    if (key.empty() || english.find_first_not_of(' ') == std::string::npos) {
        return;
    }
    int first = -1;
    int last = -1;
    for (int row = 0; row < rows - 1; ++row) {
        if (artists.At(row, 0) != english && NameKey(artists.At(row, 1)) == key) {
            first = first < 0 ? row : first;
            last = row;
        }
    }
    if (first < 0) {
        return;
    }
    // One block from the first row changed to the last, one undo step; the rows
    // between with other artists keep their text.
    CellBlock after(last - first + 1, 1);
    for (int row = first; row <= last; ++row) {
        after.At(row - first, 0) =
            NameKey(artists.At(row, 1)) == key ? english : artists.At(row, 0);
    }
    model_.EditCells(kSameEnglishArtistLabel, first + 1, kEnglishArtist, std::move(after));
}

void GridEdits::Undo() {
    QUndoStack& history = model_.History();
    if (!history.canUndo()) {
        return;
    }
    const auto* step = dynamic_cast<const CellBlockEdit*>(history.command(history.index() - 1));
    const CellRange changed = step != nullptr ? step->Range() : CellRange();
    history.undo();
    Select(changed);
}

void GridEdits::Redo() {
    QUndoStack& history = model_.History();
    if (!history.canRedo()) {
        return;
    }
    const auto* step = dynamic_cast<const CellBlockEdit*>(history.command(history.index()));
    const CellRange changed = step != nullptr ? step->Range() : CellRange();
    history.redo();
    Select(changed);
}

void GridEdits::Edit(const QString& label, const CellRange& range, CellBlock cells) {
    if (range.Empty()) {
        return;
    }
    model_.EditCells(label, range.top, range.left, std::move(cells));
    Select(range);
}

void GridEdits::Select(const CellRange& range) {
    const int bottom = std::min(range.Bottom(), model_.rowCount() - 1);
    const int right = std::min(range.Right(), model_.columnCount() - 1);
    if (range.Empty() || bottom < range.top || right < range.left) {
        return;
    }
    const QModelIndex top_left = model_.index(range.top, range.left);
    QItemSelectionModel* selection = view_.selectionModel();
    selection->setCurrentIndex(top_left, QItemSelectionModel::NoUpdate);
    selection->select(QItemSelection(top_left, model_.index(bottom, right)),
                      QItemSelectionModel::ClearAndSelect);
    view_.scrollTo(top_left);
}

}  // namespace musictidy
