#pragma once

#include <QUndoCommand>

#include "app/cell_block.h"
#include "app/cell_range.h"

namespace musictidy {

class MusicListModel;

// One undo step: a block of cells with the texts before and after the edit.
// However many cells it covers, it is one command, so a paste of 50,000 rows
// undoes at once and costs one copy of the cells each way.
class CellBlockEdit : public QUndoCommand {
public:
    CellBlockEdit(MusicListModel& model, const QString& label, int top, int left, CellBlock before,
                  CellBlock after);

    void undo() override;
    void redo() override;

    // The cells the edit changes.
    CellRange Range() const noexcept { return {top_, left_, after_.Rows(), after_.Columns()}; }

private:
    MusicListModel& model_;
    int top_;
    int left_;
    CellBlock before_;
    CellBlock after_;
};

}  // namespace musictidy
