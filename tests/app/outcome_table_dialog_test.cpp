// The table of a run's rows: Ctrl+A then Ctrl+C copies the whole table for a
// spreadsheet, and Ctrl+C copies the rows selected, never a single cell.

#include "app/outcome_table_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTableWidget>
#include <QTest>

namespace musictidy::testing {
namespace {

OutcomeTable ThreeRows() {
    OutcomeTable table;
    table.title = QStringLiteral("詳細");
    table.summary = QStringLiteral("スキップまたは失敗した行があります。");
    table.rows = {
        {1, RowOutcome::Kind::kDone, RowOutcome::Reason::kNone, "/m/a.mp3", "/s/A/a.mp3", {}},
        {2, RowOutcome::Kind::kSkipped, RowOutcome::Reason::kNotFound, "/m/b.mp3", {}, "gone"},
        {3, RowOutcome::Kind::kSkipped, RowOutcome::Reason::kLink, "/m/c.mp3", "/s/A/c.mp3",
         "link"},
    };
    return table;
}

TEST(OutcomeTableDialog, CtrlACtrlCCopiesTheWholeTableAndCtrlCTheRowsSelected) {
    OutcomeTableDialog dialog(nullptr, ThreeRows());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTableWidget* table = dialog.Table();
    table->setFocus();
    QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QString::fromUtf8("行\tファイル\t新しい名前・移動先\t結果\n"
                                "1\t/m/a.mp3\t/s/A/a.mp3\t完了\n"
                                "2\t/m/b.mp3\t\tスキップ: ファイルが見つからない\n"
                                "3\t/m/c.mp3\t/s/A/c.mp3\tスキップ: シンボリックリンク\n"));

    table->clearSelection();
    table->selectRow(1);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QString::fromUtf8("行\tファイル\t新しい名前・移動先\t結果\n"
                                "2\t/m/b.mp3\t\tスキップ: ファイルが見つからない\n"));
}

}  // namespace
}  // namespace musictidy::testing
