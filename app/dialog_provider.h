#pragma once

#include <QMessageBox>
#include <QString>
#include <optional>

class QWidget;

namespace musictidy {

// What a file dialog is asked to offer, in Qt's terms.
struct FileDialogRequest {
    QString name_filter;  // "CSVファイル (*.csv)"
    QString default_suffix;
    QString initial_name;  // empty for none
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
};

}  // namespace musictidy
