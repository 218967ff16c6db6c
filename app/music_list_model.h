#pragma once

#include <QAbstractTableModel>
#include <QUndoStack>
#include <cstdint>

#include "app/cell_block.h"
#include "app/cell_range.h"
#include "model/music_list.h"

namespace musictidy {

// The music list as a Qt table: every cell is read from and written to the
// MusicList itself, so nothing is stored twice. Commands change the list
// directly; Refresh() tells the views what changed since the last call.
// Edits made through the model (typed cells, pastes, fills) are kept in its
// history, one undo step each.
class MusicListModel : public QAbstractTableModel {
public:
    explicit MusicListModel(MusicList& list, QObject* parent = nullptr);

    // The shape as of the last Refresh().
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Column titles live in row 0, so the header has none.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Catches up with the list: rows added or removed at the end, a new column
    // count (a reset), and changed cells (one redraw of everything).
    void Refresh();

    // The texts of the cells in `range`; cells outside the list read as empty.
    CellBlock ReadCells(const CellRange& range) const;
    // Writes a block with its top-left cell at (top, left), bypassing the
    // history; cells outside the list are left out. The undo steps use it.
    void WriteCells(int top, int left, const CellBlock& cells);
    // Writes a block as one undo step named `label`. An edit that changes no
    // cell writes and records nothing and returns false.
    bool EditCells(const QString& label, int top, int left, CellBlock cells);

    // Replaces the whole list, bypassing the history, and tells the views.
    void ReplaceList(const MusicList& list);
    // The same, with the list that was shown left in `other` (an undo step of a
    // scan or a load).
    void SwapList(MusicList& other);

    // The undo and redo history of the edits above. Commands that change the
    // list behind the model's back must clear it.
    QUndoStack& History() noexcept { return history_; }

private:
    bool Holds(const QModelIndex& index) const;

    MusicList& list_;
    int rows_ = 0;
    int columns_ = 0;
    std::uint64_t revision_ = 0;
    QUndoStack history_;
};

}  // namespace musictidy
