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

}  // namespace
}  // namespace musictidy
