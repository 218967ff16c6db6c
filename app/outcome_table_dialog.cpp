/*
 * Shows a run's outcomes in a read-only table with four columns, under the summary text and above
 * the buttons. The Run button, which exists only when the table offers a run, accepts the dialog,
 * and Close rejects it, so the caller learns the choice from the dialog's result. An event filter
 * on the table turns the platform's copy key into a copy of the selected rows as tab-separated
 * text with a title line.
 */
#include "app/outcome_table_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "messages/outcome_text.h"

namespace musictidy {

namespace {

// Without ItemIsEditable the cells can be selected but not changed; the tooltip gives text that
// elision cut off.
QTableWidgetItem* Item(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setToolTip(text);
    return item;
}

}  // namespace

OutcomeTableDialog::OutcomeTableDialog(QWidget* parent, const OutcomeTable& table)
    : QDialog(parent) {
    setObjectName(QStringLiteral("OutcomeTableDialog"));
    setWindowTitle(table.title);
    resize(900, 520);
    auto* layout = new QVBoxLayout(this);
    auto* summary = new QLabel(table.summary, this);
    summary->setTextFormat(Qt::PlainText);
    layout->addWidget(summary);

    // One table row per outcome, in the order given.
    table_ = new QTableWidget(static_cast<int>(table.rows.size()), 4, this);
    table_->setObjectName(QStringLiteral("OutcomeTable"));
    table_->setHorizontalHeaderLabels({QStringLiteral("行"), QStringLiteral("ファイル"),
                                       QStringLiteral("新しい名前・移動先"),
                                       QStringLiteral("結果")});
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(22);
    table_->setWordWrap(false);
    // Long paths lose their beginning, not the file's name.
    table_->setTextElideMode(Qt::ElideLeft);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // 10,000 rows fill at once: no sorting, no per-row resizing while filling.
    table_->setUpdatesEnabled(false);
    for (int row = 0; row < static_cast<int>(table.rows.size()); ++row) {
        const RowOutcome& outcome = table.rows[static_cast<std::size_t>(row)];
        // Column 0 shows the outcome's row in the list, not its position in this table.
        table_->setItem(row, 0, Item(QString::number(outcome.row)));
        table_->setItem(row, 1, Item(QString::fromStdString(outcome.from)));
        table_->setItem(row, 2, Item(QString::fromStdString(outcome.to)));
        table_->setItem(
            row, 3,
            Item(QString::fromStdString(OutcomeText(outcome, table.dry_run, Language::kJapanese))));
    }
    table_->setUpdatesEnabled(true);
    table_->setColumnWidth(0, 50);
    table_->setColumnWidth(1, 320);
    table_->setColumnWidth(2, 320);
    // The result column takes whatever width the first three leave.
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->installEventFilter(this);
    layout->addWidget(table_);

    auto* buttons = new QDialogButtonBox(this);
    if (table.offer_run) {
        QPushButton* run = buttons->addButton(QStringLiteral("実行"), QDialogButtonBox::AcceptRole);
        run->setObjectName(QStringLiteral("RunButton"));
    }
    QPushButton* close = buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("CloseButton"));
    // Enter presses Close, so a preview is not run by accident.
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// The title line is always there, even with no row selected; each line, the last included, ends in
// a newline.
QString OutcomeTableDialog::SelectedRowsAsText() const {
    QStringList lines;
    QStringList titles;
    for (int column = 0; column < table_->columnCount(); ++column) {
        titles << table_->horizontalHeaderItem(column)->text();
    }
    lines << titles.join(QLatin1Char('\t'));
    for (int row = 0; row < table_->rowCount(); ++row) {
        // A row counts only if all of its cells are selected, which row selection ensures.
        if (!table_->selectionModel()->isRowSelected(row, QModelIndex())) {
            continue;
        }
        QStringList cells;
        for (int column = 0; column < table_->columnCount(); ++column) {
            // Never null: the constructor fills every cell of every row.
            cells << table_->item(row, column)->text();
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool OutcomeTableDialog::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes the key, so the table's own copy handling does not run.
    if (watched == table_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(SelectedRowsAsText());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace musictidy
