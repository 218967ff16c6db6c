#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "app/dialog_provider.h"

class QTableWidget;

namespace musictidy {

// The recorded runs, one per line (time, command, moves, state), with "元に戻す"
// for the chosen one and "閉じる".
class RunListDialog : public QDialog {
public:
    RunListDialog(QWidget* parent, const QString& title, const std::vector<RunListRow>& runs);

    // The run chosen when "元に戻す" was pressed.
    std::optional<int> Chosen() const;

private:
    QTableWidget* table_ = nullptr;
};

}  // namespace musictidy
