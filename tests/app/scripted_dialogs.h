#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "app/dialog_provider.h"

namespace musictidy::testing {

// Dialogs that answer from scripts and record what the window showed.
class ScriptedDialogs : public DialogProvider {
public:
    struct Box {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };

    // Answers, taken in order; an empty optional (or none left) is a cancel.
    std::deque<std::optional<QString>> folder_answers;
    std::deque<std::optional<QString>> file_answers;

    std::vector<FileDialogRequest> save_requests;
    std::vector<FileDialogRequest> open_requests;
    std::vector<Box> boxes;

    std::optional<QString> PickFolder(QWidget*) override { return Take(folder_answers); }
    std::optional<QString> PickSaveFile(QWidget*, const FileDialogRequest& request) override {
        save_requests.push_back(request);
        return Take(file_answers);
    }
    std::optional<QString> PickOpenFile(QWidget*, const FileDialogRequest& request) override {
        open_requests.push_back(request);
        return Take(file_answers);
    }
    void ShowMessageBox(QWidget*, QMessageBox::Icon icon, const QString& title,
                        const QString& text) override {
        boxes.push_back(Box{icon, title, text});
    }

private:
    static std::optional<QString> Take(std::deque<std::optional<QString>>& answers) {
        if (answers.empty()) {
            return std::nullopt;
        }
        // Built as a plain QString first: GCC cannot see that a copied
        // optional<QString> is initialised and warns at -O2.
        const bool answered = answers.front().has_value();
        QString text = answered ? *answers.front() : QString();
        answers.pop_front();
        if (!answered) {
            return std::nullopt;
        }
        return text;
    }
};

}  // namespace musictidy::testing
