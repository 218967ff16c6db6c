#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "messages/language.h"
#include "model/command_ui.h"

namespace musictidy {

// The command line's answer to what a command asks: folders and files come from
// the arguments, messages go to standard output, the progress bar to standard
// error (only when that is a terminal).
class ConsoleUi : public CommandUi {
public:
    struct Answers {
        std::optional<std::string> folder;
        std::optional<std::string> save_file;
        std::optional<std::string> open_file;
    };

    // Notices go to `out` in `language`.
    ConsoleUi(Answers answers, std::ostream& out, std::ostream* progress, Language language);

    std::optional<std::string> PickFolder() override { return answers_.folder; }
    std::optional<std::string> PickSaveFile(const FileDialogOptions&) override {
        return answers_.save_file;
    }
    std::optional<std::string> PickOpenFile(const FileDialogOptions&) override {
        return answers_.open_file;
    }
    void Tell(const Notice& notice) override;
    void SetProgressRange(int maximum) override;
    void SetProgressPosition(int position) override;
    void ProcessEvents() override {}
    void RowEnded(const RowOutcome& outcome) override;
    // Told each row's outcome as it ends: a dry run's lines.
    void SetRowSink(std::function<void(const RowOutcome&)> sink) { row_sink_ = std::move(sink); }
    // The rows a command ended (done, skipped or failed), and the files it moved.
    int RowsEnded() const noexcept { return rows_ended_; }
    int FilesMoved() const noexcept { return files_moved_; }

    // Ends the progress line, so what follows starts on a line of its own.
    void FinishProgress();

private:
    void ShowMessage(const std::string& text);
    void DrawProgress();

    Answers answers_;
    std::function<void(const RowOutcome&)> row_sink_;
    Language language_;
    std::ostream& out_;
    std::ostream* progress_;  // null: no progress bar
    int rows_ended_ = 0;
    int files_moved_ = 0;
    int maximum_ = 1;
    int position_ = 0;
    int drawn_permille_ = -1;
    bool line_open_ = false;
};

// Message text as lines for a terminal: CR LF and lone CR become LF.
std::string ToTerminalLines(const std::string& text);

}  // namespace musictidy
