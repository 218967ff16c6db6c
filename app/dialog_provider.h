#pragma once

#include <QMessageBox>
#include <QString>
#include <optional>
#include <vector>

#include "model/row_outcome.h"

class QWidget;

namespace musictidy {

// What a file dialog is asked to offer, in Qt's terms.
struct FileDialogRequest {
    QString name_filter;  // "CSVファイル (*.csv)"
    QString default_suffix;
    QString initial_name;  // empty for none
};

// The rows of a run, or of its dry run, for the table that shows them.
struct OutcomeTable {
    QString title;
    QString summary;               // the counts
    std::vector<RowOutcome> rows;  // in the order to show
    bool dry_run = false;
    bool offer_run = false;  // a preview: "実行" beside "閉じる"
};

// One recorded run as the history lists it.
struct RunListRow {
    QString started;
    QString command;
    QString moves;
    QString state;
};

// The window's modal dialogs: the pickers and the message boxes. The window
// uses real Qt dialogs; tests give it scripted answers instead.
class DialogProvider {
public:
    virtual ~DialogProvider() = default;

    // Each returns nothing when the user cancels.
    virtual std::optional<QString> PickFolder(QWidget* parent) = 0;
    virtual std::optional<QString> PickSaveFile(QWidget* parent,
                                                const FileDialogRequest& request) = 0;
    virtual std::optional<QString> PickOpenFile(QWidget* parent,
                                                const FileDialogRequest& request) = 0;

    // A modal box with one "OK" button; returns when the user has closed it.
    virtual void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                const QString& text) = 0;

    // A question with "はい" and "いいえ"; true for yes.
    virtual bool Ask(QWidget* parent, const QString& title, const QString& text) = 0;

    // A message with "OK" and "詳細…"; true when the user asked for the details.
    virtual bool ShowMessageOfferingDetails(QWidget* parent, const QString& title,
                                            const QString& text) = 0;

    // The table of rows and their outcomes; true when the user chose "実行".
    virtual bool ShowOutcomeTable(QWidget* parent, const OutcomeTable& table) = 0;

    // The recorded runs, newest last; the one the user chose to undo, if any.
    virtual std::optional<int> PickRunToUndo(QWidget* parent, const QString& title,
                                             const std::vector<RunListRow>& runs) = 0;

    // The program's name, version and the licences of what it ships.
    virtual void ShowAbout(QWidget* parent, const QString& title, const QString& text) = 0;
};

}  // namespace musictidy
