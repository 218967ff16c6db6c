/*
 * Drives the save and load commands of the list file through a ScriptedUi, which answers each file
 * dialog with the next queued path and, with none queued, leaves the command cancelled. Save
 * writes a mark and a fixed header line, then the rows. Load skips the file's first line as a
 * header, keeps row 0 of the list, and replaces every other row with the file's lines, six columns
 * each. A load that fails throws CommandError and leaves the list as it was; a good one reports
 * its data line count through the UI's messages and returns a ListFileLoad with the over-long
 * lines and the encoding used.
 */
#include "listfile/list_file_commands.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "model/music_list.h"
#include "platform/command_error.h"
#include "platform/system_error_text.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace musictidy {
namespace {

using testing::ReadBytes;
using testing::ScriptedUi;
using testing::TempDir;
using testing::WriteBytes;

// The mark every saved file starts with, which load accepts but doesn't require.
constexpr char kBom[] = "\xEF\xBB\xBF";
// The header line a save writes; its fourth and fifth headers are empty.
constexpr char kHeaderLine[] =
    "\"フォルダ\",\"ファイル名\",\"ファイル名（拡張子なし）\",\"\",\"\",\"アーティスト\"";
// The message load throws for a file it cannot read, as both bad-file cases below show.
constexpr char kNotUtf8[] =
    "Unicode 文字のマッピングがターゲットのマルチバイト コード ページに存在しません";

// Grows the list by one row and fills only the given columns, counting from 0.
void AddRow(MusicList& list, const std::vector<std::string>& cells) {
    const int row = list.RowCount();
    list.SetRowCount(row + 1);
    for (std::size_t column = 0; column < cells.size(); ++column) {
        list.SetCell(static_cast<int>(column), row, cells[column]);
    }
}

// Row 0, the header, is included, so comparisons cover it too.
std::vector<std::vector<std::string>> CellsOf(const MusicList& list) {
    std::vector<std::vector<std::string>> cells;
    for (int row = 0; row < list.RowCount(); ++row) {
        auto& line = cells.emplace_back();
        for (int column = 0; column < list.ColumnCount(); ++column) {
            line.push_back(list.Cell(column, row));
        }
    }
    return cells;
}

// A list as a scan leaves it: three files.
MusicList ScannedList() {
    MusicList list;
    AddRow(list, {"/music/邦楽/歌手", "01 曲.mp3", "01 曲", "", "", "歌手"});
    AddRow(list, {"/music/a,b", "say \"hi\".mp3", "say \"hi\"", "Say Hi", "Band, The", "X"});
    AddRow(list, {"/music/c", "c.mp3", "c", "C", "Artist", "Y"});
    return list;
}

// The count is of data lines, the header line not included, and the message has CR LF inside it.
std::string LoadMessage(int count) {
    return "CSVファイルを読み込みました。\r\nデータ件数：" + std::to_string(count) + "件";
}

class ListFileCommands : public ::testing::Test {
protected:
    // Each queued answer is taken by the next dialog of its kind.
    void Save(const MusicList& list, const std::string& path) {
        ui_.save_answers.push_back(path);
        SaveListCommand(list, ui_);
    }
    void Load(MusicList& list, const std::string& path) {
        ui_.open_answers.push_back(path);
        LoadListCommand(list, ui_);
    }
    // Returns a marker string when nothing is thrown, so a missing failure shows up in the
    // comparison.
    std::string LoadFailure(MusicList& list, const std::string& path) {
        try {
            Load(list, path);
        } catch (const CommandError& error) {
            return error.Message();
        }
        return "(no failure)";
    }

    TempDir dir_;
    ScriptedUi ui_;
};

TEST_F(ListFileCommands, DialogsOfferCsvFiles) {
    MusicList list;
    // No answers are queued, so both commands open their dialog and go no further.
    SaveListCommand(list, ui_);
    LoadListCommand(list, ui_);
    ASSERT_EQ(ui_.save_dialogs.size(), 1u);
    ASSERT_EQ(ui_.open_dialogs.size(), 1u);
    for (const FileDialogOptions* options : {&ui_.save_dialogs[0], &ui_.open_dialogs[0]}) {
        EXPECT_EQ(options->filter_description, "CSVファイル (*.csv)");
        EXPECT_EQ(options->filter_pattern, "*.csv");
        EXPECT_EQ(options->default_suffix, "csv");
    }
    EXPECT_EQ(ui_.save_dialogs[0].initial_name, "MusicList.csv");
    EXPECT_EQ(ui_.open_dialogs[0].initial_name, "");
}

TEST_F(ListFileCommands, CancelChangesNothing) {
    MusicList list = ScannedList();
    const auto revision = list.Revision();
    SaveListCommand(list, ui_);
    LoadListCommand(list, ui_);
    // Neither command touched the list, showed a message or wrote a file.
    EXPECT_EQ(list.Revision(), revision);
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

TEST_F(ListFileCommands, SavedListLoadsBackIdentical) {
    const MusicList saved = ScannedList();
    const std::string path = dir_.Child("MusicList.csv");
    Save(saved, path);
    EXPECT_EQ(ui_.messages.back(), "CSVファイルを保存しました。");
    EXPECT_EQ(ReadBytes(path).substr(0, 3), kBom);

    MusicList loaded;
    Load(loaded, path);
    EXPECT_EQ(ui_.messages.back(), LoadMessage(3));
    // Load never takes row 0 from the file: the saved header line is skipped and the list's header
    // stays.
    EXPECT_EQ(CellsOf(loaded)[0], CellsOf(MusicList())[0]);  // row 0 keeps its header
    auto expected = CellsOf(saved);
    // Only row 0 may differ from what was saved.
    expected[0] = CellsOf(MusicList())[0];
    EXPECT_EQ(CellsOf(loaded), expected);
}

TEST_F(ListFileCommands, SaveReplacesAnExistingFile) {
    const std::string path = dir_.Child("list.csv");
    WriteBytes(path, "old content that is longer than the new file will be............");
    Save(MusicList(), path);
    // Nothing of the longer old content survives, and an empty list saves just the mark and the
    // header line.
    EXPECT_EQ(ReadBytes(path), std::string(kBom) + kHeaderLine + "\r\n");
}

TEST_F(ListFileCommands, LoadsASpreadsheetFileWithLfAndNoMark) {
    const std::string path = dir_.Child("sheet.csv");
    WriteBytes(path,
               "Folder,Name,Stem,English,Artist,Tag\n"
               "/m/a,a.mp3,a,Alpha,\"Band, The\",x\n"
               "/m/b,b.mp3,b,,,\n");
    // No mark, LF breaks, unquoted fields and an English header are all accepted, and the list's
    // three data rows shrink to the file's two.
    MusicList list = ScannedList();
    Load(list, path);
    EXPECT_EQ(ui_.messages.back(), LoadMessage(2));
    ASSERT_EQ(list.RowCount(), 3);
    EXPECT_EQ(CellsOf(list)[1],
              (std::vector<std::string>{"/m/a", "a.mp3", "a", "Alpha", "Band, The", "x"}));
    // Empty fields load as empty cells rather than keeping the old list's text.
    EXPECT_EQ(CellsOf(list)[2], (std::vector<std::string>{"/m/b", "b.mp3", "b", "", "", ""}));
}

TEST_F(ListFileCommands, CellsNoFieldReachesAreEmptied) {
    const std::string path = dir_.Child("short.csv");
    // The data lines are a short one, an empty one and one with eight fields; the final break adds
    // no line, so the count is 3.
    WriteBytes(path, std::string(kHeaderLine) + "\r\n\"/x\",\"x.mp3\",\"x\"\r\n\r\n" +
                         "1,2,3,4,5,6,7,8\r\n");
    MusicList list = ScannedList();
    Load(list, path);
    EXPECT_EQ(ui_.messages.back(), LoadMessage(3));
    ASSERT_EQ(list.RowCount(), 4);
    // Columns the line doesn't reach are emptied, not left from the list before.
    EXPECT_EQ(CellsOf(list)[1], (std::vector<std::string>{"/x", "x.mp3", "x", "", "", ""}));
    EXPECT_EQ(CellsOf(list)[2], std::vector<std::string>(6));  // an empty line
    // Fields past the sixth are dropped.
    EXPECT_EQ(CellsOf(list)[3], (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
}

TEST_F(ListFileCommands, LoadNamesTheLinesWithMoreThanSixFields) {
    const struct {
        std::string data;  // the lines after the header
        std::vector<std::size_t> over_long_lines;
    } cases[] = {
        {"1,2,3,4,5,6\r\n", {}},
        // Empty fields past the sixth lose nothing: a spreadsheet pads every line.
        {"1,2,3,4,5,6,\r\n1,2,3,4,5,6,,,\r\n1,2,3,4,5,6,,x\r\n", {4}},
        {"\"a\",\"b\",\"c\",\"\",\"Queen\",\" David Bowie\",\"x\"\r\n1\r\n1,2,3,4,5,6,7,8\n",
         {2, 4}},
        {"\"a,b,c,d,e,f,g\"\r\n", {}},  // commas inside quotes are text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const std::string path = dir_.Child("long.csv");
        WriteBytes(path, std::string(kHeaderLine) + ",extra,header\r\n" + c.data);
        MusicList list;
        ui_.open_answers.push_back(path);
        const ListFileLoad load = LoadListCommand(list, ui_);
        EXPECT_EQ(load.over_long_lines, c.over_long_lines);
    }
}

TEST_F(ListFileCommands, ShorterFileShrinksTheList) {
    const std::string path = dir_.Child("one.csv");
    WriteBytes(path,
               std::string(kBom) + kHeaderLine + "\r\n\"a\",\"b\",\"c\",\"d\",\"e\",\"f\"\r\n");
    MusicList list = ScannedList();
    list.SetCell(2, 0, "edited header");
    Load(list, path);
    // One data line plus the header; the width stays six and the edited header cell is kept.
    EXPECT_EQ(list.RowCount(), 2);
    EXPECT_EQ(list.ColumnCount(), 6);
    EXPECT_EQ(list.Cell(2, 0), "edited header");
    EXPECT_EQ(list.Cell(5, 1), "f");
}

TEST_F(ListFileCommands, HeaderOnlyOrEmptyFileLeavesOneRowAndCountsZero) {
    for (const std::string& bytes :
         {std::string(kBom) + kHeaderLine + "\r\n", std::string(), std::string(kBom)}) {
        const std::string path = dir_.Child("empty.csv");
        WriteBytes(path, bytes);
        MusicList list = ScannedList();
        Load(list, path);
        EXPECT_EQ(list.RowCount(), 1);
        EXPECT_EQ(list.Cell(0, 0), "フォルダ");
        EXPECT_EQ(ui_.messages.back(), LoadMessage(0));
    }
}

#ifdef _WIN32
constexpr int kFolderError = 5;  // ERROR_ACCESS_DENIED: Windows opens no folder as a file
#else
constexpr int kFolderError = EISDIR;
#endif

TEST_F(ListFileCommands, BadFilesLeaveListAndWidthsUntouched) {
    const std::string utf16 = dir_.Child("utf16.csv");
    // The length is given because the bytes contain NULs, at which a plain literal would stop.
    WriteBytes(utf16, std::string("\xFF\xFE\"\0a\0\"\0\r\0\n\0", 12));
    // Neither UTF-8 nor Windows Japanese: 0x82 0xFF is no character of code page 932.
    const std::string neither = dir_.Child("neither.csv");
    WriteBytes(neither, std::string(kHeaderLine) + "\r\n\"\x83\x74\x82\xFF\"\r\n");
    const std::string missing = dir_.Child("missing.csv");

    // The missing file and the folder fail at opening, with the system's text for their error
    // appended to a message naming the path.
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {utf16, kNotUtf8},
        {neither, kNotUtf8},
        {missing, "ファイル \"" + missing + "\" を開けません。" + SystemErrorText(ENOENT)},
        {dir_.text(),
         "ファイル \"" + dir_.text() + "\" を開けません。" + SystemErrorText(kFolderError)},
    };
    // Each bad file throws before the list changes, and nothing reaches the UI's messages.
    for (const auto& c : cases) {
        MusicList list = ScannedList();
        const auto before = CellsOf(list);
        EXPECT_EQ(LoadFailure(list, c.path), c.message) << c.path;
        EXPECT_EQ(CellsOf(list), before);
    }
    EXPECT_TRUE(ui_.messages.empty());
}

// Excel's "CSV (コンマ区切り)" is Shift_JIS (code page 932, with its NEC and IBM
// characters): read as that, and said so, and the list is the same as from UTF-8.
TEST_F(ListFileCommands, ExcelsJapaneseCsvIsReadAsWindowsJapanese) {
    const std::string excel = dir_.Child("excel.csv");
    // A header as a spreadsheet may leave it, and a row "/曲/さくら①.mp3" in code page
    // 932 ("①" is one of NEC's characters).
    WriteBytes(excel,
               std::string("Folder,File,Stem,English,Artist,Tag artist\r\n") +
                   "/\x8B\xC8,\x82\xB3\x82\xAD\x82\xE7\x87\x40.mp3,"
                   "\x82\xB3\x82\xAD\x82\xE7\x87\x40,Sakura,Band,\x83\x6F\x83\x93\x83\x68\r\n");
    ui_.open_answers.push_back(excel);
    MusicList list;
    const ListFileLoad load = LoadListCommand(list, ui_);
    // These bytes are not UTF-8, so load read them as Windows Japanese and says so in its result.
    EXPECT_TRUE(load.read_as_windows_japanese);
    ASSERT_EQ(list.RowCount(), 2);
    EXPECT_EQ(list.Cell(0, 1), "/曲");
    EXPECT_EQ(list.Cell(1, 1), "さくら①.mp3");
    EXPECT_EQ(list.Cell(4, 1), "Band");
    EXPECT_EQ(list.Cell(5, 1), "バンド");
    // The message is the same as for UTF-8; the encoding shows only in the returned flag.
    EXPECT_EQ(ui_.messages,
              std::vector<std::string>{"CSVファイルを読み込みました。\r\nデータ件数：1件"});

    MusicList from_utf8;
    ui_.open_answers.push_back(dir_.Child("utf8.csv"));
    WriteBytes(dir_.Child("utf8.csv"),
               std::string("Folder,File,Stem,English,Artist,Tag artist\r\n") +
                   "/曲,さくら①.mp3,さくら①,Sakura,Band,バンド\r\n");
    // The same text saved as UTF-8 gives identical cells and no flag.
    EXPECT_FALSE(LoadListCommand(from_utf8, ui_).read_as_windows_japanese);
    EXPECT_EQ(CellsOf(from_utf8), CellsOf(list));
}

TEST_F(ListFileCommands, MessagesNameTheAbsolutePath) {
    const auto previous = std::filesystem::current_path();
    // The relative path below is resolved against this folder.
    std::filesystem::current_path(dir_.path());
    MusicList list;
    const std::string message = LoadFailure(list, "./sub/../nothing.csv");
    // The old folder is restored before checking, so a failing check doesn't leave it changed for
    // later tests.
    std::filesystem::current_path(previous);
    // The message names the absolute path with "sub/.." removed, though "sub" doesn't exist.
    EXPECT_EQ(message, "ファイル \"" + dir_.Child("nothing.csv") + "\" を開けません。" +
                           SystemErrorText(ENOENT));
}

}  // namespace
}  // namespace musictidy
