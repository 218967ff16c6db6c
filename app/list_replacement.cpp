#include "app/list_replacement.h"

#include <utility>

#include "app/music_list_model.h"

namespace musictidy {

ListReplacement::ListReplacement(MusicListModel& model, const QString& label, MusicList before,
                                 ColumnWidths& widths, ColumnWidths widths_before)
    : QUndoCommand(label),
      model_(model),
      other_(std::move(before)),
      widths_(widths),
      other_widths_(std::move(widths_before)) {}

void ListReplacement::undo() {
    widths_.swap(other_widths_);
    model_.SwapList(other_);
}

void ListReplacement::redo() {
    // Pushed after the command already replaced the list: nothing to do then.
    if (first_redo_) {
        first_redo_ = false;
        return;
    }
    widths_.swap(other_widths_);
    model_.SwapList(other_);
}

}  // namespace musictidy
