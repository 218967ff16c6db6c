/*
 * Answers a command's requests on the console: the pick methods return answers fixed at
 * construction, notices become lines on the message stream, and progress is one redrawn line on an
 * optional second stream. Each draw leaves the progress line open, and FinishProgress closes it
 * before any message or row-sink output, so text never starts in the middle of the bar. RowEnded
 * also counts ended rows and moved files for the caller's summary.
 */
#include "cli/console_ui.h"

#include <utility>

#include "messages/notice_text.h"

namespace musictidy {

// A CR followed by LF becomes a single LF, not two; for example "a\r\nb\rc" gives "a\nb\nc".
std::string ToTerminalLines(const std::string& text) {
    std::string lines;
    lines.reserve(text.size());
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            lines.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            lines.push_back(text[i]);
        }
    }
    return lines;
}

ConsoleUi::ConsoleUi(Answers answers, std::ostream& out, std::ostream* progress, Language language)
    : answers_(std::move(answers)), language_(language), out_(out), progress_(progress) {}

void ConsoleUi::Tell(const Notice& notice) {
    ShowMessage(NoticeText(notice, language_));
}

// Every row is counted even when no sink is set; only done rows add to the moved files.
void ConsoleUi::RowEnded(const RowOutcome& outcome) {
    ++rows_ended_;
    files_moved_ += outcome.kind == RowOutcome::Kind::kDone ? 1 : 0;
    if (row_sink_) {
        FinishProgress();
        row_sink_(outcome);
    }
}

void ConsoleUi::ShowMessage(const std::string& text) {
    FinishProgress();
    out_ << ToTerminalLines(text) << '\n';
    out_.flush();
}

void ConsoleUi::SetProgressRange(int maximum) {
    // A maximum below 1 is raised to 1, so DrawProgress never divides by zero; resetting
    // drawn_permille_ to -1 makes the next position always draw.
    maximum_ = maximum < 1 ? 1 : maximum;
    position_ = 0;
    drawn_permille_ = -1;
}

void ConsoleUi::SetProgressPosition(int position) {
    position_ = position;
    DrawProgress();
}

void ConsoleUi::DrawProgress() {
    if (progress_ == nullptr) {
        return;
    }
    // For example, position 3 of 8 gives 375 permille and 15 of the 40 cells filled; the bar is
    // redrawn only when the permille changes.
    const long long permille = 1000LL * position_ / maximum_;
    if (permille == drawn_permille_) {
        return;  // nothing visible changed: keep the per-row cost at a comparison
    }
    drawn_permille_ = static_cast<int>(permille);
    constexpr int kWidth = 40;
    const auto filled = static_cast<int>(permille * kWidth / 1000);
    std::string bar(static_cast<std::size_t>(kWidth), ' ');
    // The loop also stops at kWidth, so a position past the maximum cannot write beyond the bar.
    for (int i = 0; i < filled && i < kWidth; ++i) {
        bar[static_cast<std::size_t>(i)] = '#';
    }
    *progress_ << "\r[" << bar << "] " << position_ << '/' << maximum_;
    progress_->flush();
    line_open_ = true;
}

void ConsoleUi::FinishProgress() {
    if (progress_ != nullptr && line_open_) {
        *progress_ << '\n';
        progress_->flush();
        line_open_ = false;
    }
}

}  // namespace musictidy
