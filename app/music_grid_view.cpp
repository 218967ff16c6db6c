/*
 * Sets up a QTableView as a spreadsheet-like grid with fixed-height rows, and builds the edit
 * actions that its context menu and its shortcuts share. Each edit action first commits any open
 * cell editor and then calls a member of GridEdits. That GridEdits exists only while the model is
 * a MusicListModel: setModel rebuilds it and links the model's undo history to UpdateActions.
 * UpdateActions switches cut, paste, delete, fill down, the artist action, undo and redo off
 * whenever there is no GridEdits or editing is disabled. Copy and select all are never switched
 * off.
 */
#include "app/music_grid_view.h"

#include <QAction>
#include <QHeaderView>
#include <utility>

#include "app/grid_edits.h"
#include "app/music_list_model.h"
#include "app/single_line_delegate.h"

namespace musictidy {

namespace {

// Height of every row in pixels; the vertical header is hidden, so this only sets the row spacing.
constexpr int kRowHeight = 24;
// Just tall enough to drag a column border, since the header shows no titles.
constexpr int kHeaderStripHeight = 6;

}  // namespace

MusicGridView::MusicGridView(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new SingleLineDelegate(this));
    setShowGrid(true);
    // Only one rectangular range can be selected at a time.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // AnyKeyPressed makes typing over a cell start editing it, as in a spreadsheet.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // Long text is clipped at the cell border rather than shortened with an ellipsis.
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Tab moves on to the next control, not to the next cell.
    setTabKeyNavigation(false);

    verticalHeader()->hide();
    // Lowering the minimum keeps the style's minimum section size from raising the row height set
    // below.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    // Every row has the same height, which keeps 50,000 rows cheap.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView* columns = horizontalHeader();
    columns->setFixedHeight(kHeaderStripHeight);
    // Clicking the header neither sorts nor selects a column.
    columns->setSectionsClickable(false);
    columns->setHighlightSections(false);
    columns->setStretchLastSection(false);
    // A minimum of 0 lets a column be dragged down to nothing.
    columns->setMinimumSectionSize(0);
    columns->setSectionResizeMode(QHeaderView::Interactive);

    // The edit actions, in the order of the context menu, with the platform's
    // keys (on Linux and Windows also Ctrl+Insert, Shift+Insert, Shift+Delete).
    // A cell editor that is open keeps the standard keys for its own text.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // Only the actions that UpdateActions switches are kept in members; copy's pointer is dropped,
    // so copy stays enabled.
    undo_ =
        AddEditAction("元に戻す", QKeySequence::keyBindings(QKeySequence::Undo), &GridEdits::Undo);
    redo_ = AddEditAction(
        "やり直し",
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        &GridEdits::Redo);
    AddSeparator();
    cut_ = AddEditAction("切り取り", QKeySequence::keyBindings(QKeySequence::Cut), &GridEdits::Cut);
    AddEditAction("コピー", QKeySequence::keyBindings(QKeySequence::Copy), &GridEdits::Copy);
    paste_ = AddEditAction("貼り付け", QKeySequence::keyBindings(QKeySequence::Paste),
                           &GridEdits::Paste);
    clear_ = AddEditAction("削除", {QKeySequence(Qt::Key_Delete)}, &GridEdits::Clear);
    AddSeparator();
    fill_down_ =
        AddEditAction("下方向へコピー", {QKeySequence(Qt::CTRL | Qt::Key_D)}, &GridEdits::FillDown);
    same_artist_ = AddEditAction("この英語アーティスト名を同じアーティストの行すべてに",
                                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
                                 &GridEdits::SameEnglishArtist);
    same_artist_->setObjectName(QStringLiteral("SameEnglishArtistAction"));
    // Built by hand rather than through AddEditAction because it needs no GridEdits and works on
    // any model.
    auto* select_all = new QAction(QStringLiteral("すべて選択"), this);
    select_all->setShortcut(QKeySequence::SelectAll);
    select_all->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(select_all, &QAction::triggered, this, [this] {
        // The editor is closed first so its text reaches the model before the selection changes.
        CommitOpenEdit();
        selectAll();
    });
    addAction(select_all);
    // With no model yet, edits_ is null, so every switched action starts disabled.
    UpdateActions();
}

MusicGridView::~MusicGridView() = default;

// Any earlier GridEdits is dropped; a model that is not a MusicListModel leaves only select all
// doing anything.
void MusicGridView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    edits_.reset();
    list_model_ = dynamic_cast<MusicListModel*>(model);
    if (list_model_ != nullptr) {
        edits_ = std::make_unique<GridEdits>(*this, *list_model_);
        // The stored sink is handed on, so a sink set before the model still applies.
        edits_->SetMessageSink(tell_);
        QUndoStack* history = &list_model_->History();
        // Undo and redo follow the history's signals whenever a step is pushed, undone or redone.
        connect(history, &QUndoStack::canUndoChanged, this, [this] { UpdateActions(); });
        connect(history, &QUndoStack::canRedoChanged, this, [this] { UpdateActions(); });
    }
    // Also runs when the cast fails, which turns the editing actions off.
    UpdateActions();
}

// The editor is found as the index widget at the current index; outside EditingState, or with no
// editor there, nothing happens.
void MusicGridView::CommitOpenEdit() {
    if (state() != QAbstractItemView::EditingState) {
        return;
    }
    QWidget* editor = indexWidget(currentIndex());
    if (editor == nullptr) {
        return;
    }
    // commitData goes through the delegate to MusicListModel::setData, so the typed text becomes
    // its own undo step before the command runs.
    commitData(editor);
    // NoHint closes the editor without moving to another cell.
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// Only the default WindowShortcut context is narrowed to the grid; an action given another context
// keeps it.
void MusicGridView::AddContextAction(QAction* action, bool separated) {
    if (separated) {
        AddSeparator();
    }
    if (action->shortcutContext() == Qt::WindowShortcut) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    addAction(action);
}

// Kept in tell_ as well, so a GridEdits built later by setModel also gets it.
void MusicGridView::SetMessageSink(std::function<void(const QString&)> sink) {
    tell_ = std::move(sink);
    if (edits_) {
        edits_->SetMessageSink(tell_);
    }
}

void MusicGridView::SetEditingEnabled(bool enabled) {
    editing_enabled_ = enabled;
    UpdateActions();
}

QAction* MusicGridView::AddEditAction(const char* text, QList<QKeySequence> keys,
                                      void (GridEdits::*run)()) {
    auto* action = new QAction(QString::fromUtf8(text), this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // run is captured by value; each action calls a different GridEdits member on whichever
    // GridEdits exists when it fires.
    connect(action, &QAction::triggered, this, [this, run] {
        // A cell being edited is committed first, as before a command.
        CommitOpenEdit();
        // With no MusicListModel there is no GridEdits, and the action does nothing.
        if (edits_) {
            ((*edits_).*run)();
        }
    });
    addAction(action);
    return action;
}

void MusicGridView::AddSeparator() {
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    addAction(separator);
}

void MusicGridView::UpdateActions() {
    // list_model_ is dereferenced below only when editable is true, which requires edits_, which
    // exists only when list_model_ is set.
    const bool editable = edits_ != nullptr && editing_enabled_;
    for (QAction* action : {cut_, paste_, clear_, fill_down_, same_artist_}) {
        if (action != nullptr) {
            action->setEnabled(editable);
        }
    }
    if (undo_ != nullptr) {
        undo_->setEnabled(editable && list_model_->History().canUndo());
    }
    if (redo_ != nullptr) {
        redo_->setEnabled(editable && list_model_->History().canRedo());
    }
}

}  // namespace musictidy
