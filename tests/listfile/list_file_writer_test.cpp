/*
 * These tests check the bytes WriteListFile produces. The fixed mark-and-header text always comes
 * first, and every field is wrapped in double quotes with inner quotes doubled. Each line ends
 * with CRLF, and row 0 of the list is never written. Line breaks inside a cell become spaces. The
 * last test reads the output back through ListFileReader to check that awkward cells survive a
 * round trip.
 */
#include "listfile/list_file_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "listfile/list_file_reader.h"
#include "model/music_list.h"

namespace musictidy {
namespace {

// These header cells differ from MusicList's own row 0 (two are empty here). This is why the
// writer's header never depends on what row 0 holds.
const std::string kBomAndHeader =
    "\xEF\xBB\xBF\"フォルダ\",\"ファイル名\",\"ファイル名（拡張子なし）\",\"\",\"\","
    "\"アーティスト\"\r\n";

// Every line of a list file, read into plain vectors for comparing.
std::vector<std::vector<std::string>> Parse(std::string_view bytes) {
    ListFileReader reader(bytes);
    std::vector<std::vector<std::string>> lines;
    for (std::vector<std::string> fields; reader.ReadLine(fields);) {
        lines.push_back(fields);
    }
    // Checks that the reader's own line count agrees with the number of lines it handed back.
    EXPECT_EQ(lines.size(), reader.LineCount());
    return lines;
}

// The row is appended after the current last one. Cells beyond `cells.size()` stay empty and come
// out as `""`.
void AddRow(MusicList& list, const std::vector<std::string>& cells) {
    const int row = list.RowCount();
    list.SetRowCount(row + 1);
    for (std::size_t column = 0; column < cells.size(); ++column) {
        list.SetCell(static_cast<int>(column), row, cells[column]);
    }
}

TEST(ListFileWriter, HeaderOnlyListGivesMarkHeaderAndOneLineEnd) {
    EXPECT_EQ(WriteListFile(MusicList()), kBomAndHeader);
}

TEST(ListFileWriter, WritesExactBytes) {
    MusicList list;
    list.SetCell(0, 0, "row 0 is never written");
    AddRow(list, {"/music/邦楽", "01 abc.mp3", "01 abc", "", "", "X"});
    AddRow(list, {"/a,b", "say \"hi\"", "\"", "", "Artist, The", "歌手"});
    EXPECT_EQ(WriteListFile(list),
              kBomAndHeader +
                  "\"/music/邦楽\",\"01 abc.mp3\",\"01 abc\",\"\",\"\",\"X\"\r\n"
                  "\"/a,b\",\"say \"\"hi\"\"\",\"\"\"\",\"\",\"Artist, The\",\"歌手\"\r\n");
}

// CRLF counts as one break, but LF then CR counts as two. So "\n\r" and "\r\n\r\n" each become two
// spaces.
TEST(ListFileWriter, WritesEachLineBreakInACellAsOneSpace) {
    MusicList list;
    AddRow(list, {"a\r\nb", "a\rb", "a\nb", "\n\r", "\r\n\r\n", "x\"\r\n\"y"});
    EXPECT_EQ(WriteListFile(list),
              kBomAndHeader + "\"a b\",\"a b\",\"a b\",\"  \",\"  \",\"x\"\" \"\"y\"\r\n");
}

// With `n` from 0 to 19, the quote sits at offset n and the CRLF at 2n+1 in the first cell. The
// lone LF sits at offset n in the second cell.
TEST(ListFileWriter, FindsQuotesAndBreaksAtEveryOffset) {
    for (std::size_t n = 0; n < 20; ++n) {
        const std::string a(n, 'a');
        MusicList list;
        AddRow(list, {a + "\"" + a + "\r\n" + a, a + "\n"});
        EXPECT_EQ(WriteListFile(list), kBomAndHeader + "\"" + a + "\"\"" + a + " " + a + "\",\"" +
                                           a + " \",\"\",\"\",\"\",\"\"\r\n")
            << n;
    }
}

TEST(ListFileWriter, AwkwardCellsComeBackUnchanged) {
    MusicList list;
    AddRow(list, {"\"", "\"\"", ",", "\",\"", " lead and trail ", "\t"});
    AddRow(list, {"", "", "", "", "", ""});
    AddRow(list,
           {"\xF0\x9F\x8E\xB5 音楽", "e\xCC\x81", "a,\"b\",c", "\"quoted\"", "end,", ",start"});
    const auto lines = Parse(WriteListFile(list));
    // Four lines means the header plus three rows; an all-empty row must still yield six fields.
    ASSERT_EQ(lines.size(), 4u);
    for (int row = 1; row < 4; ++row) {
        ASSERT_EQ(lines[static_cast<std::size_t>(row)].size(), 6u) << "row " << row;
        for (int column = 0; column < 6; ++column) {
            EXPECT_EQ(lines[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)],
                      list.Cell(column, row))
                << "row " << row << " column " << column;
        }
    }
}

}  // namespace
}  // namespace musictidy
