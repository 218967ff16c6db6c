// Undo and redo of the grid's edits, the history's end at commands that change
// the list, and what Save CSV writes after a paste.

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <functional>

#include "app/music_grid_view.h"
#include "grid_fixture.h"
#include "support/temp_dir.h"
#include "support/test_places.h"

namespace musictidy::testing {
namespace {

using GridHistory = GridTest;

// The lambdas in the edit table below get the fixture by reference and cannot reach GridTest's
// protected helpers, so this fixture wraps them in public methods.
class GridHistoryEdits : public GridTest {
public:
    // The steps of each edit, as the test's cases call them.
    void DoSelect(int top, int left, int bottom, int right) {
        // ASSERT_NO_FATAL_FAILURE stops the wrapper when SelectCells finds a wrong number of
        // selected cells, so no key is pressed on a wrong selection.
        ASSERT_NO_FATAL_FAILURE(SelectCells(top, left, bottom, right));
    }
    void DoPress(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Press(key, modifiers);
    }
    // Return closes the editor and processEvents lets the commit finish, so the typed text is in
    // the list before the caller reads the cells.
    void DoType(int row, int column, const char* text) {
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(row, column, QString::fromUtf8(text)));
        Press(Qt::Key_Return);
        QCoreApplication::processEvents();
    }
};

// Each edit must be exactly one undo step: one Ctrl+Z restores the whole list, a second changes
// nothing, and Ctrl+Y and Ctrl+Shift+Z each bring the edit back.
TEST_F(GridHistoryEdits, EachEditUndoesAndRedoesAsOneStep) {
    const std::vector<std::pair<const char*, std::function<void(GridHistoryEdits&)>>> edits = {
        {"typed cell", [](GridHistoryEdits& t) { t.DoType(2, 3, "Typed name"); }},
        {"paste",
         [](GridHistoryEdits& t) {
             // Three rows of two tab-separated cells pasted at (1,3) write columns 3 and 4 of rows
             // 1 to 3, six cells in one step.
             SetClipboard("a\tb\nc\td\ne\tf\n");
             t.DoSelect(1, 3, 1, 3);
             t.DoPress(Qt::Key_V, Qt::ControlModifier);
         }},
        {"cut",
         [](GridHistoryEdits& t) {
             // Cut over rows 1 to 3 and columns 0 to 2 clears nine cells at once.
             t.DoSelect(1, 0, 3, 2);
             t.DoPress(Qt::Key_X, Qt::ControlModifier);
         }},
        {"delete",
         [](GridHistoryEdits& t) {
             // The selection starts at row 0, so the header row is part of this delete.
             t.DoSelect(0, 4, 4, 5);
             t.DoPress(Qt::Key_Delete);
         }},
        {"fill down",
         [](GridHistoryEdits& t) {
             // Fill down over rows 1 to 4 and columns 3 and 4 copies row 1 down each column, e.g.
             // cell (4,3) becomes "r1c3".
             t.DoSelect(1, 3, 4, 4);
             t.DoPress(Qt::Key_D, Qt::ControlModifier);
         }},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        // Each case builds a new window and list, so no history or cells carry over from the case
        // before.
        CreateWithList();
        const Cells before = CellsOf(form->List());
        ASSERT_NO_FATAL_FAILURE(edit(*this));
        const Cells after = CellsOf(form->List());
        // Without this check an edit that changed nothing would pass every undo and redo check
        // below.
        ASSERT_NE(after, before);

        Press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(CellsOf(form->List()), before);
        Press(Qt::Key_Z, Qt::ControlModifier);  // nothing more to undo
        EXPECT_EQ(CellsOf(form->List()), before);
        Press(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(CellsOf(form->List()), after);
        Press(Qt::Key_Z, Qt::ControlModifier);
        // Ctrl+Shift+Z is the second redo key; the list ending equal to `after` shows it redoes
        // the step that the Ctrl+Z just before undid.
        Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(CellsOf(form->List()), after);
        // The grid shows the list as it is.
        for (int row = 0; row < form->List().RowCount(); ++row) {
            // The list has six columns; comparing the model's text with the list shows the grid
            // was refreshed after the undo and redo.
            for (int column = 0; column < 6; ++column) {
                ASSERT_EQ(Grid()->model()->index(row, column).data().toString().toStdString(),
                          form->List().Cell(column, row));
            }
        }
        // An editor still open on the current cell would hold text that the list does not.
        EXPECT_EQ(Grid()->indexWidget(Grid()->currentIndex()), nullptr);
    }
}

TEST_F(GridHistoryEdits, StepsUndoInTurnAndANewEditEndsTheRedo) {
    CreateWithList();
    const Cells start = CellsOf(form->List());
    DoType(1, 3, "one");
    const Cells typed = CellsOf(form->List());
    // Filling rows 1 and 2 of column 3 copies "one" into row 2, the second step.
    DoSelect(1, 3, 2, 3);
    DoPress(Qt::Key_D, Qt::ControlModifier);
    const Cells filled = CellsOf(form->List());
    ASSERT_EQ(filled[2][3], "one");

    // Undo goes newest first: the fill, then the typing.
    DoPress(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(CellsOf(form->List()), typed);
    DoPress(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(CellsOf(form->List()), start);
    DoPress(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(CellsOf(form->List()), typed);

    DoSelect(4, 0, 4, 0);
    // The redo that remains after the first Ctrl+Y is the fill; this new edit must drop it.
    DoPress(Qt::Key_Delete);
    const Cells deleted = CellsOf(form->List());
    DoPress(Qt::Key_Y, Qt::ControlModifier);  // the fill is no longer there to redo
    EXPECT_EQ(CellsOf(form->List()), deleted);
}

// Opening the editor with F2 and closing it with Return on the same text must add no step, so the
// next Ctrl+Z undoes the typed "x".
TEST_F(GridHistoryEdits, ACellLeftUnchangedIsNoStep) {
    CreateWithList();
    DoType(1, 3, "x");
    const Cells typed = CellsOf(form->List());
    // Opened and closed again with the same text.
    QTest::keyClick(Grid(), Qt::Key_F2);
    Press(Qt::Key_Return);
    QCoreApplication::processEvents();
    DoPress(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->List().Cell(3, 1), "r1c3");
    // Being unequal to `typed` shows that the Ctrl+Z reached the typing rather than an empty step.
    EXPECT_NE(CellsOf(form->List()), typed);
}

// A name corrected once, for the whole list: every row of the same artist, however
// the tags space or widen it, gets the current row's English artist in one step.
TEST_F(GridHistory, OneEnglishArtistReachesEveryRowOfThatArtistAsOneStep) {
    WindowCommands commands = UnexpectedCommands();
    commands.load_list = [](MusicList& list, CommandUi&) {
        // Each row is {artist, English artist}; rows 3 and 5 differ from row 1 only by a
        // full-width or an ASCII space, and row 4 by one more character, so it is a different
        // artist.
        const char* const rows[][2] = {{"三上寛", ""},
                                       {"Other", "Keep"},
                                       {"三上　寛", "Mikami Hiroshi"},
                                       {"三上寛寛", ""},
                                       {"三上 寛", ""}};
        // One header row and five data rows.
        list.SetRowCount(6);
        for (int row = 1; row <= 5; ++row) {
            list.SetCell(1, row, "song " + std::to_string(row) + ".mp3");
            // SetCell takes the column first: column 4 is the English artist, column 5 the artist.
            list.SetCell(4, row, rows[row - 1][1]);
            list.SetCell(5, row, rows[row - 1][0]);
        }
    };
    Create(std::move(commands));
    ShowNormal();
    Click("Button4");
    // Unlike CreateWithList, the history is not cleared after the load; the test undoes only one
    // step, so it never reaches the load.
    Grid()->setFocus();
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(1, 4, QStringLiteral("Mikami Kan")));
    Press(Qt::Key_Return);
    QCoreApplication::processEvents();
    const Cells typed = CellsOf(form->List());
    // The command takes the English artist from the current row, so the current cell is put back
    // on row 1 before the key.
    Grid()->setCurrentIndex(Grid()->model()->index(1, 4));

    Press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    // Row 3's "Mikami Hiroshi" is overwritten, row 2 is another artist and keeps "Keep", and row
    // 4, also another artist, stays empty.
    const char* const expected[] = {"Mikami Kan", "Keep", "Mikami Kan", "", "Mikami Kan"};
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(form->List().Cell(4, row), expected[row - 1]) << "row " << row;
    }
    // A single Ctrl+Z brings back all three rows, so the spread was one step.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(CellsOf(form->List()), typed);

    // From a row without an English artist it gives nothing, and empties nothing.
    Grid()->setCurrentIndex(Grid()->model()->index(5, 4));
    // After the undo, row 5's English artist is empty, so the command must leave every cell as it
    // is.
    Press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(CellsOf(form->List()), typed);
}

// Rename changes the list behind the history: it ends it. A scan or a load that
// replaces the list is an undo step of its own: Ctrl+Z brings back the list before.
TEST_F(GridHistory, CommandsThatChangeTheListEndTheHistoryOrAreAStepOfTheirOwn) {
    // `changes_list` says whether the scripted command alters the list; `undoable` says whether a
    // Ctrl+Z after it should bring back the pasted cell.
    struct Case {
        const char* button;
        bool changes_list;
        bool undoable = false;
    };
    WindowCommands commands = UnexpectedCommands();
    commands.mp3_scan = [](const std::string&, MusicList& list, CommandUi&) {
        list.SetRowCount(3);
        list.SetCell(1, 1, "scanned.mp3");
    };
    commands.rename = [](MusicList& list, CommandUi&) { list.SetCell(1, 2, "renamed.mp3"); };
    commands.save_list = [](const MusicList&, CommandUi&) {};
    // By caption, Button6 is the MP3/M4a scan, Button4 the CSV load, Button5 the rename and
    // Button3 the CSV save; the second Button4 case is a load that changes nothing.
    const Case cases[] = {{"Button6", true, true},
                          {"Button4", true, true},
                          {"Button5", true},
                          {"Button3", false},
                          {"Button4", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.changes_list ? " changing" : " unchanging"));
        CreateWithList(commands);
        SetClipboard("pasted\n");
        ASSERT_NO_FATAL_FAILURE(SelectCells(1, 3, 1, 3));
        Press(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(form->List().Cell(3, 1), "pasted");

        // Only the scripted load reads these flags. They are reset right after the click, because
        // the next case's CreateWithList loads its list through the same handler.
        load_changes_nothing_ = !c.changes_list;
        load_suffix_ = " again";
        Click(c.button);
        load_changes_nothing_ = false;
        load_suffix_.clear();
        const Cells after_command = CellsOf(form->List());
        Grid()->setFocus();
        Press(Qt::Key_Z, Qt::ControlModifier);
        // A scan or load is undone back to the paste and redone; rename ends the history, so
        // Ctrl+Z changes nothing; a command that changes nothing leaves the history, so Ctrl+Z
        // undoes the paste to "r1c3".
        if (c.undoable) {
            EXPECT_EQ(form->List().Cell(3, 1), "pasted");
            Press(Qt::Key_Y, Qt::ControlModifier);
            EXPECT_EQ(CellsOf(form->List()), after_command);
        } else if (c.changes_list) {
            EXPECT_EQ(CellsOf(form->List()), after_command);
        } else {
            EXPECT_EQ(form->List().Cell(3, 1), "r1c3");
        }
    }
}

TEST_F(GridHistory, NoEditWhileACommandRuns) {
    Cells during;
    WindowCommands commands = UnexpectedCommands();
    // The command gets the list as const and presses paste, cut, fill down, undo and Delete while
    // it still runs; `during` records the list after those keys.
    commands.sort_by_artist = [&](const MusicList& list, CommandUi& ui) {
        ui.ProcessEvents();
        Grid()->setFocus();
        for (const int key : {Qt::Key_V, Qt::Key_X, Qt::Key_D, Qt::Key_Z}) {
            Press(key, Qt::ControlModifier);
        }
        Press(Qt::Key_Delete);
        during = CellsOf(list);
    };
    CreateWithList(std::move(commands));
    SetClipboard("pasted\n");
    ASSERT_NO_FATAL_FAILURE(SelectCells(1, 3, 2, 3));
    Press(Qt::Key_V, Qt::ControlModifier);
    const Cells before = CellsOf(form->List());
    // Button10 runs the scripted sort_by_artist.
    Click("Button10");
    EXPECT_EQ(during, before);
    EXPECT_EQ(CellsOf(form->List()), before);
    // Afterwards the keys work again.
    Grid()->setFocus();
    // The history survives a command that left the list as it was, so Ctrl+Z still undoes the
    // paste.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->List().Cell(3, 1), "r1c3");
}

TEST_F(GridHistory, SaveCsvWritesWhatWasPasted) {
    const TempDir folder;
    const std::string path = folder.Child("MusicList.csv");
    WindowCommands commands = UnexpectedCommands();
    // Only saving uses the real command with the test places; every other command stays
    // unexpected.
    commands.save_list = WindowCommands(testing::TestPlaces()).save_list;
    CreateWithList(std::move(commands));
    // Two CR LF rows; the quoted first cell of the second row holds a line break and is pasted as
    // one cell.
    SetClipboard("Sakura\tIkimonogakari\r\n\"Two\nlines\"\tAC/DC\r\n");
    ASSERT_NO_FATAL_FAILURE(SelectCells(1, 3, 1, 3));
    Press(Qt::Key_V, Qt::ControlModifier);

    // The queued answer is the path that the save dialog returns.
    dialogs->file_answers.push_back(QString::fromStdString(path));
    Click("Button3");
    const std::string saved = ReadBytes(path);
    EXPECT_NE(saved.find("\"r1c0\",\"r1c1\",\"r1c2\",\"Sakura\",\"Ikimonogakari\",\"r1c5\"\r\n"),
              std::string::npos)
        << saved;
    // A line break inside a cell cannot stay in the list file: it is saved as a space.
    EXPECT_NE(saved.find("\"r2c0\",\"r2c1\",\"r2c2\",\"Two lines\",\"AC/DC\",\"r2c5\"\r\n"),
              std::string::npos)
        << saved;
}

TEST_F(GridHistory, ContextMenuListsTheEditsWithTheirKeys) {
    CreateWithList();
    auto* extra = new QAction(QStringLiteral("Extra"), Grid());
    bool extra_ran = false;
    QObject::connect(extra, &QAction::triggered, [&] { extra_ran = true; });
    static_cast<MusicGridView*>(Grid())->AddContextAction(extra);
    ASSERT_NO_FATAL_FAILURE(SelectCells(2, 3, 2, 3));

    QStringList shown;
    // No events are processed after sendEvent, so this reading must run while the menu is open; it
    // is queued first, records each entry and closes the menu.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (const QAction* action : menu->actions()) {
            // An entry reads as text, a space and its shortcut, plus " (off)" when disabled; an
            // action without a shortcut ends in a bare space, as "Extra " shows.
            shown << (action->isSeparator()
                          ? QStringLiteral("-")
                          : action->text() + QLatin1Char(' ') + action->shortcut().toString() +
                                (action->isEnabled() ? "" : " (off)"));
        }
        menu->close();
    });
    const QPoint at = Grid()->visualRect(Grid()->model()->index(2, 3)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, Grid()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(Grid()->viewport(), &event);

    // Undo and redo are off because CreateWithList cleared the history.
    const QStringList expected = {
        QString::fromUtf8("元に戻す Ctrl+Z (off)"),
        QString::fromUtf8("やり直し Ctrl+Y (off)"),
        QStringLiteral("-"),
        QString::fromUtf8("切り取り Ctrl+X"),
        QString::fromUtf8("コピー Ctrl+C"),
        QString::fromUtf8("貼り付け Ctrl+V"),
        QString::fromUtf8("削除 Del"),
        QStringLiteral("-"),
        QString::fromUtf8("下方向へコピー Ctrl+D"),
        QString::fromUtf8("この英語アーティスト名を同じアーティストの行すべてに Ctrl+Shift+E"),
        QString::fromUtf8("すべて選択 Ctrl+A"),
#ifdef MUSICTIDY_HAVE_SUGGEST
        QStringLiteral("-"),
        QString::fromUtf8("英語名を補完 Ctrl+E"),
        QString::fromUtf8("次の推測へ F8"),
        QString::fromUtf8("前の推測へ Shift+F8"),
        QString::fromUtf8("人名を名・姓の順に Ctrl+Shift+N"),
#endif
        QStringLiteral("-"),
        QString::fromUtf8("ファイル名書換のプレビュー… Ctrl+Shift+R"),
        QString::fromUtf8("アーティスト別整理のプレビュー… Ctrl+Shift+A"),
        QStringLiteral("-"),
        QString::fromUtf8("ファイル名書換・整理を元に戻す… Ctrl+Alt+Z"),
        QString::fromUtf8("操作の履歴… Ctrl+H"),
        QStringLiteral("-"),
        QString::fromUtf8("前回終了時の一覧を復元 Ctrl+Shift+L"),
        QStringLiteral("-"),
        QString::fromUtf8("このプログラムについて F1"),
        QStringLiteral("-"),
        QStringLiteral("Extra "),
    };
    EXPECT_EQ(shown, expected);

    // Undo turns on with the first step; the menu's actions are the keys' actions.
    form->activateWindow();
    // Press sends keys to the application's focus widget, so the window is made active again after
    // the menu closed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Grid()->setFocus();
    Press(Qt::Key_Delete);
    // The grid's own actions are the menu's entries: undo is enabled after the Delete, and
    // triggering it brings back "r2c3"; the added Extra action is among them too.
    for (QAction* action : Grid()->actions()) {
        if (action->text() == QString::fromUtf8("元に戻す")) {
            EXPECT_TRUE(action->isEnabled());
            action->trigger();
        }
        if (action == extra) {
            action->trigger();
        }
    }
    EXPECT_EQ(form->List().Cell(3, 2), "r2c3");
    EXPECT_TRUE(extra_ran);
}

}  // namespace
}  // namespace musictidy::testing
