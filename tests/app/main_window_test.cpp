/*
 * Checks the main window as Create builds it: each control's object name, caption and pixel
 * geometry, the progress bars' ranges, the fonts, the tab order, the grid's starting list and
 * display settings, how the grid follows resizing, and closing. Controls are found by object name
 * through the window fixture. Tests that need real focus or a given window size call ShowNormal
 * first, because Create opens the window maximised.
 */
#include <QFontDatabase>
#include <QHeaderView>
#include <QProgressBar>
#include <QStyledItemDelegate>
#include <QTableView>

#include "window_fixture.h"

namespace musictidy::testing {
namespace {

using MainWindow = WindowTest;

// Every rectangle is exact in window coordinates, and the count of seven push buttons means an
// added button also fails this test.
TEST_F(MainWindow, ControlsHaveTheirNamesCaptionsAndPlaces) {
    Create();
    struct Expected {
        const char* name;
        const char* caption;
        QRect geometry;
    };
    const Expected buttons[] = {
        {"Button1", "開く", QRect(48, 32, 75, 25)},
        {"Button3", "CSV保存", QRect(48, 162, 75, 25)},
        {"Button4", "CSV読込", QRect(48, 217, 75, 25)},
        {"Button5", "ファイル名書換", QRect(40, 272, 90, 25)},
        {"Button7", "終了", QRect(48, 400, 75, 25)},
        {"Button10", "アーティスト別整理", QRect(30, 336, 113, 25)},
        {"Button6", "MP3・M4a抽出", QRect(30, 97, 113, 25)},
    };
    for (const Expected& expected : buttons) {
        QPushButton* button = Button(expected.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(expected.caption)) << expected.name;
        EXPECT_EQ(button->geometry(), expected.geometry) << expected.name;
    }
    EXPECT_EQ(form->findChildren<QPushButton*>().size(), 7);
    EXPECT_EQ(Find<QTableView>("StringGrid1")->geometry(), QRect(200, 80, 527, 417));
    EXPECT_EQ(Find<QProgressBar>("ProgressBar1")->geometry(), QRect(416, 40, 150, 17));
    EXPECT_EQ(Find<QProgressBar>("ProgressBar2")->geometry(), QRect(216, 24, 457, 33));
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("フォルダ抽出"));
    // With 735x505 the grid at (200,80) sized 527x417 leaves 8 pixels free on the right
    // (200+527=727) and at the bottom (80+417=497).
    EXPECT_EQ(form->size(), QSize(735, 505));
}

TEST_F(MainWindow, ProgressBarsStartEmptyTheSecondWithMaximum1000) {
    Create();
    const QProgressBar* first = Find<QProgressBar>("ProgressBar1");
    const QProgressBar* second = Find<QProgressBar>("ProgressBar2");
    // Only ProgressBar1's starting value is checked; its range is not fixed.
    EXPECT_EQ(first->value(), first->minimum());
    EXPECT_EQ(second->minimum(), 0);
    EXPECT_EQ(second->maximum(), 1000);
    EXPECT_EQ(second->value(), 0);
}

TEST_F(MainWindow, OpensMaximisedOnButtonFaceInTheWindowFont) {
    Create();
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(form->autoFillBackground());
    EXPECT_EQ(form->palette().color(QPalette::Window), form->palette().color(QPalette::Button));
    EXPECT_EQ(form->font().pointSize(), 9);
    EXPECT_FALSE(form->font().bold());
    // Segoe UI is expected only where it is installed; elsewhere the system's general font is, so
    // the test passes on either kind of system.
    const QString family = QFontDatabase::hasFamily(QStringLiteral("Segoe UI"))
                               ? QStringLiteral("Segoe UI")
                               : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    EXPECT_EQ(form->font().family(), family);
    const QFont grid_font = Find<QTableView>("StringGrid1")->font();
    // The grid is bold although the window font is not.
    EXPECT_TRUE(grid_font.bold());
    EXPECT_EQ(grid_font.family(), family);
    EXPECT_EQ(grid_font.pointSize(), 9);
}

TEST_F(MainWindow, TabVisitsTheControlsInTheirOrder) {
    Create();
    ShowNormal();
    Button("Button1")->setFocus();
    // The last Tab returns to Button1, so the order forms a closed cycle.
    const char* const expected[] = {"Button3", "Button4",  "Button5", "StringGrid1",
                                    "Button7", "Button10", "Button6", "Button1"};
    for (const char* name : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromUtf8(name));
    }
}

TEST_F(MainWindow, ListStartsWithTheHeaderRowAloneAndNoFolder) {
    Create();
    const auto* grid = Find<QTableView>("StringGrid1");
    const QAbstractItemModel* model = grid->model();
    ASSERT_NE(model, nullptr);
    // The headers are row 0 of the model, editable like data, and the horizontal header data stays
    // empty.
    EXPECT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->columnCount(), 6);
    const char* const headers[] = {
        "フォルダ",       "ファイル名",         "ファイル名（拡張子なし）",
        "英語ファイル名", "英語アーティスト名", "アーティスト名"};
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(model->index(0, column).data().toString(), QString::fromUtf8(headers[column]));
        EXPECT_EQ(form->List().Cell(column, 0), headers[column]);
        // Each column starts 64 pixels wide.
        EXPECT_EQ(grid->columnWidth(column), 64);
        EXPECT_TRUE(model->flags(model->index(0, column)) & Qt::ItemIsEditable);
        EXPECT_TRUE(model->headerData(column, Qt::Horizontal).toString().isEmpty());
    }
    EXPECT_EQ(form->List().RowCount(), 1);
    EXPECT_TRUE(form->SelectedFolder().empty());
}

TEST_F(MainWindow, GridDrawsEveryRowAlikeOnOneLine) {
    Create();
    const auto* grid = Find<QTableView>("StringGrid1");
    EXPECT_TRUE(grid->verticalHeader()->isHidden());
    EXPECT_TRUE(grid->showGrid());
    EXPECT_EQ(grid->selectionMode(), QAbstractItemView::ContiguousSelection);
    EXPECT_TRUE(grid->editTriggers() & QAbstractItemView::AnyKeyPressed);
    EXPECT_FALSE(grid->wordWrap());
    EXPECT_EQ(grid->textElideMode(), Qt::ElideNone);
    EXPECT_EQ(grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    const QVariant alignment = grid->model()->index(0, 0).data(Qt::TextAlignmentRole);
    EXPECT_EQ(alignment.value<Qt::Alignment>(), Qt::AlignLeft | Qt::AlignVCenter);
    const auto* delegate = qobject_cast<const QStyledItemDelegate*>(grid->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    // The delegate shows each of CR and LF as a space, so "a\r\nb" becomes "a  b" and the row
    // stays on one line.
    EXPECT_EQ(delegate->displayText(QStringLiteral("a\r\nb"), QLocale()), QStringLiteral("a  b"));
}

TEST_F(MainWindow, GridFollowsTheWindowSizeWhileButtonsStayPut) {
    Create();
    ShowNormal();
    const auto* grid = Find<QTableView>("StringGrid1");
    const QPushButton* exit = Button("Button7");
    const QProgressBar* bar = Find<QProgressBar>("ProgressBar2");
    struct Case {
        QSize window;
        QRect grid;
    };
    // The grid keeps its corner at (200,80) and an 8-pixel margin: 1000x700 gives 1000-208=792 by
    // 700-88=612, and 600x400 gives 392 by 312.
    const Case cases[] = {
        {QSize(1000, 700), QRect(200, 80, 792, 612)},
        {QSize(600, 400), QRect(200, 80, 392, 312)},
        {QSize(735, 505), QRect(200, 80, 527, 417)},
    };
    for (const Case& c : cases) {
        form->resize(c.window);
        // Window systems can apply a resize later, so this waits up to 2000 ms for the new size.
        QTRY_COMPARE_WITH_TIMEOUT(form->size(), c.window, 2000);
        EXPECT_EQ(grid->geometry(), c.grid);
        EXPECT_EQ(exit->geometry(), QRect(48, 400, 75, 25));
        EXPECT_EQ(bar->geometry(), QRect(216, 24, 457, 33));
    }
}

TEST_F(MainWindow, DraggingAColumnBorderChangesTheGridsWidth) {
    Create();
    auto* grid = Find<QTableView>("StringGrid1");
    // Resizing a header section updates form->Widths at once; the other columns keep 64.
    grid->horizontalHeader()->resizeSection(1, 300);
    EXPECT_EQ(form->Widths()[1], 300);
    EXPECT_EQ(form->Widths()[0], 64);
}

TEST_F(MainWindow, ExitAndTheCloseBoxEndAtOnceAskingNothing) {
    Create();
    ShowNormal();
    QTest::mouseClick(Button("Button7"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(dialogs->boxes.empty());

    // A second Create gives a new window, so the close box is tested apart from the exit button;
    // the empty `boxes` shows that neither way asks anything.
    Create();
    ShowNormal();
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(dialogs->boxes.empty());
}

}  // namespace
}  // namespace musictidy::testing
