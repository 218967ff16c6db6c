#pragma once

#include <QTableView>

namespace musictidy {

// The music list's grid: every row alike (row 0 included), grid lines, one
// range of cells selected at a time, cells edited in place, columns resized
// by dragging their borders in a thin header strip.
class MusicGridView : public QTableView {
public:
    explicit MusicGridView(QWidget* parent = nullptr);

    // Writes the text of a cell being edited into the model and closes the
    // editor, so a command reads what the user typed.
    void CommitOpenEdit();
};

}  // namespace musictidy
