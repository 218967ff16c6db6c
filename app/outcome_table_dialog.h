#pragma once

#include <QDialog>

#include "app/dialog_provider.h"

class QTableWidget;

namespace musictidy {

// A run's rows in a table: the row, the file as it is, its new name or place, and
// how it ended (or would end), with the counts above and "実行" (for a preview)
// and "閉じる" below.
class OutcomeTableDialog : public QDialog {
public:
    OutcomeTableDialog(QWidget* parent, const OutcomeTable& table);

    QTableWidget* Table() const noexcept { return table_; }

    // The selected rows (every row after Ctrl+A) with the column titles, as
    // tab-separated lines for a spreadsheet: what Ctrl+C in the table copies.
    QString SelectedRowsAsText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidget* table_ = nullptr;
};

}  // namespace musictidy
