#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "app/dialog_provider.h"
#include "messages/outcome_text.h"

namespace musictidy::testing {

// Dialogs that answer from scripts and record what the window showed.
class ScriptedDialogs : public DialogProvider {
public:
    // Every text the window showed through these dialogs.
    std::vector<QString> ShownTexts() const {
        std::vector<QString> texts(questions.begin(), questions.end());
        texts.insert(texts.end(), detail_offers.begin(), detail_offers.end());
        texts.insert(texts.end(), abouts.begin(), abouts.end());
        for (const Box& box : boxes) {
            texts.push_back(box.title + QStringLiteral("\n") + box.text);
        }
        for (const OutcomeTable& table : tables) {
            texts.push_back(table.title + QStringLiteral("\n") + table.summary);
            for (const RowOutcome& row : table.rows) {
                texts.push_back(
                    QString::fromStdString(OutcomeText(row, table.dry_run, Language::kJapanese)));
            }
        }
        for (const auto& history : histories) {
            for (const RunListRow& run : history) {
                texts.push_back(run.command + QStringLiteral(" ") + run.moves +
                                QStringLiteral(" ") + run.state);
            }
        }
        return texts;
    }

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

    // Questions, answered in order; yes when none is left.
    std::deque<bool> ask_answers;
    std::vector<QString> questions;
    // "詳細…" pressed after a run's counts, in order; no when none is left.
    std::deque<bool> details_answers;
    std::vector<QString> detail_offers;
    // "実行" pressed in a preview's table, in order; no when none is left.
    std::deque<bool> run_answers;
    std::vector<OutcomeTable> tables;
    // The run chosen in the history, in order; none when none is left.
    std::deque<std::optional<int>> run_picks;
    std::vector<std::vector<RunListRow>> histories;
    std::vector<QString> abouts;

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
    bool Ask(QWidget*, const QString&, const QString& text) override {
        questions.push_back(text);
        return Next(ask_answers, true);
    }
    bool ShowMessageOfferingDetails(QWidget*, const QString&, const QString& text) override {
        detail_offers.push_back(text);
        return Next(details_answers, false);
    }
    bool ShowOutcomeTable(QWidget*, const OutcomeTable& table) override {
        tables.push_back(table);
        return Next(run_answers, false);
    }
    std::optional<int> PickRunToUndo(QWidget*, const QString&,
                                     const std::vector<RunListRow>& runs) override {
        histories.push_back(runs);
        if (run_picks.empty()) {
            return std::nullopt;
        }
        const std::optional<int> pick = run_picks.front();
        run_picks.pop_front();
        return pick;
    }
    void ShowAbout(QWidget*, const QString&, const QString& text) override {
        abouts.push_back(text);
    }

private:
    static bool Next(std::deque<bool>& answers, bool otherwise) {
        if (answers.empty()) {
            return otherwise;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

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
