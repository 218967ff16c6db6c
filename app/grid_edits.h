#pragma once

#include <QString>
#include <functional>
#include <utility>

#include "app/cell_range.h"

class QTableView;

namespace musictidy {

class CellBlock;
class MusicListModel;

// What the grid's edit keys and its context menu do, on the selected range of
// a view of the music list. Every change goes through the model as one undo step.
class GridEdits {
public:
    using MessageSink = std::function<void(const QString&)>;

    GridEdits(QTableView& view, MusicListModel& model);

    // Where a paste that did not fit tells the user so.
    void SetMessageSink(MessageSink sink) { tell_ = std::move(sink); }

    // The selected cells, or the current cell when nothing is selected.
    CellRange Target() const;

    // Puts the selected cells on the clipboard as tab-separated text.
    void Copy();
    // Copies, then empties the selected cells.
    void Cut();
    // Pastes the clipboard's cells at the top-left of the selection, as far as
    // the grid reaches; one value fills the whole selection.
    void Paste();
    // Empties the selected cells.
    void Clear();
    // Copies the top cell of each selected column down through the selection;
    // a selection of one row takes the cells of the row above it.
    void FillDown();
    // Gives every row with the current row's artist (column 5, compared without
    // spaces and with full-width letters as half-width) the current row's English
    // artist (column 4): a name corrected once is corrected for the whole list.
    void SameEnglishArtist();
    // Undoes or redoes one step and selects the cells it changed.
    void Undo();
    void Redo();

private:
    void Edit(const QString& label, const CellRange& range, CellBlock cells);
    void Select(const CellRange& range);

    QTableView& view_;
    MusicListModel& model_;
    MessageSink tell_;
};

}  // namespace musictidy
