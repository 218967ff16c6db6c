// The window's context-menu commands around Rename and Sort by artist: their
// previews, undo and the history of runs, the list kept from the last session,
// and the about box.
#include <QAction>
#include <optional>

#include "app/about_text.h"
#include "app/fixed_folder_ui.h"
#include "app/list_follows_undo.h"
#include "app/list_keeper.h"
#include "app/main_window.h"
#include "app/music_grid_view.h"
#include "app/qt_command_ui.h"
#include "app/run_texts.h"
#include "messages/outcome_text.h"
#include "messages/phrase.h"
#include "messages/run_text.h"
#include "model/remembered_names.h"
#include "platform/command_error.h"
#include "platform/state_folder.h"
#include "reorganise/journal_format.h"
#include "reorganise/journal_reader.h"
#include "reorganise/rename_command.h"
#include "reorganise/sort_command.h"
#include "reorganise/undo_command.h"

namespace musictidy {

namespace {

QString PlanCounts(const std::vector<RowOutcome>& rows) {
    int done = 0;
    int skipped = 0;
    int failed = 0;
    for (const RowOutcome& row : rows) {
        done += row.kind == RowOutcome::Kind::kDone ? 1 : 0;
        skipped += row.kind == RowOutcome::Kind::kSkipped ? 1 : 0;
        failed += row.kind == RowOutcome::Kind::kFailed ? 1 : 0;
    }
    return QStringLiteral("実行: %1 件　スキップ: %2 件　失敗: %3 件")
        .arg(done)
        .arg(skipped)
        .arg(failed);
}

}  // namespace

void TForm1::AddContextActions() {
    const auto add = [this](const char* name, const char* text, QKeySequence key, bool separated,
                            void (TForm1::*run)()) {
        auto* action = new QAction(QString::fromUtf8(text), StringGrid1);
        action->setObjectName(QString::fromUtf8(name));
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, [this, run] { (this->*run)(); });
        StringGrid1->AddContextAction(action, separated);
    };
    add("PreviewRenameAction", "ファイル名書換のプレビュー…",
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), true, &TForm1::PreviewRename);
    add("PreviewSortAction", "アーティスト別整理のプレビュー…",
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), false, &TForm1::PreviewSort);
    add("UndoRunAction", "ファイル名書換・整理を元に戻す…",
        QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z), true, &TForm1::UndoLatestRun);
    add("HistoryAction", "操作の履歴…", QKeySequence(Qt::CTRL | Qt::Key_H), false,
        &TForm1::ShowRunHistory);
    add("RestoreListAction", "前回終了時の一覧を復元",
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), true, &TForm1::RestoreLastSessionsList);
    add("AboutAction", "このプログラムについて", QKeySequence(Qt::Key_F1), true,
        &TForm1::ShowAboutBox);
}

void TForm1::PreviewRename() {
    RunCommand([this](CommandUi& ui) { RenameCommand(FMusicList, ui, FPlaces, DryRun{}); },
               {.preview = true});
    const OutcomeTable table{QStringLiteral("ファイル名書換のプレビュー"), PlanCounts(FOutcomes),
                             OutcomesForTable(FOutcomes), true, true};
    FOutcomes.clear();
    if (!FRunning && FDialogs->ShowOutcomeTable(this, table)) {
        Button5Click();
    }
}

void TForm1::PreviewSort() {
    std::optional<std::string> destination;
    RunCommand(
        [this, &destination](CommandUi& ui) {
            destination = ui.PickFolder();
            if (destination) {
                FixedFolderUi chosen(ui, *destination);
                SortByArtistCommand(FMusicList, chosen, FPlaces, DryRun{});
            }
        },
        {.preview = true});
    if (!destination || FRunning) {
        return;
    }
    const OutcomeTable table{QStringLiteral("アーティスト別整理のプレビュー：%1")
                                 .arg(QString::fromStdString(*destination)),
                             PlanCounts(FOutcomes), OutcomesForTable(FOutcomes), true, true};
    if (FDialogs->ShowOutcomeTable(this, table)) {
        // Exactly as the button would, into the destination the preview showed.
        RunCommand(
            [this, &destination](CommandUi& ui) {
                FixedFolderUi chosen(ui, *destination);
                FCommands.sort_by_artist(FMusicList, chosen);
            },
            {.moves_files = true});
    }
}

void TForm1::UndoLatestRun() {
    if (FRunning) {
        return;
    }
    std::string journal;
    try {
        journal = LatestJournal(FPlaces.journal_folder);
    } catch (const UndoRefused& refusal) {
        const bool none_left = refusal.Reason() == UndoRefused::Why::kNoRunLeft;
        FDialogs->ShowMessageBox(
            this, none_left ? QMessageBox::Information : QMessageBox::Critical, FTitle,
            MessageBoxText(none_left ? std::string(Words(Phrase::kNoRunToUndo, Language::kJapanese))
                                     : UndoRefusalText(refusal, Language::kJapanese)));
        return;
    } catch (const CommandError& error) {
        FDialogs->ShowMessageBox(this, QMessageBox::Critical, FTitle,
                                 MessageBoxText(error.Message()));
        return;
    }
    UndoRun(journal);
}

void TForm1::UndoRun(const std::string& journal) {
    RunCommand(
        [this, &journal](CommandUi& ui) {
            std::optional<ListFollowsUndo> follow;
            UndoOptions options;
            options.confirm = [this, &follow](const Journal& run) {
                if (!FDialogs->Ask(this, FTitle, UndoQuestion(run))) {
                    return false;
                }
                follow.emplace(FMusicList, run);
                return true;
            };
            // After a rename is undone the rows name the old files again.
            options.moved_back = [&follow](const JournalMove& move) { follow->MovedBack(move); };
            UndoCommand(journal, ui, options);
        },
        {.moves_files = true});
}

void TForm1::ShowRunHistory() {
    if (FRunning) {
        return;
    }
    // A run undone already is said so, and the history stays open for another choice.
    for (;;) {
        const std::vector<std::string> journals = JournalFiles(FPlaces.journal_folder);
        std::vector<RunListRow> runs;
        std::vector<std::string> undone;  // when each run was undone; empty if not
        for (const std::string& path : journals) {
            try {
                const Journal journal = ReadJournal(path);
                runs.push_back(RunListRowOf(journal, JournalInUse(path)));
                undone.push_back(journal.undone);
            } catch (const std::exception&) {
                // No journal, or one that cannot be read.
                runs.push_back(RunListRow{QStringLiteral("?"), QStringLiteral("?"),
                                          QStringLiteral("?"), QStringLiteral("読み取れません")});
                undone.emplace_back();
            }
        }
        const std::optional<int> chosen =
            FDialogs->PickRunToUndo(this, QStringLiteral("操作の履歴"), runs);
        if (!chosen || *chosen < 0 || *chosen >= static_cast<int>(journals.size())) {
            return;
        }
        const auto index = static_cast<std::size_t>(*chosen);
        if (!undone[index].empty()) {
            FDialogs->ShowMessageBox(
                this, QMessageBox::Information, FTitle,
                QString::fromStdString(
                    Say(Phrase::kRefusedUndoneAlready, Language::kJapanese, {undone[index]})));
            continue;
        }
        UndoRun(journals[index]);
        return;
    }
}

void TForm1::RestoreLastSessionsList() {
    if (FRunning) {
        return;
    }
    StringGrid1->CommitOpenEdit();
    std::optional<MusicList> kept = FKeeper->LastSessionsList(FMusicList);
    if (!kept) {
        FDialogs->ShowMessageBox(this, QMessageBox::NoIcon, FTitle,
                                 QStringLiteral("前回終了時の一覧はありません。"));
        return;
    }
    RunCommand(
        [this, &kept](CommandUi& ui) {
            FMusicList.ReplaceWith(*kept);
            ui.Tell({.kind = Notice::Kind::kListRestored, .number = FMusicList.RowCount() - 1});
        },
        {.replaces_list = true, .label = QStringLiteral("前回終了時の一覧を復元")});
}

void TForm1::ShowAboutBox() {
    FDialogs->ShowAbout(this, QStringLiteral("このプログラムについて"),
                        AboutText(QString::fromStdString(FPlaces.state_folder),
                                  QString::fromStdString(FPlaces.names_file)));
}

}  // namespace musictidy
