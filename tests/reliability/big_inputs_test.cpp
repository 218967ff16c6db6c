// Big inputs: a 10 MB list line, a list of a million lines, a folder of 100,000
// entries. Each works, in time and memory in proportion to its size.

#include <fcntl.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "listfile/list_file_commands.h"
#include "listfile/list_file_format.h"
#include "memory_use.h"
#include "model/music_list.h"
#include "reorganise/rename_command.h"
#include "reorganise/sort_command.h"
#include "scan/scan_commands.h"
#include "support/gcc_bug_105329.h"
#include "support/mp3_fixture.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "support/test_places.h"

namespace musictidy {
namespace {

using testing::ReadBytes;
using testing::RunMeasured;
using testing::ScriptedUi;
using testing::TempDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

// Loads the list file and saves it again under another name; the messages shown.
std::string LoadThenSave(const std::string& from, const std::string& to) {
    MusicList list;
    ScriptedUi ui;
    ui.open_answers.push_back(from);
    ui.save_answers.push_back(to);
    LoadListCommand(list, ui);
    SaveListCommand(list, ui);
    std::string shown;
    for (const auto& message : ui.messages) {
        shown += message + "|";
    }
    return shown;
}

std::string ListFileOf(const std::string& data_lines) {
    std::string bytes(kListFileBom);
    bytes += kListFileHeader;
    bytes += kListFileLineEnd;
    bytes += data_lines;
    return bytes;
}

long Megabytes(std::size_t bytes) {
    return static_cast<long>(bytes / (1024 * 1024));
}

TEST(BigInputs, ListLineOfTenMegabytesRoundTrips) {
    TempDir dir;
    std::string cell;
    for (int i = 0; cell.size() < 10 * 1000 * 1000; ++i) {
        cell += "曲 \"\"quoted\"\" " + std::to_string(i) + ", ";
    }
    const std::string bytes = ListFileOf("\"/music\",\"" + cell + "\",\"a\",\"b\",\"c\",\"d\"\r\n");
    WriteBytes(dir.path() / "in.csv", bytes);
    const auto run =
        RunMeasured([&] { return LoadThenSave(dir.Child("in.csv"), dir.Child("out.csv")); });
    EXPECT_EQ(run.answer,
              "CSVファイルを読み込みました。\r\nデータ件数：1件|CSVファイルを保存しました。|");
    EXPECT_TRUE(ReadBytes(dir.path() / "out.csv") == bytes);
    // The file's bytes, the cell, the bytes saved: a few times the input, never its square.
    if (run.peak_growth_kb >= 0) {
        EXPECT_LT(run.peak_growth_kb / 1024, 8 * Megabytes(bytes.size()) + 32);
    }
}

TEST(BigInputs, ListOfAMillionLinesRoundTrips) {
    TempDir dir;
    std::string lines;
    lines.reserve(48 * 1000 * 1000);
    for (int i = 1; i < 1000 * 1000; ++i) {
        const std::string n = std::to_string(i);
        lines += "\"/music/a" + n + "\",\"s" + n + ".mp3\",\"s" + n + "\",\"\",\"\",\"x\"\r\n";
    }
    const std::string bytes = ListFileOf(lines);
    WriteBytes(dir.path() / "in.csv", bytes);
    const auto start = std::chrono::steady_clock::now();
    const auto run =
        RunMeasured([&] { return LoadThenSave(dir.Child("in.csv"), dir.Child("out.csv")); });
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(run.answer,
              "CSVファイルを読み込みました。\r\nデータ件数：999999件|CSVファイルを保存しました。|");
    EXPECT_TRUE(ReadBytes(dir.path() / "out.csv") == bytes);
    std::printf("million lines: %.0f MB in, %.2f s, peak growth %ld MB\n", bytes.size() / 1e6,
                seconds, run.peak_growth_kb / 1024);
    if (run.peak_growth_kb >= 0) {
        // Six short cells a line in the list, the file read whole, the file written whole.
        EXPECT_LT(run.peak_growth_kb / 1024, 10 * Megabytes(bytes.size()) + 64);
    }
}

MUSICTIDY_BEGIN_GCC_BUG_105329
// Empty files are enough for the walk, the rename and the sort; the artist reader
// finds no tag in them. Every tenth is an MP3 file.
void MakeEmptyFiles(const fs::path& folder, int count) {
    fs::create_directories(folder);
    for (int i = 0; i < count; ++i) {
        const char* extension = i % 10 == 0 ? ".mp3" : ".jpg";
        const std::string name = (folder / ("s" + std::to_string(i) + extension)).native();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0) << name;
        ::close(fd);
    }
}
MUSICTIDY_END_GCC_BUG_105329

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::ptrdiff_t CountIn(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

TEST(BigInputs, FolderOfAHundredThousandEntries) {
    constexpr int kEntries = 100000;
    constexpr int kSongs = kEntries / 10;
    // In memory where the system has a tmpfs at hand: the disk's own speed is no
    // part of this case.
    TempDir dir(fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path());
    const fs::path music = dir.path() / "music";
    auto start = std::chrono::steady_clock::now();
    MakeEmptyFiles(music, kEntries);
    std::printf("100,000 entries made in %.2f s\n", SecondsSince(start));

    MusicList list;
    ScriptedUi ui;
    start = std::chrono::steady_clock::now();
    Mp3ScanCommand(Utf8FromPath(music), list, ui);
    std::printf("scanned in %.2f s\n", SecondsSince(start));
    ASSERT_EQ(list.RowCount(), kSongs + 1);
    EXPECT_EQ(ui.messages.back(), "検索件数：10000");

    for (int row = 1; row <= kSongs; ++row) {
        list.SetCell(3, row, "Song " + list.Cell(2, row));
        list.SetCell(4, row, row % 2 == 0 ? "Even" : "Odd");
    }
    const RenameCounts counts = RenameCommand(list, ui, testing::TestPlaces());
    EXPECT_EQ(counts.succeeded, kSongs);
    EXPECT_EQ(counts.failed + counts.skipped, 0);

    ui.folder_answers.push_back(dir.Child("sorted"));
    SortByArtistCommand(list, ui, testing::TestPlaces());
    EXPECT_EQ(ui.messages.back(), "アーティスト別の整理が完了しました。");
    EXPECT_EQ(CountIn(music), kEntries - kSongs);
    EXPECT_EQ(CountIn(dir.path() / "sorted/Even"), kSongs / 2);
    EXPECT_EQ(CountIn(dir.path() / "sorted/Odd"), kSongs / 2);
    EXPECT_TRUE(fs::exists(dir.path() / "sorted/Odd/Song s0.mp3") ||
                fs::exists(dir.path() / "sorted/Even/Song s0.mp3"));
}

}  // namespace
}  // namespace musictidy
