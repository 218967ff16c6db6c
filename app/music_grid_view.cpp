#include "app/music_grid_view.h"

#include <QHeaderView>

#include "app/single_line_delegate.h"

namespace musictidy {

namespace {

constexpr int kRowHeight = 24;
constexpr int kHeaderStripHeight = 6;

}  // namespace

MusicGridView::MusicGridView(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new SingleLineDelegate(this));
    setShowGrid(true);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Tab moves on to the next control, not to the next cell.
    setTabKeyNavigation(false);

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    // Every row has the same height, which keeps 50,000 rows cheap.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView* columns = horizontalHeader();
    columns->setFixedHeight(kHeaderStripHeight);
    columns->setSectionsClickable(false);
    columns->setHighlightSections(false);
    columns->setStretchLastSection(false);
    columns->setMinimumSectionSize(0);
    columns->setSectionResizeMode(QHeaderView::Interactive);
}

void MusicGridView::CommitOpenEdit() {
    if (state() != QAbstractItemView::EditingState) {
        return;
    }
    QWidget* editor = indexWidget(currentIndex());
    if (editor == nullptr) {
        return;
    }
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

}  // namespace musictidy
