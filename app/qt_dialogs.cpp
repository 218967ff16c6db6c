#include "app/qt_dialogs.h"

#include <QFileDialog>
#include <QPushButton>

#include "app/outcome_table_dialog.h"
#include "app/run_list_dialog.h"

namespace musictidy {

namespace {

std::optional<QString> RunFileDialog(QWidget* parent, const FileDialogRequest& request,
                                     QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    // Saving: Qt asks before replacing an existing file. Opening: only an
    // existing file can be chosen.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    dialog.setNameFilter(request.name_filter);
    dialog.setDefaultSuffix(request.default_suffix);
    if (!request.initial_name.isEmpty()) {
        dialog.selectFile(request.initial_name);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty()) {
        return std::nullopt;
    }
    return files.first();
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                            const QString& title, const QString& text) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setIcon(icon);
    box->setWindowTitle(title);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    QPushButton* ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

std::optional<QString> QtDialogs::PickFolder(QWidget* parent) {
    const QString folder = QFileDialog::getExistingDirectory(parent);
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    return folder;
}

std::optional<QString> QtDialogs::PickSaveFile(QWidget* parent, const FileDialogRequest& request) {
    return RunFileDialog(parent, request, QFileDialog::AcceptSave);
}

std::optional<QString> QtDialogs::PickOpenFile(QWidget* parent, const FileDialogRequest& request) {
    return RunFileDialog(parent, request, QFileDialog::AcceptOpen);
}

void QtDialogs::ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                               const QString& text) {
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(parent, icon, title, text);
    box->exec();
}

bool QtDialogs::Ask(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    QPushButton* yes = box.addButton(QStringLiteral("はい"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("いいえ"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

bool QtDialogs::ShowMessageOfferingDetails(QWidget* parent, const QString& title,
                                           const QString& text) {
    const std::unique_ptr<QMessageBox> box =
        MakeMessageBox(parent, QMessageBox::Warning, title, text);
    QPushButton* details = box->addButton(QStringLiteral("詳細…"), QMessageBox::ActionRole);
    box->exec();
    return box->clickedButton() == details;
}

bool QtDialogs::ShowOutcomeTable(QWidget* parent, const OutcomeTable& table) {
    OutcomeTableDialog dialog(parent, table);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<int> QtDialogs::PickRunToUndo(QWidget* parent, const QString& title,
                                            const std::vector<RunListRow>& runs) {
    RunListDialog dialog(parent, title, runs);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Chosen();
}

void QtDialogs::ShowAbout(QWidget* parent, const QString& title, const QString& text) {
    ShowMessageBox(parent, QMessageBox::Information, title, text);
}

}  // namespace musictidy
