#pragma once

#include <QTableView>
#include <functional>
#include <memory>

class QAction;

namespace musictidy {

class GridEdits;
class MusicListModel;

// The music list's grid: every row alike (row 0 included), grid lines, one
// range of cells selected at a time, cells edited in place, columns resized
// by dragging their borders in a thin header strip. On a MusicListModel it
// edits like a spreadsheet: copy, cut, paste, delete, fill down, undo, redo
// and select all, by key and from its context menu.
class MusicGridView : public QTableView {
public:
    explicit MusicGridView(QWidget* parent = nullptr);
    ~MusicGridView() override;

    void setModel(QAbstractItemModel* model) override;

    // Writes the text of a cell being edited into the model and closes the
    // editor, so a command reads what the user typed.
    void CommitOpenEdit();

    // The context menu lists the view's actions: this appends one, after a
    // separator unless `separated` is false. Its shortcut works while the grid
    // has the focus.
    void AddContextAction(QAction* action, bool separated = true);

    // Where the grid tells the user something (a paste that did not fit).
    void SetMessageSink(std::function<void(const QString&)> sink);

    // While a command runs the grid's edit actions are off; copy stays on.
    void SetEditingEnabled(bool enabled);

private:
    QAction* AddEditAction(const char* text, QList<QKeySequence> keys, void (GridEdits::*run)());
    void AddSeparator();
    void UpdateActions();

    std::unique_ptr<GridEdits> edits_;
    MusicListModel* list_model_ = nullptr;
    std::function<void(const QString&)> tell_;
    bool editing_enabled_ = true;

    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* cut_ = nullptr;
    QAction* paste_ = nullptr;
    QAction* clear_ = nullptr;
    QAction* fill_down_ = nullptr;
    QAction* same_artist_ = nullptr;
};

}  // namespace musictidy
