// Copy, cut and paste through the grid's keys and the real clipboard.

#include "grid_fixture.h"

namespace musictidy::testing {
namespace {

using GridClipboard = GridTest;

struct PasteCase {
    const char* name;
    std::string clipboard;
    int top, left, bottom, right;  // the selection when Ctrl+V is pressed
    std::vector<Change> changes;
    bool did_not_fit;
};

TEST_F(GridClipboard, PastesSpreadsheetTextAtTheSelection) {
    const PasteCase cases[] = {
        {"Excel: CR LF after every row",
         "a\tb\r\nc\td\r\n",
         1,
         3,
         1,
         3,
         {{1, 3, "a"}, {1, 4, "b"}, {2, 3, "c"}, {2, 4, "d"}},
         false},
        {"LF, no break at the end",
         "a\tb\nc\td",
         1,
         3,
         1,
         3,
         {{1, 3, "a"}, {1, 4, "b"}, {2, 3, "c"}, {2, 4, "d"}},
         false},
        {"CR alone", "a\rb\r", 2, 4, 2, 4, {{2, 4, "a"}, {3, 4, "b"}}, false},
        {"quoted cells with a tab, a line break and quotes",
         "\"x\ty\"\t\"say \"\"hi\"\"\"\r\n\"two\r\nlines\"\tz\r\n",
         1,
         3,
         1,
         3,
         {{1, 3, "x\ty"}, {1, 4, "say \"hi\""}, {2, 3, "two\r\nlines"}, {2, 4, "z"}},
         false},
        {"a quote that does not close the cell is text",
         "\"Hello\" world\t\"open\n",
         3,
         3,
         3,
         3,
         {{3, 3, "\"Hello\" world"}, {3, 4, "\"open"}},
         false},
        {"empty cells and an empty row",
         "\tb\r\n\r\n",
         1,
         3,
         1,
         3,
         {{1, 3, ""}, {1, 4, "b"}, {2, 3, ""}, {2, 4, ""}},
         false},
        {"a row that ends in a tab", "a\t\n", 1, 3, 1, 3, {{1, 3, "a"}, {1, 4, ""}}, false},
        {"one value fills the selected range",
         "v\r\n",
         1,
         3,
         3,
         4,
         {{1, 3, "v"}, {1, 4, "v"}, {2, 3, "v"}, {2, 4, "v"}, {3, 3, "v"}, {3, 4, "v"}},
         false},
        {"one value into one cell", "v", 2, 5, 2, 5, {{2, 5, "v"}}, false},
        {"a block goes in at the top-left of a larger selection",
         "a\tb\n",
         2,
         3,
         4,
         5,
         {{2, 3, "a"}, {2, 4, "b"}},
         false},
        {"the header row is an ordinary row",
         "Name\tArtist\r\n",
         0,
         3,
         0,
         3,
         {{0, 3, "Name"}, {0, 4, "Artist"}},
         false},
        {"rows past the last row are left out",
         "1\n2\n3\n",
         3,
         3,
         3,
         3,
         {{3, 3, "1"}, {4, 3, "2"}},
         true},
        {"columns past the last column are left out",
         "a\tb\tc\r\n",
         1,
         4,
         1,
         4,
         {{1, 4, "a"}, {1, 5, "b"}},
         true},
        {"an empty clipboard pastes nothing", "", 1, 3, 1, 3, {}, false},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.name);
        CreateWithList();
        const Cells before = CellsOf(form->List());
        SetClipboard(c.clipboard);
        ASSERT_NO_FATAL_FAILURE(SelectCells(c.top, c.left, c.bottom, c.right));
        Press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(CellsOf(form->List()), Expected(before, c.changes));
        EXPECT_EQ(Grid()->model()->index(c.top, c.left).data().toString().toStdString(),
                  form->List().Cell(c.left, c.top));
        if (c.did_not_fit) {
            ASSERT_EQ(dialogs->boxes.size(), 1u);
            EXPECT_EQ(dialogs->boxes[0].icon, QMessageBox::NoIcon);
            EXPECT_TRUE(dialogs->boxes[0].text.startsWith(
                QString::fromUtf8("表に収まらない部分は貼り付けていません。")))
                << dialogs->boxes[0].text.toStdString();
        } else {
            EXPECT_TRUE(dialogs->boxes.empty());
        }
    }
}

TEST_F(GridClipboard, PasteSelectsWhatItChanged) {
    CreateWithList();
    SetClipboard("a\tb\nc\td\n");
    ASSERT_NO_FATAL_FAILURE(SelectCells(2, 2, 2, 2));
    Press(Qt::Key_V, Qt::ControlModifier);
    QModelIndexList selected = Grid()->selectionModel()->selectedIndexes();
    std::sort(selected.begin(), selected.end());
    const QAbstractItemModel* model = Grid()->model();
    const QModelIndexList expected = {model->index(2, 2), model->index(2, 3), model->index(3, 2),
                                      model->index(3, 3)};
    EXPECT_EQ(selected, expected);
    EXPECT_EQ(Grid()->currentIndex(), model->index(2, 2));
}

TEST_F(GridClipboard, CopyPutsTheSelectionAsSpreadsheetsDo) {
    WindowCommands commands = UnexpectedCommands();
    commands.mp3_scan = [](const std::string&, MusicList& list, CommandUi&) {
        list.SetCell(3, 1, "tab\there");
        list.SetCell(4, 1, "say \"hi\"");
        list.SetCell(3, 2, "two\nlines");
        list.SetCell(4, 2, "");
    };
    CreateWithList(std::move(commands));
    Click("Button6");

    ASSERT_NO_FATAL_FAILURE(SelectCells(1, 2, 2, 4));
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(),
              "r1c2\t\"tab\there\"\t\"say \"\"hi\"\"\"\n"
              "r2c2\t\"two\nlines\"\t\n");

    // What the grid copies pastes back into the same cells.
    const Cells before = CellsOf(form->List());
    ASSERT_NO_FATAL_FAILURE(SelectCells(3, 0, 3, 0));
    Press(Qt::Key_V, Qt::ControlModifier);
    const Cells after = CellsOf(form->List());
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(after[3 + row][column], before[1 + row][2 + column]) << row << "," << column;
        }
    }

    ASSERT_NO_FATAL_FAILURE(SelectCells(4, 5, 4, 5));
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), "r4c5\n");
}

TEST_F(GridClipboard, CutCopiesThenEmptiesAndDeleteEmpties) {
    CreateWithList();
    const Cells before = CellsOf(form->List());
    ASSERT_NO_FATAL_FAILURE(SelectCells(1, 3, 2, 4));
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), "r1c3\tr1c4\nr2c3\tr2c4\n");
    EXPECT_EQ(CellsOf(form->List()),
              Expected(before, {{1, 3, ""}, {1, 4, ""}, {2, 3, ""}, {2, 4, ""}}));

    ASSERT_NO_FATAL_FAILURE(SelectCells(0, 0, 3, 0));
    Press(Qt::Key_Delete);
    EXPECT_EQ(CellsOf(form->List()), Expected(before, {{1, 3, ""},
                                                       {1, 4, ""},
                                                       {2, 3, ""},
                                                       {2, 4, ""},
                                                       {0, 0, ""},
                                                       {1, 0, ""},
                                                       {2, 0, ""},
                                                       {3, 0, ""}}));
    EXPECT_EQ(Grid()->indexWidget(Grid()->currentIndex()), nullptr);  // no editor opened
}

TEST_F(GridClipboard, FillDownCopiesTheTopCellOfEachColumn) {
    CreateWithList();
    const Cells before = CellsOf(form->List());
    ASSERT_NO_FATAL_FAILURE(SelectCells(2, 3, 4, 4));
    Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(CellsOf(form->List()),
              Expected(before, {{3, 3, "r2c3"}, {4, 3, "r2c3"}, {3, 4, "r2c4"}, {4, 4, "r2c4"}}));

    // One row takes the row above it; the header row has none.
    ASSERT_NO_FATAL_FAILURE(SelectCells(1, 5, 1, 5));
    Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(form->List().Cell(5, 1), "アーティスト名");
    const Cells filled = CellsOf(form->List());
    ASSERT_NO_FATAL_FAILURE(SelectCells(0, 0, 0, 5));
    Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(CellsOf(form->List()), filled);
}

TEST_F(GridClipboard, WindowsKeysCopyCutAndPasteToo) {
    CreateWithList();
    const Cells before = CellsOf(form->List());
    ASSERT_NO_FATAL_FAILURE(SelectCells(1, 3, 1, 4));
    Press(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), "r1c3\tr1c4\n");
    ASSERT_NO_FATAL_FAILURE(SelectCells(3, 3, 3, 3));
    Press(Qt::Key_Insert, Qt::ShiftModifier);
    ASSERT_NO_FATAL_FAILURE(SelectCells(4, 0, 4, 0));
    Press(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(ClipboardText(), "r4c0\n");
    EXPECT_EQ(CellsOf(form->List()),
              Expected(before, {{3, 3, "r1c3"}, {3, 4, "r1c4"}, {4, 0, ""}}));
}

TEST_F(GridClipboard, SelectAllSelectsEveryCell) {
    CreateWithList();
    ASSERT_NO_FATAL_FAILURE(SelectCells(2, 2, 2, 2));
    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Grid()->selectionModel()->selectedIndexes().size(), (kDataRows + 1) * 6);
    Press(Qt::Key_C, Qt::ControlModifier);
    const std::string text = ClipboardText();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kDataRows + 1);
    EXPECT_EQ(text.substr(0, text.find('\t')), "フォルダ");
}

}  // namespace
}  // namespace musictidy::testing
