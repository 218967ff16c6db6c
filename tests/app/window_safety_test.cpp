// What keeps the user's work in the real window, on real files: a scan or a load
// undone with Ctrl+Z, the list kept for the next session, the message after a run
// that skipped rows, previews that match the run, undo and history of runs, and a
// run stopped part-way. Only the dialogs are scripted.

#include <gmock/gmock.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QTableView>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/forwarding_command_ui.h"
#include "app/music_list_model.h"
#include "listfile/list_file_writer.h"
#include "platform/path_text.h"
#include "platform/state_folder.h"
#include "reorganise/journal_format.h"
#include "reorganise/journal_reader.h"
#include "reorganise/reorganise_fixture.h"
#include "reorganise/sort_command.h"
#include "support/mp3_fixture.h"
#include "support/temp_dir.h"
#include "support/test_places.h"
#include "support/tree_snapshot.h"
#include "window_fixture.h"

namespace musictidy::testing {
namespace {

namespace fs = std::filesystem;

class WindowSafety : public WindowTest {
protected:
    void SetUp() override {
        for (int i = 1; i <= 6; ++i) {
            WriteBytes(music_ / ("song " + std::to_string(i) + ".mp3"),
                       Mp3WithId3v2Artists({"Artist " + std::to_string(i % 2)}, 3));
        }
        fs::create_directories(dest_);
    }

    QTableView* Grid() { return Find<QTableView>("StringGrid1"); }
    void Click(const char* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }
    void Trigger(const char* action) {
        auto* found = Grid()->findChild<QAction*>(QString::fromUtf8(action));
        ASSERT_NE(found, nullptr) << action;
        found->trigger();
    }
    // A cell set as typing sets it: one undo step.
    void Type(int row, int column, const std::string& text) {
        Grid()->model()->setData(Grid()->model()->index(row, column), QString::fromStdString(text));
    }
    int RowOf(const std::string& file_name) {
        for (int row = 1; row < form->List().RowCount(); ++row) {
            if (form->List().Cell(1, row) == file_name) {
                return row;
            }
        }
        return -1;
    }
    // Open and MP3 scan of the music folder, in a window made for the test.
    void OpenAndScan(WindowCommands commands = WindowCommands(testing::TestPlaces())) {
        Create(std::move(commands));
        ShowNormal();
        dialogs->folder_answers.push_back(QString::fromStdString(Utf8FromPath(music_)));
        Click("Button1");
        Click("Button6");
        ASSERT_EQ(form->List().RowCount(), 7);
    }
    // English names and artists for every row.
    void TypeEnglish() {
        for (int row = 1; row < form->List().RowCount(); ++row) {
            const std::string name = form->List().Cell(1, row);
            Type(row, 3, "Track " + name.substr(5, 1));
            Type(row, 4, "Band " + name.substr(5, 1));
        }
    }
    const QString& LastBox() const { return dialogs->boxes.back().text; }

    TempDir work_;
    const fs::path music_ = work_.path() / "music";
    const fs::path dest_ = work_.path() / "sorted";
};

TEST_F(WindowSafety, AScanThatReplacedTypedNamesIsTakenBackWithCtrlZ) {
    ASSERT_NO_FATAL_FAILURE(OpenAndScan());
    TypeEnglish();
    const MusicList typed = form->List();
    Click("Button6");  // again: every typed name is gone
    EXPECT_EQ(form->List().Cell(3, 1), "");
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_Z, Qt::ControlModifier);
    for (int row = 1; row < typed.RowCount(); ++row) {
        EXPECT_EQ(form->List().Cell(3, row), typed.Cell(3, row));
        EXPECT_EQ(form->List().Cell(4, row), typed.Cell(4, row));
        EXPECT_EQ(Grid()->model()->index(row, 3).data().toString().toStdString(),
                  typed.Cell(3, row));
    }
}

TEST_F(WindowSafety, TheListIsKeptForTheNextSessionAfterACloseAndAfterAKill) {
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed" : "killed");
        ASSERT_NO_FATAL_FAILURE(OpenAndScan());
        TypeEnglish();
        const std::string typed = form->List().Cell(3, 2);
        if (closed) {
            form->close();
        } else {
            QTest::qWait(3500);  // the list is kept while it is edited
        }
        form.reset();  // a killed window keeps nothing more

        Create(WindowCommands(testing::TestPlaces()));
        Trigger("RestoreListAction");
        EXPECT_EQ(form->List().RowCount(), 7);
        EXPECT_EQ(form->List().Cell(3, 2), typed);
        EXPECT_THAT(LastBox().toStdString(),
                    ::testing::HasSubstr("前回終了時の一覧を復元しました"));
        form.reset();
    }
}

TEST_F(WindowSafety, ASortOfAStaleListSaysMostFilesWereNotFound) {
    ASSERT_NO_FATAL_FAILURE(OpenAndScan());
    TypeEnglish();
    for (int i = 1; i <= 5; ++i) {  // renamed elsewhere since the list was made
        fs::rename(music_ / ("song " + std::to_string(i) + ".mp3"),
                   music_ / ("other " + std::to_string(i) + ".mp3"));
    }
    dialogs->folder_answers.push_back(QString::fromStdString(Utf8FromPath(dest_)));
    dialogs->details_answers.push_back(true);
    Click("Button10");
    EXPECT_EQ(dialogs->boxes.back().text,
              QString::fromUtf8("アーティスト別の整理が完了しました。"));
    ASSERT_EQ(dialogs->detail_offers.size(), 1u);
    const std::string offer = dialogs->detail_offers[0].toStdString();
    EXPECT_THAT(offer, ::testing::HasSubstr("ファイルが見つからない: 5 件"));
    EXPECT_THAT(offer, ::testing::HasSubstr("一覧のファイルの多くが見つかりません"));
    EXPECT_THAT(offer, ::testing::HasSubstr("「詳細…」で"));
    ASSERT_EQ(dialogs->tables.size(), 1u);
    const OutcomeTable& details = dialogs->tables[0];
    // The details do not offer themselves again.
    EXPECT_FALSE(details.summary.contains(QString::fromUtf8("「詳細…」で")));
    ASSERT_EQ(details.rows.size(), 6u);
    EXPECT_EQ(details.rows[0].reason, RowOutcome::Reason::kNotFound);
    EXPECT_EQ(details.rows[5].kind, RowOutcome::Kind::kDone);
}

TEST_F(WindowSafety, ARenamePreviewShowsWhatTheRunThenDoesRowByRow) {
    ASSERT_NO_FATAL_FAILURE(OpenAndScan());
    TypeEnglish();
    Type(RowOf("song 2.mp3"), 3, "");                     // skipped: no English name
    Type(RowOf("song 3.mp3"), 3, std::string(300, 'x'));  // fails: too long a name
    WriteBytes(music_ / "Track 4.mp3", "in the way");     // skipped: taken
    fs::remove(music_ / "song 5.mp3");                    // skipped: not found
    dialogs->run_answers.push_back(true);                 // 実行
    dialogs->details_answers.push_back(true);
    Trigger("PreviewRenameAction");
    ASSERT_EQ(dialogs->tables.size(), 2u);
    const OutcomeTable& preview = dialogs->tables[0];
    const OutcomeTable& run = dialogs->tables[1];
    EXPECT_TRUE(preview.dry_run);
    EXPECT_TRUE(preview.offer_run);
    ASSERT_EQ(preview.rows.size(), 6u);
    EXPECT_EQ(preview.rows[0].kind, RowOutcome::Kind::kFailed);  // failures first
    // The run's own table lists its rows in the same order.
    ASSERT_EQ(run.rows.size(), preview.rows.size());
    for (std::size_t i = 0; i < run.rows.size(); ++i) {
        SCOPED_TRACE(preview.rows[i].from);
        EXPECT_EQ(run.rows[i].row, preview.rows[i].row);
        EXPECT_EQ(run.rows[i].kind, preview.rows[i].kind);
        EXPECT_EQ(run.rows[i].reason, preview.rows[i].reason);
        EXPECT_EQ(run.rows[i].to, preview.rows[i].to);
    }
    EXPECT_TRUE(fs::exists(music_ / "Track 1.mp3"));
    EXPECT_TRUE(fs::exists(music_ / "Track 6.mp3"));
}

TEST_F(WindowSafety, RenameAndSortAreUndoneFromTheWindowAndTheGridFollows) {
    const TreeSnapshot original = SnapshotTree(music_);
    ASSERT_NO_FATAL_FAILURE(OpenAndScan());
    TypeEnglish();
    Click("Button5");
    ASSERT_EQ(form->List().Cell(1, 1).substr(0, 5), "Track");
    dialogs->folder_answers.push_back(QString::fromStdString(Utf8FromPath(dest_)));
    Click("Button10");
    ASSERT_TRUE(SnapshotTree(music_).empty());

    Trigger("UndoRunAction");  // the sort
    ASSERT_EQ(dialogs->questions.size(), 1u);
    EXPECT_THAT(dialogs->questions[0].toStdString(),
                ::testing::HasSubstr("操作: アーティスト別整理"));
    EXPECT_THAT(LastBox().toStdString(), ::testing::HasSubstr("成功: 6 件"));
    Trigger("UndoRunAction");  // the rename: the newest run not undone yet
    ASSERT_EQ(dialogs->questions.size(), 2u);
    EXPECT_THAT(dialogs->questions[1].toStdString(), ::testing::HasSubstr("操作: ファイル名書換"));
    EXPECT_EQ(SnapshotTree(music_), original);
    EXPECT_TRUE(fs::is_empty(dest_));
    // The rows name the files as they are again.
    for (int row = 1; row < form->List().RowCount(); ++row) {
        EXPECT_EQ(form->List().Cell(1, row).substr(0, 5), "song ");
        EXPECT_EQ(Grid()->model()->index(row, 1).data().toString().left(5),
                  QStringLiteral("song "));
    }
    // Said no to: nothing moves.
    dialogs->ask_answers.push_back(false);
    Trigger("UndoRunAction");
    EXPECT_EQ(SnapshotTree(music_), original);
}

TEST_F(WindowSafety, TheHistoryUndoesAnOlderRun) {
    const TreeSnapshot original = SnapshotTree(music_);
    ASSERT_NO_FATAL_FAILURE(OpenAndScan());
    TypeEnglish();
    Click("Button5");
    dialogs->folder_answers.push_back(QString::fromStdString(Utf8FromPath(dest_)));
    Click("Button10");
    // The sort first, then the rename from the history, older and next to last.
    Trigger("UndoRunAction");
    const auto journals = JournalFiles(testing::TestPlaces().journal_folder);
    dialogs->run_picks.push_back(static_cast<int>(journals.size()) - 2);
    Trigger("HistoryAction");
    ASSERT_EQ(dialogs->histories.size(), 1u);
    const std::vector<RunListRow>& runs = dialogs->histories[0];
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs[runs.size() - 2].command, QString::fromUtf8("ファイル名書換"));
    EXPECT_EQ(runs[runs.size() - 2].state, QString::fromUtf8("元に戻していません"));
    EXPECT_TRUE(runs.back().state.startsWith(QString::fromUtf8("元に戻し済み")));
    EXPECT_EQ(SnapshotTree(music_), original);
}

// A sort that an obstacle stops says, after the failure, what it moved, what it did
// not reach and how to take it back.
TEST_F(WindowSafety, ASortStoppedByAnObstacleSaysWhatItDidAndHowToUndo) {
    ASSERT_NO_FATAL_FAILURE(OpenAndScan());
    TypeEnglish();
    // A file stands where the third row's artist folder would be.
    fs::create_directories(dest_);
    WriteBytes(dest_ / PathFromUtf8(form->List().Cell(4, 3)), "not a folder");
    dialogs->folder_answers.push_back(QString::fromStdString(Utf8FromPath(dest_)));
    Click("Button10");
    // The failure's box (the system's own text), then the one that says what was done.
    const auto& boxes = dialogs->boxes;
    const auto failure = std::find_if(boxes.begin(), boxes.end(), [](const auto& box) {
        return box.icon == QMessageBox::Critical;
    });
    ASSERT_NE(failure, boxes.end());
    ASSERT_NE(failure + 1, boxes.end());
    EXPECT_EQ(failure[1].text,
              QString::fromUtf8("この行で止まりました。それまでに移動したファイル: 2 "
                                "件、処理していない行: 3 件。\n移動したファイルは"
                                "「ファイル名書換・整理を元に戻す…」(Ctrl+Alt+Z) "
                                "で元に戻せます。"));
}

// A run undone already, chosen in the history, is said so in Japanese, and the
// history stays open for another choice.
TEST_F(WindowSafety, TheHistorySaysARunIsUndoneAlreadyAndStaysOpen) {
    ASSERT_NO_FATAL_FAILURE(OpenAndScan());
    TypeEnglish();
    dialogs->folder_answers.push_back(QString::fromStdString(Utf8FromPath(dest_)));
    Click("Button10");
    Trigger("UndoRunAction");
    const TreeSnapshot undone = SnapshotTree(music_);
    const auto journals = JournalFiles(testing::TestPlaces().journal_folder);
    dialogs->run_picks.push_back(static_cast<int>(journals.size()) - 1);
    Trigger("HistoryAction");
    EXPECT_EQ(dialogs->histories.size(), 2u);  // shown again after the message
    EXPECT_TRUE(LastBox().contains(QString::fromUtf8("元に戻し済みです。何も変更していません。")));
    EXPECT_FALSE(LastBox().contains(QStringLiteral("musictidy-cli")));
    EXPECT_EQ(SnapshotTree(music_), undone);
}

// Presses Esc in the window at the given row of a sort, as a user would while it runs.
class EscAtRow : public ForwardingCommandUi {
public:
    EscAtRow(CommandUi& ui, QWidget& window, int row)
        : ForwardingCommandUi(ui), window_(window), row_(row) {}
    void SetProgressPosition(int position) override {
        if (position == row_) {
            QTest::keyClick(&window_, Qt::Key_Escape);
        }
        ForwardingCommandUi::SetProgressPosition(position);
    }

private:
    QWidget& window_;
    int row_;
};

TEST_F(WindowSafety, ASortStoppedPartWayIsUndone) {
    const TreeSnapshot original = SnapshotTree(music_);
    WindowCommands commands(testing::TestPlaces());
    commands.sort_by_artist = [this](const MusicList& list, CommandUi& ui) {
        EscAtRow esc(ui, *form, 4);
        SortByArtistCommand(list, esc, testing::TestPlaces());
    };
    ASSERT_NO_FATAL_FAILURE(OpenAndScan(std::move(commands)));
    TypeEnglish();
    dialogs->folder_answers.push_back(QString::fromStdString(Utf8FromPath(dest_)));
    Click("Button10");
    ASSERT_EQ(dialogs->questions.size(), 1u);
    EXPECT_EQ(dialogs->questions[0], QString::fromUtf8("中止しますか？"));
    EXPECT_EQ(SnapshotTree(dest_).size(), 3u);  // rows 1 to 3; the stop came before row 4
    bool said_stopped = false;
    for (const auto& box : dialogs->boxes) {
        said_stopped |= box.text == QString::fromUtf8("アーティスト別の整理を中止しました。");
    }
    EXPECT_TRUE(said_stopped);

    Trigger("UndoRunAction");
    EXPECT_EQ(SnapshotTree(music_), original);
    EXPECT_TRUE(fs::is_empty(dest_));
}

TEST_F(WindowSafety, ColumnTitlesShowInFullAsTooltipsAndTheAboutBoxNamesTheLicences) {
    ASSERT_NO_FATAL_FAILURE(OpenAndScan());
    EXPECT_EQ(Grid()->model()->index(0, 3).data(Qt::ToolTipRole).toString(),
              QString::fromUtf8("英語タイトル"));
    EXPECT_FALSE(Grid()->model()->index(1, 3).data(Qt::ToolTipRole).isValid());
    Trigger("AboutAction");
    ASSERT_EQ(dialogs->abouts.size(), 1u);
    for (const char* name : {"Qt", "TagLib", "MeCab", "IPADIC"}) {
        EXPECT_TRUE(dialogs->abouts[0].contains(QString::fromUtf8(name))) << name;
    }
    // Where the journals and the names file really are here, not a variable's name.
    EXPECT_TRUE(
        dialogs->abouts[0].contains(QString::fromStdString(testing::TestPlaces().state_folder)));
    EXPECT_FALSE(dialogs->abouts[0].contains(QStringLiteral("$XDG")));
}

}  // namespace
}  // namespace musictidy::testing
