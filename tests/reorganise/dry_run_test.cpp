#ifndef _WIN32
// POSIX only: '/' paths; Windows: tests/reorganise/windows_reorganise_test.cpp.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "reorganise/rename_command.h"
#include "reorganise/sort_command.h"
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

TEST(DryRun, RenameReportsEveryRowAndChangesNothing) {
    TempDir dir;
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3", "d.mp3", "f.mp3"}) {
        WriteBytes(dir.path() / name, name);
    }
    const std::string f = dir.text();
    MusicList list = ListOf({
        {f, "a.mp3", "New", ""},
        {f, "b.mp3", "New", ""},  // the first row would take the name
        {f, "c.mp3", "a", ""},    // the first row would free the name
        {f, "d.mp3", "D", ""},
        {f, "f.mp3", "Vol. 2.MP3", ""},  // the name keeps its dot
        {f, "e.txt", "E", ""},
        {"", "nowhere-musictidy.mp3", "X", ""},
    });
    const MusicList before = list;
    const auto tree = TreeOf(dir.path());
    std::vector<std::string> lines;
    ScriptedUi ui;

    RenameCommand(list, ui, testing::TestPlaces(), DryRun{});
    lines = ui.Lines(false);

    EXPECT_THAT(lines, ElementsAre("rename " + f + "/a.mp3 -> " + f + "/New.mp3",
                                   "skip " + f + "/b.mp3: " + f + "/New.mp3 already exists",
                                   "rename " + f + "/c.mp3 -> " + f + "/a.mp3",
                                   "skip " + f + "/d.mp3: same name",
                                   "rename " + f + "/f.mp3 -> " + f + "/Vol. 2.mp3",
                                   "skip " + f + "/e.txt: not an MP3 or M4A file",
                                   "skip /nowhere-musictidy.mp3: no such file"));
    EXPECT_THAT(ui.messages, ElementsAre("ファイル名の変更が終了しました。\r\n成功: 3 件\r\n"
                                         "失敗: 0 件\r\nスキップ: 4 件"));
    EXPECT_EQ(TreeOf(dir.path()), tree);
    for (int row = 1; row < list.RowCount(); ++row) {
        EXPECT_EQ(list.Cell(1, row), before.Cell(1, row));
    }
}

TEST(DryRun, SortReportsEveryRowAndChangesNothing) {
    TempDir dir;
    WriteBytes(dir.path() / "src/a.mp3", "a");
    WriteBytes(dir.path() / "other/a.mp3", "other a");
    WriteBytes(dir.path() / "dest/Queen/b.mp3", "theirs");
    WriteBytes(dir.path() / "src/b.mp3", "b");
    const std::string src = dir.Child("src");
    const std::string dest = dir.Child("dest");
    const MusicList list = ListOf({
        {src, "a.mp3", "", "AC/DC"},
        {dir.Child("other"), "a.mp3", "", "AC/DC"},  // the first row would take the name
        {src, "a.mp3", "", "Again"},                 // the first row would have moved it
        {src, "b.mp3", "", "Queen"},
        {"", "b.mp3", "", "Queen"},
    });
    const auto tree = TreeOf(dir.path());
    std::vector<std::string> lines;
    ScriptedUi ui;
    ui.folder_answers.push_back(dest);

    SortByArtistCommand(list, ui, testing::TestPlaces(), DryRun{});
    lines = ui.Lines(true);

    EXPECT_THAT(
        lines, ElementsAre(
                   "move " + src + "/a.mp3 -> " + dest + "/AC_DC/a.mp3",
                   "skip " + dir.Child("other/a.mp3") + ": " + dest + "/AC_DC/a.mp3 already exists",
                   "skip " + src + "/a.mp3: no such file",
                   "skip " + src + "/b.mp3: " + dest + "/Queen/b.mp3 already exists",
                   "skip b.mp3: no folder or file name"));
    EXPECT_EQ(ui.messages.back(), "アーティスト別の整理が完了しました。");
    EXPECT_EQ(TreeOf(dir.path()), tree);
}

}  // namespace
}  // namespace musictidy

#endif  // _WIN32
