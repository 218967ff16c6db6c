// Rename and Sort by artist on Windows: names that differ only in case meet in one
// folder, and a file another program holds open is passed over with its reason while
// the run goes on.
#ifdef _WIN32

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "journal_watch.h"
#include "platform/path_text.h"
#include "reorganise/rename_command.h"
#include "reorganise/sort_command.h"
#include "reorganise/undo_command.h"
#include "reorganise_fixture.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "support/test_places.h"
#include "support/windows_host.h"

namespace musictidy {
namespace {

using testing::ListOf;
using testing::ReadBytes;
using testing::ScriptedUi;
using testing::TempDir;
using testing::WriteBytes;

// Every entry below a folder as "relative\path" (folders) or "relative\path=bytes".
std::vector<std::string> WindowsTreeOf(const std::filesystem::path& root) {
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        std::string line = Utf8FromPath(entry.path().lexically_relative(root));
        if (entry.is_regular_file()) {
            line += "=" + ReadBytes(entry.path());
        }
        entries.push_back(line);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

TEST(WindowsSortByArtist, ArtistsDifferingOnlyInCaseShareOneFolder) {
    TempDir dir;
    const std::string source = dir.text() + "\\曲";
    WriteBytes(PathFromUtf8(source + "\\a.mp3"), "a");
    WriteBytes(PathFromUtf8(source + "\\b.mp3"), "b");
    const MusicList list = ListOf({{source, "a.mp3", "", "Queen"}, {source, "b.mp3", "", "queen"}});
    ScriptedUi ui;
    ui.folder_answers.push_back(dir.text() + "\\sorted");
    SortByArtistCommand(list, ui, testing::TestPlaces());
    EXPECT_EQ(ui.messages.back(), "アーティスト別の整理が完了しました。");
    const std::vector<std::string> expected = {"Queen", "Queen\\a.mp3=a", "Queen\\b.mp3=b"};
    EXPECT_EQ(WindowsTreeOf(dir.path() / "sorted"), expected);
}

TEST(WindowsSortByArtist, KeepsAFileAlreadyInTheArtistFolder) {
    TempDir dir;
    WriteBytes(PathFromUtf8(dir.text() + "\\src\\Song.mp3"), "new");
    WriteBytes(PathFromUtf8(dir.text() + "\\dest\\Queen\\song.MP3"), "old");
    const MusicList list = ListOf({{dir.text() + "\\src", "Song.mp3", "", "QUEEN"}});
    ScriptedUi ui;
    ui.folder_answers.push_back(dir.text() + "\\dest");
    SortByArtistCommand(list, ui, testing::TestPlaces());
    const std::vector<std::string> expected = {"dest", "dest\\Queen", "dest\\Queen\\song.MP3=old",
                                               "src", "src\\Song.mp3=new"};
    EXPECT_EQ(WindowsTreeOf(dir.path()), expected);
}

TEST(WindowsRename, AFileHeldOpenIsSkippedAndTheRunGoesOn) {
    TempDir dir;
    const std::string folder = dir.text() + "\\歌";
    WriteBytes(PathFromUtf8(folder + "\\さくら.mp3"), "held");
    WriteBytes(PathFromUtf8(folder + "\\ありがとう.mp3"), "free");
    MusicList list =
        ListOf({{folder, "さくら.mp3", "Sakura", ""}, {folder, "ありがとう.mp3", "Arigatou", ""}});
    // Another program reads the file and shares it for reading only.
    const HANDLE held = CreateFileW(PathFromUtf8(folder + "\\さくら.mp3").c_str(), GENERIC_READ,
                                    FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ScriptedUi ui;
    const RenameCounts counts = RenameCommand(list, ui, testing::TestPlaces());
    CloseHandle(held);

    EXPECT_EQ(counts.succeeded, 1);
    EXPECT_EQ(counts.failed, 0);
    EXPECT_EQ(counts.skipped, 1);
    EXPECT_EQ(counts.in_use, 1);
    EXPECT_EQ(ui.messages.back(),
              "ファイル名の変更が終了しました。\r\n成功: 1 件\r\n失敗: 0 件\r\nスキップ: 1 件");
    EXPECT_EQ(list.Cell(1, 1), "さくら.mp3");
    EXPECT_EQ(list.Cell(1, 2), "Arigatou.mp3");
    const std::vector<std::string> expected = {"Arigatou.mp3=free", "さくら.mp3=held"};
    EXPECT_EQ(WindowsTreeOf(PathFromUtf8(folder)), expected);
}

TEST(WindowsSortByArtist, AFileHeldOpenIsLeftWhereItIsAndTheRestAreSorted) {
    TempDir dir;
    const std::string source = dir.text() + "\\曲";
    WriteBytes(PathFromUtf8(source + "\\a.mp3"), "held");
    WriteBytes(PathFromUtf8(source + "\\b.mp3"), "free");
    const MusicList list = ListOf({{source, "a.mp3", "", "Queen"}, {source, "b.mp3", "", "Queen"}});
    const HANDLE held = CreateFileW(PathFromUtf8(source + "\\a.mp3").c_str(), GENERIC_READ,
                                    FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ScriptedUi ui;
    ui.folder_answers.push_back(dir.text() + "\\sorted");
    const SortCounts counts = SortByArtistCommand(list, ui, testing::TestPlaces());
    CloseHandle(held);
    EXPECT_EQ(counts.moved, 1);
    EXPECT_EQ(counts.in_use, 1);
    EXPECT_EQ(ui.messages.back(), "アーティスト別の整理が完了しました。");
    const std::vector<std::string> expected = {"sorted", "sorted\\Queen",
                                               "sorted\\Queen\\b.mp3=free", "曲", "曲\\a.mp3=held"};
    EXPECT_EQ(WindowsTreeOf(dir.path()), expected);
}

TEST(WindowsRename, DriveAndRootFoldersJoinWithOneBackslash) {
    TempDir dir;
    WriteBytes(PathFromUtf8(dir.text() + "\\曲.mp3"), "x");
    // Column 0 as a scan of the folder gives it, and with a final '\' as typed by hand.
    MusicList list =
        ListOf({{dir.text(), "曲.mp3", "Song", ""}, {dir.text() + "\\", "Song.mp3", "Tune", ""}});
    ScriptedUi ui;
    const RenameCounts counts = RenameCommand(list, ui, testing::TestPlaces());
    EXPECT_EQ(counts.succeeded, 2) << ui.messages.back();
    const std::vector<std::string> expected = {"Tune.mp3=x"};
    EXPECT_EQ(WindowsTreeOf(dir.path()), expected);
}

TEST(WindowsRename, ADriveAloneInColumnZeroMeansItsRoot) {
    const auto volume = testing::OtherVolume();
    if (!volume) {
        GTEST_SKIP() << "MUSICTIDY_OTHER_VOLUME names no drive to use the root of";
    }
    const std::string name = "musictidy-" + std::to_string(GetCurrentProcessId());
    const std::string root = *volume + "\\";
    WriteBytes(PathFromUtf8(root + name + ".mp3"), "x");
    MusicList list = ListOf({{*volume, name + ".mp3", name + " renamed", ""}});
    ScriptedUi ui;
    const RenameCounts counts = RenameCommand(list, ui, testing::TestPlaces());
    const bool renamed = std::filesystem::exists(PathFromUtf8(root + name + " renamed.mp3"));
    std::filesystem::remove(PathFromUtf8(root + name + ".mp3"));
    std::filesystem::remove(PathFromUtf8(root + name + " renamed.mp3"));
    EXPECT_EQ(counts.succeeded, 1) << ui.messages.back();
    EXPECT_TRUE(renamed);
}

TEST(WindowsUndo, TakesASortBackIntoItsFoldersAndRemovesTheNewOnes) {
    TempDir dir;
    const std::string source = dir.text() + "\\曲";
    WriteBytes(PathFromUtf8(source + "\\a.mp3"), "a");
    WriteBytes(PathFromUtf8(source + "\\b.mp3"), "b");
    const std::vector<std::string> original = WindowsTreeOf(dir.path());
    const MusicList list = ListOf({{source, "a.mp3", "", "Queen"}, {source, "b.mp3", "", "AC/DC"}});
    const testing::JournalWatch watch;
    ScriptedUi ui;
    ui.folder_answers.push_back(dir.text() + "\\sorted");
    SortByArtistCommand(list, ui, testing::TestPlaces());
    ASSERT_EQ(watch.New().size(), 1u);
    EXPECT_EQ(ReadJournal(watch.New()[0]).moves.size(), 2u);

    const UndoCounts counts = UndoCommand(watch.New()[0], ui, {});
    EXPECT_EQ(counts.succeeded, 2);
    EXPECT_EQ(counts.folders_removed, 3);
    EXPECT_EQ(WindowsTreeOf(dir.path()), original);
    EXPECT_FALSE(ReadJournal(watch.New()[0]).undone.empty());
}

}  // namespace
}  // namespace musictidy

#endif
