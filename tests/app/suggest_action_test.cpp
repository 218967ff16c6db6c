// "英語名を補完" on the grid, through the real window and the real MeCab: from the
// keyboard and from the context menu, over the selected rows or the whole list.
#ifdef MUSICTIDY_HAVE_SUGGEST

#include <QAction>
#include <QItemSelectionModel>
#include <QTableView>

#include "window_fixture.h"

namespace musictidy::testing {
namespace {

class SuggestAction : public WindowTest {
protected:
    // A window whose "CSV読込" loads four rows with blank English columns.
    void CreateWithList() {
        WindowCommands commands = UnexpectedCommands();
        commands.load_list = [](MusicList& list, CommandUi&) {
            const char* const names[][2] = {{"01 夜に駆ける", "YOASOBI"},
                                            {"02 世界に一つだけの花", "ＳＭＡＰ"},
                                            {"03 ありがとう", "いきものがかり"},
                                            {"04 𠮷田の歌", "𠮷田"}};
            list.SetRowCount(5);
            for (int row = 1; row <= 4; ++row) {
                list.SetCell(0, row, "/music");
                list.SetCell(2, row, names[row - 1][0]);
                list.SetCell(1, row, list.Cell(2, row) + ".mp3");
                list.SetCell(5, row, names[row - 1][1]);
            }
            list.SetCell(3, 3, "Typed by hand");
        };
        Create(std::move(commands));
        ShowNormal();
        QTest::mouseClick(Button("Button4"), Qt::LeftButton);
        grid = Find<QTableView>("StringGrid1");
        dialogs->boxes.clear();
    }

    void Select(int top, int left, int bottom, int right) {
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(top, left));
        grid->selectionModel()->select(
            QItemSelection(grid->model()->index(top, left), grid->model()->index(bottom, right)),
            QItemSelectionModel::ClearAndSelect);
    }

    std::string Cell(int column, int row) const { return form->List().Cell(column, row); }

    QAction* FindSuggestAction() const {
        for (QAction* action : grid->actions()) {
            if (action->objectName() == QStringLiteral("SuggestAction")) {
                return action;
            }
        }
        return nullptr;
    }

    QTableView* grid = nullptr;
};

TEST_F(SuggestAction, IsInTheGridsContextMenuWithCtrlE) {
    CreateWithList();
    EXPECT_EQ(grid->contextMenuPolicy(), Qt::ActionsContextMenu);
    const QAction* action = FindSuggestAction();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QStringLiteral("英語名を補完"));
    EXPECT_EQ(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
}

TEST_F(SuggestAction, CtrlEFillsTheSelectedRowsAndShowsTheCounts) {
    CreateWithList();
    Select(2, 1, 3, 2);  // two rows, any columns
    QTest::keyClick(grid, Qt::Key_E, Qt::ControlModifier);

    EXPECT_EQ(Cell(3, 1), "");
    EXPECT_EQ(Cell(4, 1), "");
    EXPECT_EQ(Cell(3, 2), "02 Sekai ni Hitotsu dake no Hana");
    EXPECT_EQ(Cell(4, 2), "SMAP");
    EXPECT_EQ(Cell(3, 3), "Typed by hand");
    EXPECT_EQ(Cell(4, 3), "Ikimonogakari");
    EXPECT_EQ(Cell(3, 4), "");
    EXPECT_EQ(grid->model()->index(2, 3).data().toString(),
              QStringLiteral("02 Sekai ni Hitotsu dake no Hana"));
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].text.toStdString(),
              std::string("英語名を補完しました。\n英語ファイル名：1件\n"
                          "英語アーティスト名：2件\nローマ字にできなかった名前：0件"));
}

TEST_F(SuggestAction, OneSelectedCellFillsEveryRow) {
    CreateWithList();
    Select(4, 5, 4, 5);
    FindSuggestAction()->trigger();

    EXPECT_EQ(Cell(3, 1), "01 Yoru ni Kakeru");
    EXPECT_EQ(Cell(4, 1), "YOASOBI");
    EXPECT_EQ(Cell(3, 2), "02 Sekai ni Hitotsu dake no Hana");
    EXPECT_EQ(Cell(3, 3), "Typed by hand");
    EXPECT_EQ(Cell(3, 4), "");  // 𠮷 (tsuchi-yoshi) has no reading
    EXPECT_EQ(Cell(4, 4), "");
    // The header row is no data row.
    EXPECT_EQ(Cell(3, 0), "英語ファイル名");
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].text.toStdString(),
              std::string("英語名を補完しました。\n英語ファイル名：2件\n"
                          "英語アーティスト名：3件\nローマ字にできなかった名前：2件"));
}

// The fill is one edit of the grid: Ctrl+Z takes all of it back, Ctrl+Y redoes it.
TEST_F(SuggestAction, IsUndoneInOneStep) {
    CreateWithList();
    Select(4, 5, 4, 5);
    FindSuggestAction()->trigger();
    ASSERT_EQ(Cell(3, 1), "01 Yoru ni Kakeru");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cell(3, 1), "");
    EXPECT_EQ(Cell(3, 2), "");
    EXPECT_EQ(Cell(3, 3), "Typed by hand");
    EXPECT_EQ(Cell(4, 3), "");
    QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Cell(3, 1), "01 Yoru ni Kakeru");
    EXPECT_EQ(Cell(4, 3), "Ikimonogakari");
}

}  // namespace
}  // namespace musictidy::testing

#endif  // MUSICTIDY_HAVE_SUGGEST
