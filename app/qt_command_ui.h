#pragma once

#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <vector>

#include "app/dialog_provider.h"
#include "model/command_ui.h"

class QProgressBar;
class QWidget;

namespace musictidy {

// "<description> (<pattern>)", unless the description already ends with that
// pattern in brackets, as "CSVファイル (*.csv)" does.
QString NameFilterFor(const FileDialogOptions& options);

// A folder path as the commands want it: no final '/', unless it is the root
// ("/", or a drive's root such as "C:/" on Windows).
QString WithoutFinalSeparator(QString folder);

// A path from Qt's dialogs as the commands want it: with the system's separators
// (Qt gives '/' on Windows too, where the lists and messages show '\').
QString NativePath(const QString& path);

// The text of a message box: CR LF starts a new line.
QString MessageBoxText(const std::string& text);

// How a command reaches the user from the window: the window's dialogs, its
// progress bar and its event loop. Text crosses between UTF-8 and QString here.
class QtCommandUi : public CommandUi {
public:
    // `refresh_grid` brings the grid up to date with the music list; it runs
    // before waiting events are let through and before every dialog and message,
    // so the window behind them shows the list as it is.
    QtCommandUi(QWidget& window, DialogProvider& dialogs, QString title, QProgressBar& progress,
                std::function<void()> refresh_grid);

    // Where the user's request to stop is read (the window's Esc and close box).
    void SetStopFlag(const bool* stop_requested) { stop_requested_ = stop_requested; }
    // Where each row's outcome is kept, for the message after a run.
    void SetOutcomeSink(std::vector<RowOutcome>* outcomes) { outcomes_ = outcomes; }
    // Told of each notice before it is shown (the window sets the grid's widths).
    void SetNoticeHook(std::function<void(const Notice&)> hook) { notice_hook_ = std::move(hook); }
    // Messages are not shown (a preview's dry run has a table instead).
    void SetQuiet(bool quiet) { quiet_ = quiet; }

    std::optional<std::string> PickFolder() override;
    std::optional<std::string> PickSaveFile(const FileDialogOptions& options) override;
    std::optional<std::string> PickOpenFile(const FileDialogOptions& options) override;
    void Tell(const Notice& notice) override;
    void SetProgressRange(int maximum) override;
    void SetProgressPosition(int position) override;
    // Lets events run at most about 60 times a second, so calling it after
    // every one of 50,000 rows costs next to nothing.
    void ProcessEvents() override;
    // The bar runs back and forth until the next range.
    void SetProgressBusy() override;
    bool StopRequested() override;
    void RowEnded(const RowOutcome& outcome) override;

private:
    void ShowMessage(const std::string& text);
    void RefreshGrid();
    FileDialogRequest RequestFor(const FileDialogOptions& options) const;

    QWidget& window_;
    DialogProvider& dialogs_;
    QString title_;
    QProgressBar& progress_;
    std::function<void()> refresh_grid_;
    std::function<void(const Notice&)> notice_hook_;
    QElapsedTimer since_events_;
    const bool* stop_requested_ = nullptr;
    std::vector<RowOutcome>* outcomes_ = nullptr;
    bool quiet_ = false;
};

}  // namespace musictidy
