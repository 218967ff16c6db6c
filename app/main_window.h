#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/column_widths.h"
#include "app/dialog_provider.h"
#include "app/window_commands.h"
#include "model/command_ui.h"
#include "model/music_list.h"
#include "model/places.h"
#include "model/row_outcome.h"

class QAction;
class QProgressBar;
class QPushButton;
class QShortcut;
class QTimer;

namespace musictidy {

class ListKeeper;
class MusicGridView;
class MusicListModel;

// How the window runs a command (see TForm1::RunCommand).
struct RunStyle {
    // Fills cells and records that as an undo step of its own.
    bool keeps_history = false;
    // Replaces the whole list (a scan, a load): one undo step named `label`, and
    // the list as it was when the user stops it.
    bool replaces_list = false;
    // Moves files (rename, sort, undo): each row's outcome is kept, and a message
    // with the counts follows when rows were skipped or failed.
    bool moves_files = false;
    // A preview: messages held back, each row's outcome kept for its table, a
    // failure shown there rather than in an error box.
    bool preview = false;
    QString label = {};
};

// The program's one window: seven command buttons, the music list's grid and
// two progress bars. Each button's click handler runs one command.
class TForm1 : public QWidget {
public:
    // Keeps what outlives a run in `places`. Without `dialogs` the window uses Qt's
    // real dialogs; without `commands`, the real commands.
    explicit TForm1(Places places, std::unique_ptr<DialogProvider> dialogs = nullptr,
                    std::optional<WindowCommands> commands = std::nullopt,
                    QWidget* parent = nullptr);
    ~TForm1() override;

    void Button1Click();   // 開く
    void Button6Click();   // MP3・M4a抽出
    void Button3Click();   // CSV保存
    void Button4Click();   // CSV読込
    void Button5Click();   // ファイル名書換
    void Button10Click();  // アーティスト別整理
    void Button7Click();   // 終了

    // The grid's context menu beyond editing.
    void PreviewRename();            // ファイル名書換のプレビュー…
    void PreviewSort();              // アーティスト別整理のプレビュー…
    void UndoLatestRun();            // ファイル名書換・整理を元に戻す…
    void ShowRunHistory();           // 操作の履歴…
    void RestoreLastSessionsList();  // 前回終了時の一覧を復元
    void ShowAboutBox();             // このプログラムについて

    const MusicList& List() const noexcept { return FMusicList; }
    const ColumnWidths& Widths() const noexcept { return FColumnWidths; }
    const std::string& SelectedFolder() const noexcept { return FSelectedFolder; }
    bool RunningCommand() const noexcept { return FRunning; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void FormCreate();
    // The one place that runs a command and shows what it failed with. A command
    // that changes the list ends the undo history, unless it only fills cells and
    // records that as one undo step of its own (`keeps_history`).
    void RunCommand(const std::function<void(CommandUi&)>& command, const RunStyle& style = {});
    void AddContextActions();
    // Esc or the close box while a command runs: "中止しますか？".
    void AskToStop();
    // The message after a run that skipped or failed rows, with its details.
    void ShowRunOutcomes(int listed_rows);
    // After the failure that ended a run: what it moved, what it did not reach, and
    // how to take it back.
    void ShowWhereTheRunStopped(int listed_rows);
    void UndoRun(const std::string& journal);
    void KeepList();
    // Fills the empty English cells of `rows` with suggestions, as one undo step.
    void SuggestEnglishNames(int first_row, int last_row);
    void SetCommandButtonsEnabled(bool enabled);
    // Brings the grid up to date with the music list: shape, cells, column widths.
    void SyncGrid();
    void ColumnResized(int column, int width);

    std::unique_ptr<DialogProvider> FDialogs;
    Places FPlaces;
    WindowCommands FCommands;
    QString FTitle;

    MusicList FMusicList;
    ColumnWidths FColumnWidths = StartWidths();  // the grid's, kept with its undo steps
    std::string FSelectedFolder;
    bool FRunning = false;
    bool FCloseRequested = false;
    bool FSyncingGrid = false;
    bool FStopRequested = false;
    std::vector<RowOutcome> FOutcomes;
    std::unique_ptr<ListKeeper> FKeeper;

    QPushButton* Button1 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    MusicGridView* StringGrid1 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button10 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QPushButton* Button6 = nullptr;
    MusicListModel* FGridModel = nullptr;
    QShortcut* FStopShortcut = nullptr;
    QAction* FNameOrderAction = nullptr;  // persons' names given name first
    QTimer* FKeepTimer = nullptr;
};

}  // namespace musictidy
