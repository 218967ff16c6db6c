// The marks "英語名を補完" leaves on the cells it fills, in the real window with the
// real MeCab and dictionaries: a pale background on the guesses, every filled cell's
// source in its tooltip, F8 and Shift+F8 from guess to guess, and the marks going
// with typing and coming back with Ctrl+Z.
#ifdef MUSICTIDY_HAVE_SUGGEST

#include <QAction>
#include <QTableView>
#include <filesystem>

#include "platform/path_text.h"
#include "support/reading_tag_library.h"
#include "support/temp_dir.h"
#include "support/test_places.h"
#include "window_fixture.h"

namespace musictidy::testing {
namespace {

// One row for each source: the bare name, the artist.
const char* const kRows[][2] = {
    {"Song", "YOASOBI"},           // 1: as written
    {"東風", "山下達郎"},          // 2: remembered; an ENAMDICT person
    {"ダイアモンド", "宮野真守"},  // 3: an EDICT word; two readings of a name
    {"夜に駆ける", "ＳＭＡＰ"},    // 4: MeCab's reading; as written
    {"一途", ""},                  // 5: two readings
    {"十七歳の地図", ""},          // 6: a number with a counter
    {"涙そうそう", ""},            // 7: the program's list of songs
};

class SuggestionMarks : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        const std::filesystem::path names = PathFromUtf8(testing::TestPlaces().names_file);
        std::filesystem::create_directories(names.parent_path());
        WriteBytes(names, "東風\tTong Poo\n");
    }

    // `real_rename`: Rename renames the songs, made in a folder of the test's own.
    void CreateAndFill(bool real_rename = false) {
        WindowCommands commands = UnexpectedCommands();
        if (real_rename) {
            commands.rename = WindowCommands(testing::TestPlaces()).rename;
            for (const auto& row : kRows) {
                WriteBytes(music_.path() / PathFromUtf8(std::string(row[0]) + ".mp3"), "song");
            }
        }
        commands.load_list = [folder = music_.text()](MusicList& list, CommandUi&) {
            list.SetRowCount(static_cast<int>(std::size(kRows)) + 1);
            // Every cell written, as a loaded list's are.
            for (int row = 1; row < list.RowCount(); ++row) {
                list.SetCell(0, row, folder);
                list.SetCell(2, row, kRows[row - 1][0]);
                list.SetCell(1, row, list.Cell(2, row) + ".mp3");
                list.SetCell(3, row, "");
                list.SetCell(4, row, "");
                list.SetCell(5, row, kRows[row - 1][1]);
            }
        };
        Create(std::move(commands));
        ShowNormal();
        QTest::mouseClick(Button("Button4"), Qt::LeftButton);
        grid = Find<QTableView>("StringGrid1");
        dialogs->boxes.clear();
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 0));
        QTest::keyClick(grid, Qt::Key_E, Qt::ControlModifier);
    }

    QString Tip(int row, int column) const {
        return grid->model()->index(row, column).data(Qt::ToolTipRole).toString();
    }
    bool Pale(int row, int column) const {
        return grid->model()->index(row, column).data(Qt::BackgroundRole).isValid();
    }
    // The current cell after a key.
    std::pair<int, int> After(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(grid, key, modifiers);
        return {grid->currentIndex().row(), grid->currentIndex().column()};
    }
    // The guessed cells' marks, row by row: what undo and redo must bring back.
    std::vector<bool> PaleCells() const {
        std::vector<bool> pale;
        for (int row = 1; row < grid->model()->rowCount(); ++row) {
            pale.push_back(Pale(row, 3));
            pale.push_back(Pale(row, 4));
        }
        return pale;
    }

    QTableView* grid = nullptr;
    TempDir music_;
};

TEST_F(SuggestionMarks, GuessesArePaleAndEveryFilledCellNamesItsSource) {
    CreateAndFill();
    const struct {
        int row;
        int column;
        const char* text;
        const char* tip;
        bool guess;
    } kCells[] = {
        {1, 3, "Song", "ローマ字のまま", false},
        {2, 3, "Tong Poo", "以前の修正 (names.tsv)", false},
        {2, 4, "Yamashita Tatsuro", "ENAMDICT の人名", false},
        {3, 3, "Diamond", "EDICT の語", false},
        {3, 4, "Miyano Mamoru", "推測: 人名の読みが二通りあります — Miyano Mamoru / Miyano Mamori",
         true},
        {4, 3, "Yoru ni Kakeru", "MeCab の読み", false},
        {4, 4, "SMAP", "ローマ字のまま", false},
        {5, 3, "Ichizu", "推測: 読みが二通りあります — Ichizu / Itto", true},
        {6, 3, "Junanasai no Chizu", "推測: 数と助数詞の読み", true},
        {7, 3, "Nada Soso", "既知の曲名", false},
    };
    for (const auto& cell : kCells) {
        SCOPED_TRACE(cell.text);
        EXPECT_EQ(form->List().Cell(cell.column, cell.row), cell.text);
        EXPECT_EQ(Tip(cell.row, cell.column), QString::fromUtf8(cell.tip));
        EXPECT_EQ(Pale(cell.row, cell.column), cell.guess);
    }
    EXPECT_EQ(Tip(1, 2), QString());  // not a suggested cell
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_TRUE(
        dialogs->boxes[0].text.endsWith(QStringLiteral("\nうち推測: 3 件 — F8 で順に確認できます")))
        << dialogs->boxes[0].text.toStdString();
}

TEST_F(SuggestionMarks, F8GoesFromGuessToGuessAndShiftF8Back) {
    CreateAndFill();
    EXPECT_EQ(After(Qt::Key_F8), std::make_pair(3, 4));
    EXPECT_EQ(After(Qt::Key_F8), std::make_pair(5, 3));
    EXPECT_EQ(After(Qt::Key_F8), std::make_pair(6, 3));
    EXPECT_EQ(After(Qt::Key_F8), std::make_pair(3, 4));  // round again
    EXPECT_EQ(After(Qt::Key_F8, Qt::ShiftModifier), std::make_pair(6, 3));
    EXPECT_EQ(After(Qt::Key_F8, Qt::ShiftModifier), std::make_pair(5, 3));
    bool in_menu = false;
    for (const QAction* action : grid->actions()) {
        in_menu = in_menu || (action->text() == QStringLiteral("次の推測へ") &&
                              action->shortcut() == QKeySequence(Qt::Key_F8));
    }
    EXPECT_TRUE(in_menu);
}

TEST_F(SuggestionMarks, TypingTakesTheMarkAwayAndUndoBringsItBack) {
    CreateAndFill();
    const std::vector<bool> filled = PaleCells();
    grid->setCurrentIndex(grid->model()->index(5, 3));
    grid->model()->setData(grid->model()->index(5, 3), QStringLiteral("Itto"));
    EXPECT_FALSE(Pale(5, 3));
    EXPECT_EQ(Tip(5, 3), QString());
    EXPECT_EQ(After(Qt::Key_F8), std::make_pair(6, 3));
    EXPECT_EQ(After(Qt::Key_F8), std::make_pair(3, 4));  // 5,3 is no guess now

    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);  // the typing
    EXPECT_EQ(PaleCells(), filled);
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);  // the fill
    EXPECT_EQ(PaleCells(), std::vector<bool>(filled.size(), false));
    EXPECT_EQ(Tip(2, 4), QString());
    QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(PaleCells(), filled);
    EXPECT_EQ(Tip(2, 4), QStringLiteral("ENAMDICT の人名"));
}

// The list kept for the next session keeps its marks too.
TEST_F(SuggestionMarks, TheLastSessionsListComesBackWithItsMarks) {
    CreateAndFill();
    const std::vector<bool> filled = PaleCells();
    form->close();
    form.reset();
    Create();
    grid = Find<QTableView>("StringGrid1");
    auto* restore = grid->findChild<QAction*>(QStringLiteral("RestoreListAction"));
    ASSERT_NE(restore, nullptr);
    restore->trigger();
    EXPECT_EQ(PaleCells(), filled);
    EXPECT_EQ(Tip(2, 4), QStringLiteral("ENAMDICT の人名"));
}

// A Rename remembers the names the user gave, not the suggestions left as they were.
TEST_F(SuggestionMarks, ARenameRemembersTheCorrectionsOnly) {
    CreateAndFill(true);
    grid->model()->setData(grid->model()->index(5, 3), QStringLiteral("Itto"));
    QTest::mouseClick(Button("Button5"), Qt::LeftButton);
    ASSERT_TRUE(std::filesystem::exists(music_.path() / "Itto.mp3"));
    ASSERT_TRUE(std::filesystem::exists(music_.path() / "Yoru ni Kakeru.mp3"));
    const std::string names = ReadBytes(PathFromUtf8(testing::TestPlaces().names_file));
    EXPECT_NE(names.find("一途\tItto\n"), std::string::npos) << names;
    EXPECT_EQ(names.find("Kakeru"), std::string::npos) << names;
    EXPECT_EQ(names.find("Junanasai"), std::string::npos) << names;
    EXPECT_EQ(names.find("Nada Soso"), std::string::npos) << names;
}

// A scanned library whose tags hold the readings gets every name from them, each
// cell saying so.
TEST_F(SuggestionMarks, ReadingTagsGiveEveryNameInTheWindow) {
    WriteReadingTagLibrary(music_.path());
    Create(WindowCommands(testing::TestPlaces()));
    ShowNormal();
    dialogs->folder_answers.push_back(QString::fromStdString(music_.text()));
    QTest::mouseClick(Button("Button1"), Qt::LeftButton);
    QTest::mouseClick(Button("Button6"), Qt::LeftButton);
    grid = Find<QTableView>("StringGrid1");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::keyClick(grid, Qt::Key_E, Qt::ControlModifier);
    const MusicList& list = form->List();
    ASSERT_EQ(list.RowCount(), static_cast<int>(ReadingTagSongs().size()) + 1);
    for (const auto& song : ReadingTagSongs()) {
        SCOPED_TRACE(song.file);
        int row = 1;
        while (row < list.RowCount() && list.Cell(1, row) != song.file) {
            ++row;
        }
        ASSERT_LT(row, list.RowCount());
        EXPECT_EQ(list.Cell(3, row), song.english_file_name);
        EXPECT_EQ(list.Cell(4, row), song.english_artist);
        EXPECT_EQ(Tip(row, 4), QStringLiteral("読みタグ"));
    }
}

// "人名を名・姓の順に" (Ctrl+Shift+N) writes persons' names given name first, and a new
// window starts with the choice made last.
TEST_F(SuggestionMarks, PersonsNamesGivenNameFirstWhenChosenAndRemembered) {
    WindowCommands commands = UnexpectedCommands();
    Create(std::move(commands));
    ShowNormal();
    grid = Find<QTableView>("StringGrid1");
    auto* order = grid->findChild<QAction*>(QStringLiteral("NameOrderAction"));
    ASSERT_NE(order, nullptr);
    EXPECT_FALSE(order->isChecked());
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(order->isChecked());
    form.reset();

    CreateAndFill();
    EXPECT_TRUE(grid->findChild<QAction*>(QStringLiteral("NameOrderAction"))->isChecked());
    EXPECT_EQ(form->List().Cell(4, 2), "Tatsuro Yamashita");
    EXPECT_EQ(form->List().Cell(4, 4), "SMAP");
}

TEST_F(SuggestionMarks, ALoadedListHasNone) {
    CreateAndFill();
    QTest::mouseClick(Button("Button4"), Qt::LeftButton);
    EXPECT_EQ(PaleCells(), std::vector<bool>(2 * std::size(kRows), false));
    EXPECT_EQ(Tip(2, 4), QString());
}

}  // namespace
}  // namespace musictidy::testing

#endif  // MUSICTIDY_HAVE_SUGGEST
