#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "messages/notice_text.h"
#include "messages/outcome_text.h"
#include "model/command_ui.h"

namespace musictidy::testing {

// A CommandUi that answers from scripts and records what the command showed.
class ScriptedUi : public CommandUi {
public:
    // Answers, taken in order; an empty optional is a cancelled dialog.
    // A dialog with no answer left is cancelled.
    std::deque<std::optional<std::string>> folder_answers;
    std::deque<std::optional<std::string>> save_answers;
    std::deque<std::optional<std::string>> open_answers;

    // What the command did.
    std::vector<std::string> messages;
    std::vector<Notice> notices;
    std::vector<RowOutcome> outcomes;
    std::vector<FileDialogOptions> save_dialogs;
    std::vector<FileDialogOptions> open_dialogs;
    int folder_dialogs = 0;
    int progress_maximum = -1;
    int progress_position = -1;
    int progress_range_calls = 0;
    int events_processed = 0;

    std::optional<std::string> PickFolder() override {
        ++folder_dialogs;
        return Take(folder_answers);
    }
    std::optional<std::string> PickSaveFile(const FileDialogOptions& options) override {
        save_dialogs.push_back(options);
        return Take(save_answers);
    }
    std::optional<std::string> PickOpenFile(const FileDialogOptions& options) override {
        open_dialogs.push_back(options);
        return Take(open_answers);
    }
    // Notices as the window words them.
    void Tell(const Notice& notice) override {
        notices.push_back(notice);
        messages.push_back(NoticeText(notice, Language::kJapanese));
    }
    void RowEnded(const RowOutcome& outcome) override { outcomes.push_back(outcome); }
    void SetProgressRange(int maximum) override {
        ++progress_range_calls;
        progress_maximum = maximum;
        progress_position = 0;
    }
    void SetProgressPosition(int position) override { progress_position = position; }
    void ProcessEvents() override { ++events_processed; }

    // The rows' outcomes as a dry run's lines in English ("move" for a sort).
    std::vector<std::string> Lines(bool sort) const {
        std::vector<std::string> lines;
        for (const RowOutcome& outcome : outcomes) {
            lines.push_back(OutcomeLine(outcome, sort, Language::kEnglish));
        }
        return lines;
    }

private:
    static std::optional<std::string> Take(std::deque<std::optional<std::string>>& answers) {
        if (answers.empty()) {
            return std::nullopt;
        }
        auto answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }
};

}  // namespace musictidy::testing
