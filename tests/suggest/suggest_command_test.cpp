// The suggestion command over the music list: which cells it fills, which it never
// touches, its counts and message, and its dry run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messages/outcome_text.h"
#include "model/music_list.h"
#include "suggest/suggest_command.h"
#include "support/scripted_ui.h"
#include "support/test_places.h"

namespace musictidy {
namespace {

using testing::ScriptedUi;

// One data row's four name cells as the tests read and write them; the column numbers match where
// ListOf puts each field and where EnglishColumns reads it back.
struct Row {
    std::string name;            // column 2
    std::string english_name;    // column 3
    std::string english_artist;  // column 4
    std::string artist;          // column 5
};

// Builds a list with a header at row 0 and one data row per Row, vector index i going to list row
// i + 1. Every row gets the folder "/music", so all five files share one folder and name clashes
// are checked across them unless a test moves a row.
MusicList ListOf(const std::vector<Row>& rows) {
    MusicList list;
    list.SetColumnCount(MusicList::kDefaultColumnCount);
    // One extra row for the header, so an empty vector still yields a list holding only row 0.
    list.SetRowCount(static_cast<int>(rows.size()) + 1);
    // Header text in columns 3 and 4 lets tests check that row 0 is never filled.
    list.SetCell(3, 0, "英語ファイル名");
    list.SetCell(4, 0, "英語アーティスト名");
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const Row& row = rows[static_cast<std::size_t>(i)];
        list.SetCell(0, i + 1, "/music");
        list.SetCell(1, i + 1, row.name + ".mp3");
        list.SetCell(2, i + 1, row.name);
        list.SetCell(3, i + 1, row.english_name);
        list.SetCell(4, i + 1, row.english_artist);
        list.SetCell(5, i + 1, row.artist);
    }
    return list;
}

// Reads columns 2 to 5 of each data row, starting at row 1, so rows[0] is list row 1 and results
// compare directly with kRows.
std::vector<Row> EnglishColumns(const MusicList& list) {
    std::vector<Row> rows;
    for (int row = 1; row < list.RowCount(); ++row) {
        rows.push_back(
            {list.Cell(2, row), list.Cell(3, row), list.Cell(4, row), list.Cell(5, row)});
    }
    return rows;
}

// Equality and printing let EXPECT_EQ compare vectors of Row and show a failing row in readable
// form.
bool operator==(const Row& a, const Row& b) {
    return a.name == b.name && a.english_name == b.english_name &&
           a.english_artist == b.english_artist && a.artist == b.artist;
}

std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << "{" << row.name << " | " << row.english_name << " | " << row.english_artist
               << " | " << row.artist << "}";
}

// One case per row: both cells empty; cells of spaces only, treated as blank; a typed file name; a
// name that cannot be romanised beside a typed artist; an empty artist.
const std::vector<Row> kRows = {
    {"01 夜に駆ける", "", "", "YOASOBI"},
    {"02 世界に一つだけの花", "   ", "  ", "SMAP"},
    {"03 ありがとう", "My own name", "", "いきものがかり"},
    {"04 𠮷田の歌", "", "Kept Artist", "𠮷田"},
    {"05 桜", "", "", ""},
};

// Traced: file names are filled in rows 1, 2 and 5 (3); artists in rows 1, 2 and 3 (3); row 4's
// file name counts as not romanised; row 5's empty artist gives nothing and is not counted.
TEST(SuggestCommand, FillsOnlyBlankCellsAndCountsWhatItCouldNot) {
    MusicList list = ListOf(kRows);
    ScriptedUi ui;
    const SuggestCounts counts = SuggestCommand(list, ui, testing::TestPlaces());

    const std::vector<Row> expected = {
        {"01 夜に駆ける", "01 Yoru ni Kakeru", "YOASOBI", "YOASOBI"},
        {"02 世界に一つだけの花", "02 Sekai ni Hitotsu dake no Hana", "SMAP", "SMAP"},
        // A cell holding anything but spaces is never changed.
        {"03 ありがとう", "My own name", "Ikimonogakari", "いきものがかり"},
        // Not romanised: the cell stays as it was.
        {"04 𠮷田の歌", "", "Kept Artist", "𠮷田"},
        // Nothing to suggest from: no suggestion, and nothing counted.
        {"05 桜", "05 Sakura", "", ""},
    };
    EXPECT_EQ(EnglishColumns(list), expected);
    EXPECT_EQ(counts.file_names_filled, 3);
    EXPECT_EQ(counts.artists_filled, 3);
    EXPECT_EQ(counts.not_romanised, 1);
    // Row 0, the header row, is no data row.
    EXPECT_EQ(list.Cell(3, 0), "英語ファイル名");
    // Exactly one message, and the \r\n separators are part of the expected text.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0],
              "英語名を補完しました。\r\n英語ファイル名：3件\r\n英語アーティスト名：3件\r\n"
              "ローマ字にできなかった名前：1件");
    // Progress spans the five data rows and leaves out the header.
    EXPECT_EQ(ui.progress_maximum, 5);
    EXPECT_EQ(ui.progress_position, 5);
}

// A second run leaves the revision unchanged, so no cell is rewritten even with the same value.
// Row 4's file name is still blank, so it fails again and is counted again.
TEST(SuggestCommand, ASecondRunChangesNothing) {
    MusicList list = ListOf(kRows);
    ScriptedUi ui;
    SuggestCommand(list, ui, testing::TestPlaces());
    const auto after_first = EnglishColumns(list);
    const auto revision = list.Revision();
    const SuggestCounts again = SuggestCommand(list, ui, testing::TestPlaces());
    EXPECT_EQ(EnglishColumns(list), after_first);
    EXPECT_EQ(list.Revision(), revision);
    EXPECT_EQ(again.Filled(), 0);
    EXPECT_EQ(again.not_romanised, 1);
}

TEST(SuggestCommand, FillsOnlyTheGivenRows) {
    MusicList list = ListOf(kRows);
    ScriptedUi ui;
    // RowRange{2, 3} takes list rows 2 and 3 inclusive. Row 2 gets both cells and row 3 only its
    // artist, because its file name is typed; that gives counts 1 and 2 and a progress maximum of
    // 2.
    const SuggestCounts counts = SuggestCommand(list, ui, testing::TestPlaces(), RowRange{2, 3});
    const auto rows = EnglishColumns(list);
    EXPECT_EQ(rows[0], kRows[0]);
    EXPECT_EQ(rows[1].english_name, "02 Sekai ni Hitotsu dake no Hana");
    EXPECT_EQ(rows[2].english_artist, "Ikimonogakari");
    EXPECT_EQ(rows[3], kRows[3]);
    EXPECT_EQ(rows[4], kRows[4]);
    EXPECT_EQ(counts.file_names_filled, 1);
    EXPECT_EQ(counts.artists_filled, 2);
    EXPECT_EQ(ui.progress_maximum, 2);
}

TEST(SuggestCommand, RowsOutsideTheListArePassedOver) {
    MusicList list = ListOf(kRows);
    ScriptedUi ui;
    // A range from 0 to 1000 is clipped to the data rows: the header is untouched and rows past
    // the end are ignored, so the count equals a full run's 3.
    const SuggestCounts counts = SuggestCommand(list, ui, testing::TestPlaces(), RowRange{0, 1000});
    EXPECT_EQ(counts.file_names_filled, 3);
    EXPECT_EQ(list.Cell(3, 0), "英語ファイル名");
    // A list with only a header has no data rows, so nothing is filled.
    MusicList header_only = ListOf({});
    EXPECT_EQ(SuggestCommand(header_only, ui, testing::TestPlaces()).Filled(), 0);
}

// Esc stops a long fill before the next row; what is filled stays, and the
// message says it was stopped.
TEST(SuggestCommand, StopsBeforeTheNextRowWhenAsked) {
    // Stopping is requested once more than two events have been processed; the expectations below
    // pin this to after row 2 and before row 3.
    struct StoppingUi : ScriptedUi {
        bool StopRequested() override { return events_processed > 2; }
    };
    MusicList list = ListOf(kRows);
    StoppingUi ui;
    const SuggestCounts counts = SuggestCommand(list, ui, testing::TestPlaces());

    EXPECT_TRUE(counts.stopped);
    EXPECT_EQ(list.Cell(3, 2), "02 Sekai ni Hitotsu dake no Hana");
    EXPECT_EQ(list.Cell(4, 3), "");  // row 3 was not reached
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].starts_with("英語名の補完を中止しました。")) << ui.messages[0];
}

// Two files of one folder are never given one name, not even in another case or
// against a name typed before; a Japanese artist the library also holds in Latin
// letters, in any order and case, gets the library's spelling.
TEST(SuggestCommand, GivesDistinctNamesInAFolderAndTheLibrarysOwnSpellings) {
    // Traced: the three Japanese titles all romanise to Sakura in "/music". Row 4's typed "sakura
    // (2)" already holds suffix 2, regardless of case, so row 1 keeps the bare name and rows 2 and
    // 3 get (3) and (4). Rows 1 and 3 take their artist's Latin spelling from rows 2 and 4.
    MusicList list = ListOf({
        {"さくら", "", "", "山下達郎"},
        {"桜", "", "", "Tatsurou YAMASHITA"},
        {"サクラ", "", "", "ザ・ブルーハーツ"},
        {"typed", "sakura (2)", "", "THE BLUE HEARTS"},
        {"夜", "", "", ""},
    });
    // Row 5 moves to its own folder, so its name is checked only against that folder.
    list.SetCell(0, 5, "/other");  // another folder: its Yoru is no clash with anything
    ScriptedUi ui;
    SuggestCommand(list, ui, testing::TestPlaces());
    const std::vector<Row> expected = {
        {"さくら", "Sakura", "Tatsurou YAMASHITA", "山下達郎"},
        {"桜", "Sakura (3)", "Tatsurou YAMASHITA", "Tatsurou YAMASHITA"},
        {"サクラ", "Sakura (4)", "THE BLUE HEARTS", "ザ・ブルーハーツ"},
        {"typed", "sakura (2)", "THE BLUE HEARTS", "THE BLUE HEARTS"},
        {"夜", "Yoru", "", ""},
    };
    EXPECT_EQ(EnglishColumns(list), expected);
    // Mark(column, row) holds what the command recorded for a filled cell: numbered is set only
    // where a suffix was added, and row 1's artist records the library spelling as its source.
    ASSERT_NE(list.Mark(3, 2), nullptr);
    EXPECT_TRUE(list.Mark(3, 2)->numbered);
    EXPECT_FALSE(list.Mark(3, 1)->numbered);
    EXPECT_EQ(list.Mark(4, 1)->source, SuggestionSource::kLibrarySpelling);
    // The Japanese text the user is shown for a cell's source, built from the cell's value and its
    // mark.
    EXPECT_EQ(SuggestionSourceText({list.Cell(3, 2), *list.Mark(3, 2)}, Language::kJapanese),
              "MeCab の読み（同じフォルダに同じ名前があるため番号を付けました）");
}

TEST(SuggestCommand, DryRunReportsEachCellAndChangesNothing) {
    MusicList list = ListOf(kRows);
    const auto revision = list.Revision();
    ScriptedUi ui;
    std::vector<std::string> lines;
    // Passing a SuggestPreview makes the run a dry run: each fill or skip goes to the callback as
    // a SuggestFill, and the list stays as it was.
    const SuggestCounts counts = SuggestCommand(
        list, ui, testing::TestPlaces(), SuggestPreview{[&lines](const SuggestFill& fill) {
            lines.push_back(SuggestFillLine(fill, Language::kEnglish));
        }});

    EXPECT_EQ(list.Revision(), revision);
    EXPECT_EQ(EnglishColumns(list), kRows);
    // Lines come in row order, file name before artist, numbered as list rows. Row 3's typed file
    // name and row 5's empty artist produce no line; row 4's failure appears as a skip.
    const std::vector<std::string> expected = {
        "fill row 1 English file name: 01 夜に駆ける -> 01 Yoru ni Kakeru (MeCab reading)",
        "fill row 1 English artist: YOASOBI -> YOASOBI (as written)",
        "fill row 2 English file name: 02 世界に一つだけの花 -> 02 Sekai ni Hitotsu dake no Hana "
        "(MeCab reading)",
        "fill row 2 English artist: SMAP -> SMAP (as written)",
        "fill row 3 English artist: いきものがかり -> Ikimonogakari (MeCab reading)",
        "skip row 4 English file name: 04 𠮷田の歌: cannot romanise",
        "fill row 5 English file name: 05 桜 -> 05 Sakura (MeCab reading)",
    };
    EXPECT_EQ(lines, expected);
    // Counts are reported as for a real run even though nothing was written.
    EXPECT_EQ(counts.file_names_filled, 3);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].starts_with("英語名の補完を試しました（一覧は変えていません）。"))
        << ui.messages[0];
}

}  // namespace
}  // namespace musictidy
