#pragma once

#include <memory>

#include "app/dialog_provider.h"

namespace musictidy {

// A message box as the window shows it: the title, the icon, the text as plain
// text (a file name is never read as markup), one "OK" button that Esc and the
// close button press too.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                            const QString& title, const QString& text);

// The real dialogs: Qt's folder and file dialogs and message boxes.
class QtDialogs : public DialogProvider {
public:
    std::optional<QString> PickFolder(QWidget* parent) override;
    std::optional<QString> PickSaveFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QString> PickOpenFile(QWidget* parent, const FileDialogRequest& request) override;
    void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                        const QString& text) override;
    bool Ask(QWidget* parent, const QString& title, const QString& text) override;
    bool ShowMessageOfferingDetails(QWidget* parent, const QString& title,
                                    const QString& text) override;
    bool ShowOutcomeTable(QWidget* parent, const OutcomeTable& table) override;
    std::optional<int> PickRunToUndo(QWidget* parent, const QString& title,
                                     const std::vector<RunListRow>& runs) override;
    void ShowAbout(QWidget* parent, const QString& title, const QString& text) override;
};

}  // namespace musictidy
