/*
 * These tests check MusicList's grid rules. A new list is one header row of six named columns, and
 * the row count is clamped to at least one. Reads of unset or out-of-range cells give an empty
 * string, and writes out of range are ignored. Resizing keeps surviving cells and clears dropped
 * ones. Revision rises on a cell write, even to an empty string, but not on a resize to the
 * current size.
 */
#include "model/music_list.h"

#include <gtest/gtest.h>

namespace musictidy {
namespace {

TEST(MusicList, StartsWithTheHeaderRowAlone) {
    const MusicList list;
    EXPECT_EQ(list.ColumnCount(), 6);
    EXPECT_EQ(list.RowCount(), 1);
    const char* const expected[] = {
        "フォルダ",       "ファイル名",         "ファイル名（拡張子なし）",
        "英語ファイル名", "英語アーティスト名", "アーティスト名"};
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(list.Cell(column, 0), expected[column]) << "column " << column;
    }
}

TEST(MusicList, RowCountNeverFallsBelowOne) {
    MusicList list;
    for (const int asked : {0, -5}) {
        list.SetRowCount(asked);
        EXPECT_EQ(list.RowCount(), 1) << "asked " << asked;
    }
    EXPECT_EQ(list.Cell(0, 0), "フォルダ");
}

TEST(MusicList, CellsNeverWrittenOrOutsideReadEmpty) {
    MusicList list;
    list.SetRowCount(3);
    EXPECT_EQ(list.Cell(2, 2), "");
    EXPECT_EQ(list.Cell(6, 0), "");
    EXPECT_EQ(list.Cell(0, 3), "");
    EXPECT_EQ(list.Cell(-1, 0), "");
    list.SetCell(9, 9, "ignored");
    EXPECT_EQ(list.RowCount(), 3);
}

TEST(MusicList, ShrinkingDropsRowsAndGrowingAddsEmptyOnes) {
    MusicList list;
    list.SetRowCount(3);
    list.SetCell(1, 1, "a.mp3");
    list.SetCell(1, 2, "b.mp3");
    // Shrinking then regrowing shows the dropped row's text is gone, not merely hidden.
    list.SetRowCount(2);
    list.SetRowCount(3);
    EXPECT_EQ(list.Cell(1, 1), "a.mp3");
    EXPECT_EQ(list.Cell(1, 2), "");
}

TEST(MusicList, ChangingTheColumnCountKeepsCellsThatStay) {
    MusicList list;
    list.SetRowCount(2);
    list.SetCell(1, 1, "keep");
    list.SetCell(5, 1, "dropped");
    // Shrinking to two columns and back clears column 5, while the header's first cell survives.
    list.SetColumnCount(2);
    list.SetColumnCount(6);
    EXPECT_EQ(list.Cell(1, 1), "keep");
    EXPECT_EQ(list.Cell(5, 1), "");
    EXPECT_EQ(list.Cell(0, 0), "フォルダ");
}

TEST(MusicList, TextsChangeTheRevision) {
    MusicList list;
    const auto before = list.Revision();
    list.SetCell(0, 0, "");
    EXPECT_EQ(list.Cell(0, 0), "");
    EXPECT_GT(list.Revision(), before);
    const auto unchanged = list.Revision();
    list.SetRowCount(1);
    EXPECT_EQ(list.Revision(), unchanged);
}

}  // namespace
}  // namespace musictidy
