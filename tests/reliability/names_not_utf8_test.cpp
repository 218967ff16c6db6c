// File and folder names whose bytes are not UTF-8 (Latin-1 and Shift_JIS, as copied
// from old systems) through the whole command line: scan, the list saved, loaded,
// rename, sort. Every file is checked by its content after each step.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_hashes.h"
#include "listfile/list_file_reader.h"
#include "listfile/list_file_writer.h"
#include "model/music_list.h"
#include "support/cli_run.h"
#include "support/mp3_fixture.h"
#include "support/temp_dir.h"
#include "text/name_bytes.h"
#include "text/utf8.h"

namespace musictidy {
namespace {

using testing::ExpectedChanges;
using testing::FileHashes;
using testing::HashTree;
using testing::Mp3WithId3v2Artists;
using testing::ReadBytes;
using testing::RunCliCaptured;
using testing::TempDir;
using testing::TreeProblems;
using testing::WriteBytes;
namespace fs = std::filesystem;

// The names as bytes on disk.
const std::string kLatin1Name = "caf\xE9.mp3";              // café
const std::string kSjisFolder = "\x93\xFA\x96\x7B";         // 日本
const std::string kSjisName = "\x89\xCC.mp3";               // 歌
const std::string kSjisUnrenamed = "\x8B\xC8\x82\xCC.mp3";  // 曲の

// UTF-8, but holding a real U+EF80, the escape of byte 0x80: it must not be taken
// for one.
const std::string kPrivateUse = "pua\xEE\xBE\x80.mp3";

// A path below the work folder as the core's text, the form HashTree gives.
std::string Key(const std::string& bytes) {
    return TextFromNameBytes(bytes);
}

MusicList ReadList(const std::string& path) {
    const std::string bytes = ReadBytes(PathFromUtf8(path));
    EXPECT_TRUE(IsValidUtf8(bytes));
    ListFileReader reader(bytes);
    MusicList list;
    list.SetColumnCount(6);
    list.SetRowCount(static_cast<int>(reader.LineCount()));
    std::vector<std::string> fields;
    for (int row = 0; reader.ReadLine(fields); ++row) {
        for (int column = 0; column < static_cast<int>(fields.size()) && column < 6; ++column) {
            list.SetCell(column, row, fields[static_cast<std::size_t>(column)]);
        }
    }
    return list;
}

int RowOf(const MusicList& list, const std::string& file_name) {
    for (int row = 1; row < list.RowCount(); ++row) {
        if (list.Cell(1, row) == file_name) {
            return row;
        }
    }
    ADD_FAILURE() << "no row for " << file_name;
    return 0;
}

TEST(NamesNotUtf8, ScanSaveLoadRenameAndSortKeepEveryFile) {
    TempDir work;
    const fs::path music = work.path() / "music";
    WriteBytes(music / kLatin1Name, Mp3WithId3v2Artists({"Latin"}, 3));
    WriteBytes(music / kSjisFolder / kSjisName, Mp3WithId3v2Artists({"Japan"}, 3));
    WriteBytes(music / kSjisFolder / kSjisUnrenamed, Mp3WithId3v2Artists({"Japan 2"}, 3));
    WriteBytes(music / "good.mp3", Mp3WithId3v2Artists({"Good"}, 3));
    WriteBytes(music / kPrivateUse, Mp3WithId3v2Artists({"Private"}, 3));
    const std::string list_file = work.Child("list.csv");
    FileHashes before = HashTree(work.path());
    ASSERT_EQ(before.size(), 5u);

    // Scan: every file is listed, and the list file is UTF-8 (Load takes it).
    const auto scan = RunCliCaptured({"scan", Utf8FromPath(music), "-o", list_file});
    ASSERT_EQ(scan.exit_code, 0) << scan.out << scan.err;
    MusicList list = ReadList(list_file);
    ASSERT_EQ(list.RowCount(), 6);
    const int latin = RowOf(list, Key(kLatin1Name));
    const int sjis = RowOf(list, Key(kSjisName));
    const int unrenamed = RowOf(list, Key(kSjisUnrenamed));
    // The name without extension is shown decoded, for a person to read.
    EXPECT_EQ(list.Cell(2, latin), "café");
    EXPECT_EQ(list.Cell(2, sjis), "歌");
    EXPECT_EQ(list.Cell(2, unrenamed), "曲の");
    EXPECT_EQ(list.Cell(0, sjis), Key(Utf8FromPath(music) + "/" + kSjisFolder));
    EXPECT_EQ(list.Cell(5, sjis), "Japan");

    // The user fills in English names and artists, as in a spreadsheet.
    list.SetCell(3, latin, "Cafe");
    list.SetCell(4, latin, "Latin");
    list.SetCell(3, sjis, "Uta");
    list.SetCell(4, sjis, "Japan");
    list.SetCell(4, unrenamed, "Japan");
    list.SetCell(4, RowOf(list, "good.mp3"), "Good");
    list.SetCell(3, RowOf(list, Key(kPrivateUse)), "Pua");
    list.SetCell(4, RowOf(list, Key(kPrivateUse)), "Private");
    WriteBytes(PathFromUtf8(list_file), WriteListFile(list));

    before = HashTree(work.path());
    const auto rename = RunCliCaptured({"rename", list_file});
    EXPECT_EQ(rename.exit_code, 0) << rename.out << rename.err;
    ExpectedChanges renamed;
    renamed.moved = {
        {Key("music/" + kLatin1Name), "music/Cafe.mp3"},
        {Key("music/" + kSjisFolder + "/" + kSjisName), Key("music/" + kSjisFolder + "/Uta.mp3")},
        {Key("music/" + kPrivateUse), "music/Pua.mp3"}};
    renamed.new_files = {"list.csv"};
    FileHashes after = HashTree(work.path());
    before.erase("list.csv");
    EXPECT_THAT(TreeProblems(before, after, renamed), ::testing::IsEmpty());

    before = HashTree(work.path());
    const fs::path sorted = work.path() / "sorted";
    fs::create_directory(sorted);
    const auto sort = RunCliCaptured({"sort", list_file, Utf8FromPath(sorted)});
    EXPECT_EQ(sort.exit_code, 0) << sort.out << sort.err;
    ExpectedChanges moved;
    moved.moved = {
        {"music/Cafe.mp3", "sorted/Latin/Cafe.mp3"},
        {Key("music/" + kSjisFolder + "/Uta.mp3"), "sorted/Japan/Uta.mp3"},
        {Key("music/" + kSjisFolder + "/" + kSjisUnrenamed), Key("sorted/Japan/" + kSjisUnrenamed)},
        {"music/good.mp3", "sorted/Good/good.mp3"},
        {"music/Pua.mp3", "sorted/Private/Pua.mp3"}};
    EXPECT_THAT(TreeProblems(before, HashTree(work.path()), moved), ::testing::IsEmpty());
    // On disk the name is the very bytes it had.
    EXPECT_TRUE(fs::is_regular_file(sorted / "Japan" / kSjisUnrenamed));
}

}  // namespace
}  // namespace musictidy
