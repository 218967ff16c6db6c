#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/music_list_model.h"

namespace musictidy {
namespace {

TEST(MusicListModel, ReadsAnyIndexSafely) {
    MusicList list;
    list.SetRowCount(10);
    list.SetCell(0, 9, "/music");
    MusicListModel model(list);
    ASSERT_EQ(model.rowCount(), 10);
    EXPECT_EQ(model.index(9, 0).data().toString(), QStringLiteral("/music"));

    // The list shrinks under the model until the next Refresh.
    list.SetRowCount(1);
    EXPECT_EQ(model.rowCount(), 10);
    EXPECT_TRUE(model.index(9, 0).data().toString().isEmpty());
    EXPECT_FALSE(model.data(QModelIndex()).isValid());
    EXPECT_FALSE(model.index(10, 0).isValid());
    EXPECT_FALSE(model.index(0, 6).isValid());
    EXPECT_EQ(model.flags(QModelIndex()), Qt::NoItemFlags);

    model.Refresh();
    EXPECT_EQ(model.rowCount(), 1);
}

TEST(MusicListModel, EditsWriteTheList) {
    MusicList list;
    MusicListModel model(list);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model.setData(model.index(0, 3), QString::fromUtf8("英語")));
    EXPECT_EQ(list.Cell(3, 0), "英語");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(model.setData(model.index(0, 3), QString()));
    EXPECT_EQ(list.Cell(3, 0), "");
    EXPECT_FALSE(model.setData(model.index(0, 3), QStringLiteral("x"), Qt::DisplayRole));

    // An edit leaves nothing for Refresh to redraw.
    changed.clear();
    model.Refresh();
    EXPECT_EQ(changed.count(), 0);
}

TEST(MusicListModel, RefreshReportsRowsCellsAndColumns) {
    MusicList list;
    MusicListModel model(list);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    model.Refresh();
    EXPECT_EQ(changed.count() + inserted.count() + removed.count() + reset.count(), 0);

    list.SetRowCount(5);
    model.Refresh();
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 1);
    EXPECT_EQ(inserted[0][2].toInt(), 4);

    list.SetCell(2, 2, "a");
    model.Refresh();
    ASSERT_EQ(changed.count(), 2);  // after the insert, and after the cell
    EXPECT_EQ(changed[1][1].toModelIndex(), model.index(4, 5));

    list.SetRowCount(2);
    model.Refresh();
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 2);
    EXPECT_EQ(model.rowCount(), 2);

    list.SetColumnCount(7);
    model.Refresh();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.columnCount(), 7);
}

TEST(MusicListModel, EachEditIsOneUndoStepOfItsWholeBlock) {
    MusicList list;
    list.SetRowCount(4);
    list.SetCell(3, 1, "old");
    MusicListModel model(list);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    CellBlock block(3, 2);
    block.At(0, 0) = "a";
    block.At(2, 1) = "f";
    EXPECT_TRUE(model.EditCells(QStringLiteral("paste"), 1, 3, block));
    EXPECT_EQ(model.History().count(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), model.index(1, 3));
    EXPECT_EQ(changed[0][1].toModelIndex(), model.index(3, 4));
    EXPECT_EQ(model.ReadCells({1, 3, 3, 2}), block);

    // Writing what is already there is no step.
    EXPECT_FALSE(model.EditCells(QStringLiteral("again"), 1, 3, block));
    EXPECT_TRUE(model.setData(model.index(2, 3), QString()));
    EXPECT_EQ(model.History().count(), 1);

    EXPECT_TRUE(model.setData(model.index(0, 0), QStringLiteral("typed")));
    EXPECT_EQ(model.History().count(), 2);
    model.History().undo();
    model.History().undo();
    EXPECT_EQ(list.Cell(3, 1), "old");
    EXPECT_EQ(list.Cell(4, 3), "");
    EXPECT_EQ(list.Cell(0, 0), "フォルダ");
    model.History().redo();
    EXPECT_EQ(list.Cell(3, 1), "a");
    EXPECT_EQ(list.Cell(4, 3), "f");

    // Of a block that reaches past the list's end only the part inside is
    // written; cells outside read empty.
    CellBlock past(2, 2);
    past.At(0, 0) = "inside";
    past.At(1, 1) = "outside";
    model.WriteCells(3, 5, past);
    CellBlock read(2, 2);
    read.At(0, 0) = "inside";
    EXPECT_EQ(model.ReadCells({3, 5, 2, 2}), read);
}

}  // namespace
}  // namespace musictidy
