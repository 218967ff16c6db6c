/*
 * Connects the program's commands to Qt. It picks files and folders through a DialogProvider,
 * shows notices in message boxes, drives a progress bar and lets events through while a command
 * runs. Before each dialog, message box or event pass it calls the refresh_grid callback, so the
 * grid shows what the command has changed so far. Outcomes and stop requests go through pointers
 * that are used only when they are not null, and quiet_ suppresses message boxes.
 */
#include "app/qt_command_ui.h"

#include "messages/notice_text.h"
#include "messages/phrase.h"

#include <QCoreApplication>
#include <QDir>
#include <QProgressBar>
#include <utility>

namespace musictidy {

namespace {

// Events are let through at most this often (about one frame).
constexpr qint64 kEventIntervalMs = 16;

// A cancelled dialog stays nullopt; a chosen path comes back with native separators as UTF-8.
std::optional<std::string> ToUtf8(const std::optional<QString>& text) {
    if (!text) {
        return std::nullopt;
    }
    return NativePath(*text).toStdString();
}

}  // namespace

// "Text" with "*.txt" gives "Text (*.txt)"; "Text (*.txt)" stays as it is; an empty description
// gives the pattern alone.
QString NameFilterFor(const FileDialogOptions& options) {
    const QString description = QString::fromStdString(options.filter_description);
    const QString pattern = QString::fromStdString(options.filter_pattern);
    if (description.isEmpty()) {
        return pattern;
    }
    const QString bracketed = QStringLiteral("(") + pattern + QStringLiteral(")");
    if (pattern.isEmpty() || description.endsWith(bracketed)) {
        return description;
    }
    return description + QLatin1Char(' ') + bracketed;
}

QString WithoutFinalSeparator(QString folder) {
    // "/music//" becomes "/music"; "/" alone is kept because the size must exceed 1.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) {
#ifdef Q_OS_WIN
        if (folder.size() == 3 && folder.at(1) == QLatin1Char(':')) {
            break;  // "C:/": without its '/', "C:" would name the drive's current folder
        }
#endif
        folder.chop(1);
    }
    return folder;
}

QString NativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString MessageBoxText(const std::string& text) {
    // Message boxes get plain "\n" line breaks.
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QtCommandUi::QtCommandUi(QWidget& window, DialogProvider& dialogs, QString title,
                         QProgressBar& progress, std::function<void()> refresh_grid)
    : window_(window),
      dialogs_(dialogs),
      title_(std::move(title)),
      progress_(progress),
      refresh_grid_(std::move(refresh_grid)) {}

std::optional<std::string> QtCommandUi::PickFolder() {
    RefreshGrid();
    const std::optional<QString> folder = dialogs_.PickFolder(&window_);
    if (!folder) {
        return std::nullopt;
    }
    // The trailing separator is removed before conversion, so the command gets a folder path
    // without a final separator.
    return NativePath(WithoutFinalSeparator(*folder)).toStdString();
}

std::optional<std::string> QtCommandUi::PickSaveFile(const FileDialogOptions& options) {
    RefreshGrid();
    return ToUtf8(dialogs_.PickSaveFile(&window_, RequestFor(options)));
}

std::optional<std::string> QtCommandUi::PickOpenFile(const FileDialogOptions& options) {
    RefreshGrid();
    return ToUtf8(dialogs_.PickOpenFile(&window_, RequestFor(options)));
}

void QtCommandUi::Tell(const Notice& notice) {
    // The hook sees every notice, even while quiet_ holds back the message box.
    if (notice_hook_) {
        notice_hook_(notice);
    }
    std::string text = NoticeText(notice, Language::kJapanese);
    // In the window the guesses a fill left marked are found with F8.
    if (const auto* counts = std::get_if<SuggestCounts>(&notice.details);
        counts != nullptr && counts->guesses > 0 && !counts->sure_only && !counts->dry_run) {
        text.append(" \u2014 ").append(Words(Phrase::kSuggestGuessKey, Language::kJapanese));
    }
    ShowMessage(text);
}

void QtCommandUi::ShowMessage(const std::string& text) {
    if (quiet_) {
        return;
    }
    RefreshGrid();
    dialogs_.ShowMessageBox(&window_, QMessageBox::NoIcon, title_, MessageBoxText(text));
}

void QtCommandUi::SetProgressRange(int maximum) {
    // A range of 0 to 0 would turn Qt's bar into a busy indicator.
    progress_.setRange(0, maximum < 1 ? 1 : maximum);
    progress_.setValue(0);
}

void QtCommandUi::SetProgressPosition(int position) {
    progress_.setValue(position);
}

void QtCommandUi::ProcessEvents() {
    // At most one pass every 16 ms; the first call always runs because the timer is not started
    // yet.
    if (since_events_.isValid() && since_events_.elapsed() < kEventIntervalMs) {
        return;
    }
    RefreshGrid();
    QCoreApplication::processEvents();
    // Restarted after the pass, so the interval counts from its end.
    since_events_.start();
}

void QtCommandUi::SetProgressBusy() {
    // A range of 0 to 0 makes the bar show activity without a position.
    progress_.setRange(0, 0);
}

bool QtCommandUi::StopRequested() {
    // With no flag to watch, a stop is never requested.
    return stop_requested_ != nullptr && *stop_requested_;
}

void QtCommandUi::RowEnded(const RowOutcome& outcome) {
    if (outcomes_ != nullptr) {
        outcomes_->push_back(outcome);
    }
}

void QtCommandUi::RefreshGrid() {
    if (refresh_grid_) {
        refresh_grid_();
    }
}

FileDialogRequest QtCommandUi::RequestFor(const FileDialogOptions& options) const {
    return FileDialogRequest{NameFilterFor(options), QString::fromStdString(options.default_suffix),
                             QString::fromStdString(options.initial_name)};
}

}  // namespace musictidy
