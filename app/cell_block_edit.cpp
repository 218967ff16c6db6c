#include "app/cell_block_edit.h"

#include <utility>

#include "app/music_list_model.h"

namespace musictidy {

CellBlockEdit::CellBlockEdit(MusicListModel& model, const QString& label, int top, int left,
                             CellBlock before, CellBlock after)
    : QUndoCommand(label),
      model_(model),
      top_(top),
      left_(left),
      before_(std::move(before)),
      after_(std::move(after)) {}

void CellBlockEdit::undo() {
    model_.WriteCells(top_, left_, before_);
}

void CellBlockEdit::redo() {
    model_.WriteCells(top_, left_, after_);
}

}  // namespace musictidy
