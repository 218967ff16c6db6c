#pragma once

#include <QUndoCommand>

#include "app/column_widths.h"
#include "model/music_list.h"

namespace musictidy {

class MusicListModel;

// One undo step: the whole list replaced (a scan, a load, a restored list), so
// Ctrl+Z brings back every typed name at once. It holds the one list that is not
// shown: the list before while the step is done, the list after once undone.
class ListReplacement : public QUndoCommand {
public:
    // Pushed once the list is already replaced; `before` is the list it replaced,
    // `widths_before` the grid's widths then; `widths` are the grid's, swapped too.
    ListReplacement(MusicListModel& model, const QString& label, MusicList before,
                    ColumnWidths& widths, ColumnWidths widths_before);

    void undo() override;
    void redo() override;

private:
    MusicListModel& model_;
    MusicList other_;
    ColumnWidths& widths_;
    ColumnWidths other_widths_;
    bool first_redo_ = true;
};

}  // namespace musictidy
