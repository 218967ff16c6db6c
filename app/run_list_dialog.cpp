#include "app/run_list_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace musictidy {

RunListDialog::RunListDialog(QWidget* parent, const QString& title,
                             const std::vector<RunListRow>& runs)
    : QDialog(parent) {
    setObjectName(QStringLiteral("RunListDialog"));
    setWindowTitle(title);
    resize(760, 420);
    auto* layout = new QVBoxLayout(this);
    table_ = new QTableWidget(static_cast<int>(runs.size()), 4, this);
    table_->setHorizontalHeaderLabels({QStringLiteral("開始"), QStringLiteral("操作"),
                                       QStringLiteral("移動"), QStringLiteral("状態")});
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < static_cast<int>(runs.size()); ++row) {
        const RunListRow& run = runs[static_cast<std::size_t>(row)];
        const QString cells[] = {run.started, run.command, run.moves, run.state};
        for (int column = 0; column < 4; ++column) {
            table_->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
    }
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    if (!runs.empty()) {
        table_->selectRow(static_cast<int>(runs.size()) - 1);
    }
    layout->addWidget(table_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* undo =
        buttons->addButton(QStringLiteral("元に戻す"), QDialogButtonBox::AcceptRole);
    undo->setEnabled(!runs.empty());
    buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(table_, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons);
}

std::optional<int> RunListDialog::Chosen() const {
    const int row = table_->currentRow();
    if (row < 0) {
        return std::nullopt;
    }
    return row;
}

}  // namespace musictidy
