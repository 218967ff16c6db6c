#ifndef _WIN32
// POSIX only: '/' paths and /dev/shm; Windows: tests/reorganise/windows_reorganise_test.cpp.
#include "reorganise/sort_command.h"

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/command_error.h"
#include "platform/system_error_text.h"
#include "reorganise_fixture.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "support/test_places.h"

namespace musictidy {
namespace {

using ::testing::ElementsAre;
using testing::ListOf;
using testing::ScriptedUi;
using testing::TempDir;
using testing::TreeOf;
using testing::WriteBytes;
namespace fs = std::filesystem;

constexpr const char* kDone = "アーティスト別の整理が完了しました。";

TEST(SortByArtistCommand, CancelledPickerChangesNothing) {
    TempDir dir;
    WriteBytes(dir.path() / "a.mp3", "a");
    const MusicList list = ListOf({{dir.text(), "a.mp3", "", "Queen"}});
    ScriptedUi ui;
    SortByArtistCommand(list, ui, testing::TestPlaces());
    EXPECT_EQ(ui.folder_dialogs, 1);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.progress_range_calls, 0);
    EXPECT_THAT(TreeOf(dir.path()), ElementsAre("a.mp3=a"));
}

TEST(SortByArtistCommand, HeaderOnlyListShowsTheThreeMessages) {
    TempDir dest;
    ScriptedUi ui;
    ui.folder_answers.push_back(dest.text());
    SortByArtistCommand(MusicList(), ui, testing::TestPlaces());
    EXPECT_THAT(ui.messages, ElementsAre("保存先：" + dest.text(), "一覧の行数：0", kDone));
    EXPECT_EQ(ui.progress_maximum, 1);
    EXPECT_EQ(ui.progress_position, 1);
}

TEST(SortByArtistCommand, MovesEachFileIntoItsArtistFolder) {
    TempDir dir;
    const fs::path src = dir.path() / "src";
    for (const char* name :
         {"a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3", "f.mp3", "g.mp3", "h.mp3", "notes.txt"}) {
        WriteBytes(src / name, name);
    }
    WriteBytes(dir.path() / "dest/Queen/g.mp3", "theirs");
    const std::string folder = dir.Child("src");
    const MusicList list = ListOf({
        {folder, "a.mp3", "", "AC/DC"},
        {folder, "b.mp3", "", ""},
        {folder, "c.mp3", "", " \t "},
        {folder, "d.mp3", "", ".."},
        {folder, "e.mp3", "", "."},
        {folder, "gone.mp3", " f.mp3 ", "Fallback"},
        {folder, "gone.mp3", "", "Nobody"},
        {"", "h.mp3", "", "Nobody"},
        {folder, "", "h.mp3", "Nobody"},
        {folder, "g.mp3", "", "Queen"},
        {folder, "notes.txt", "", "  Queen  "},
    });
    const MusicList before = list;
    ScriptedUi ui;
    ui.folder_answers.push_back(dir.Child("dest"));

    SortByArtistCommand(list, ui, testing::TestPlaces());

    EXPECT_THAT(TreeOf(dir.path()),
                ElementsAre("dest", "dest/AC_DC", "dest/AC_DC/a.mp3=a.mp3", "dest/Fallback",
                            "dest/Fallback/f.mp3=f.mp3", "dest/Queen", "dest/Queen/g.mp3=theirs",
                            "dest/Queen/notes.txt=notes.txt", "dest/Unknown Artist",
                            "dest/Unknown Artist/b.mp3=b.mp3", "dest/Unknown Artist/c.mp3=c.mp3",
                            "dest/_", "dest/_/e.mp3=e.mp3", "dest/__", "dest/__/d.mp3=d.mp3", "src",
                            "src/g.mp3=g.mp3", "src/h.mp3=h.mp3"));
    EXPECT_THAT(ui.messages, ElementsAre("保存先：" + dir.Child("dest"), "一覧の行数：11", kDone));
    EXPECT_EQ(ui.progress_maximum, 11);
    EXPECT_EQ(ui.progress_position, 11);
    EXPECT_EQ(ui.events_processed, 11);
    for (int row = 1; row < list.RowCount(); ++row) {
        for (int column = 0; column < list.ColumnCount(); ++column) {
            EXPECT_EQ(list.Cell(column, row), before.Cell(column, row));
        }
    }
}

TEST(SortByArtistCommand, FirstFailureEndsTheCommand) {
    TempDir dir;
    WriteBytes(dir.path() / "src/a.mp3", "a");
    WriteBytes(dir.path() / "src/b.mp3", "b");
    WriteBytes(dir.path() / "src/c.mp3", "c");
    WriteBytes(dir.path() / "dest/Blocked", "a file where the artist folder goes");
    const std::string folder = dir.Child("src");
    const MusicList list = ListOf({{folder, "a.mp3", "", "Fine"},
                                   {folder, "b.mp3", "", "Blocked"},
                                   {folder, "c.mp3", "", "Fine"}});
    ScriptedUi ui;
    ui.folder_answers.push_back(dir.Child("dest"));
    std::string message;
    try {
        SortByArtistCommand(list, ui, testing::TestPlaces());
    } catch (const CommandError& error) {
        message = error.Message();
    }
    EXPECT_EQ(message, SystemErrorText(ENOTDIR) + "\r\n[" + dir.Child("dest/Blocked") + "]");
    EXPECT_THAT(TreeOf(dir.path()),
                ElementsAre("dest", "dest/Blocked=a file where the artist folder goes", "dest/Fine",
                            "dest/Fine/a.mp3=a", "src", "src/b.mp3=b", "src/c.mp3=c"));
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.progress_position, 2);
}

TEST(SortByArtistCommand, ControlCharactersInTheArtistAreRefused) {
    TempDir dir;
    WriteBytes(dir.path() / "src/a.mp3", "a");
    const std::string artist = std::string("A") + '\0' + "B";
    const MusicList list = ListOf({{dir.Child("src"), "a.mp3", "", artist}});
    ScriptedUi ui;
    ui.folder_answers.push_back(dir.Child("dest"));
    try {
        SortByArtistCommand(list, ui, testing::TestPlaces());
        ADD_FAILURE() << "no failure";
    } catch (const CommandError& error) {
        EXPECT_EQ(error.Message(), "パスに無効な文字が含まれています\r\n[" + artist + "]");
    }
    EXPECT_THAT(TreeOf(dir.path()), ElementsAre("src", "src/a.mp3=a"));
}

TEST(SortByArtistCommand, MovesOntoAnotherFileSystem) {
    TempDir here;
    if (!fs::is_directory("/dev/shm")) {
        GTEST_SKIP() << "no /dev/shm to move to";
    }
    TempDir there(fs::path("/dev/shm"));
    struct stat here_info {};
    struct stat there_info {};
    ASSERT_EQ(stat(here.path().c_str(), &here_info), 0);
    ASSERT_EQ(stat(there.path().c_str(), &there_info), 0);
    if (here_info.st_dev == there_info.st_dev) {
        GTEST_SKIP() << "/dev/shm and " << here.text() << " are on one device";
    }
    WriteBytes(here.path() / "a.mp3", "a");
    const MusicList list = ListOf({{here.text(), "a.mp3", "", "Queen"}});
    ScriptedUi ui;
    ui.folder_answers.push_back(there.text());
    SortByArtistCommand(list, ui, testing::TestPlaces());
    EXPECT_TRUE(TreeOf(here.path()).empty());
    EXPECT_THAT(TreeOf(there.path()), ElementsAre("Queen", "Queen/a.mp3=a"));
    EXPECT_EQ(ui.messages.back(), kDone);
}

}  // namespace
}  // namespace musictidy

#endif  // _WIN32
