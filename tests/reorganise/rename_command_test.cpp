#ifndef _WIN32
// POSIX only: '/' paths and another user; Windows: tests/reorganise/windows_reorganise_test.cpp.
#include "reorganise/rename_command.h"

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "other_user.h"
#include "platform/command_error.h"
#include "platform/system_error_text.h"
#include "reorganise_fixture.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "support/test_places.h"

namespace musictidy {
namespace {

using testing::ListedRow;
using testing::ListOf;
using testing::ReadBytes;
using testing::ScriptedUi;
using testing::TempDir;
using testing::TreeOf;
using testing::WriteBytes;
namespace fs = std::filesystem;

std::string Summary(int successes, int failures, int skips) {
    return "ファイル名の変更が終了しました。\r\n成功: " + std::to_string(successes) +
           " 件\r\n失敗: " + std::to_string(failures) +
           " 件\r\nスキップ: " + std::to_string(skips) + " 件";
}

TEST(RenameCommand, EmptyListShowsZeroCounts) {
    MusicList list;
    ScriptedUi ui;
    RenameCommand(list, ui, testing::TestPlaces());
    EXPECT_THAT(ui.messages, ::testing::ElementsAre(Summary(0, 0, 0)));
    EXPECT_EQ(ui.progress_maximum, 1);
    EXPECT_EQ(ui.progress_position, 0);
}

// One row in a folder of its own: the files there before, the row's cells, and
// the files there after (column 1 shows the first of them when renamed).
struct RowCase {
    std::vector<std::string> files_before;
    std::string file_name;
    std::string english_name;
    bool renamed;
    std::vector<std::string> files_after;
};

TEST(RenameCommand, RenamesOrSkipsEachRow) {
    const RowCase cases[] = {
        {{"song.MP3"}, "song.MP3", "Hello.mp3", true, {"Hello.MP3"}},
        {{"a.mp3"}, "a.mp3", "a/b:c", true, {"a-b-c.mp3"}},
        {{"b.m4a"}, "b.m4a", " Name. . ", true, {"Name.m4a"}},
        {{"c.mp3"}, "c.mp3", "Mr. Blue Sky", true, {"Mr. Blue Sky.mp3"}},
        {{"l.mp3"}, "l.mp3", "Vol. 2", true, {"Vol. 2.mp3"}},
        // A long number as a spreadsheet writes it.
        {{"m.mp3"}, "m.mp3", "1.23456789012346E+019", true, {"1.23456789012346E+019.mp3"}},
        {{"n.m4a"}, "n.m4a", "Typed.MP3", true, {"Typed.m4a"}},
        {{"d.mp3"}, "d.mp3", "\xe3\x80\x80Song", true, {"\xe3\x80\x80Song.mp3"}},
        {{"\xc3\x84.mp3"}, "\xc3\x84.mp3", "\xc3\xa4", true, {"\xc3\xa4.mp3"}},
        {{"e.mp3"}, "e.mp3", "   ", false, {"e.mp3"}},
        {{"f.mp3"}, "f.mp3", "...", false, {"f.mp3"}},
        {{"g.mp3"}, "g.mp3", ".mp3", false, {"g.mp3"}},
        {{"k.mp3"}, "k.mp3", ". ..", false, {"k.mp3"}},  // never "..mp3"
        {{"h.mp3.bak"}, "h.mp3.bak", "New", false, {"h.mp3.bak"}},
        {{"song"}, "song", "New", false, {"song"}},
        {{}, "gone.mp3", "New", false, {}},
        {{"Same.mp3"}, "Same.mp3", "sAME", false, {"Same.mp3"}},
        {{"i.mp3", "Taken.mp3"}, "i.mp3", "Taken", false, {"Taken.mp3", "i.mp3"}},
    };
    TempDir dir;
    std::vector<ListedRow> rows;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const fs::path folder = dir.path() / std::to_string(i);
        fs::create_directory(folder);
        for (const auto& name : cases[i].files_before) {
            WriteBytes(folder / name, name);
        }
        rows.push_back(
            {dir.Child(std::to_string(i)), cases[i].file_name, cases[i].english_name, ""});
    }
    // A folder and a dangling link at the target count as taken too; a folder is no file.
    const std::size_t folder_row = rows.size();
    fs::create_directory(dir.path() / "x");
    WriteBytes(dir.path() / "x/j.mp3", "j");
    fs::create_directory(dir.path() / "x/Dir.mp3");
    fs::create_symlink(dir.path() / "nowhere", dir.path() / "x/Link.mp3");
    rows.push_back({dir.Child("x"), "j.mp3", "Dir", ""});
    rows.push_back({dir.Child("x"), "j.mp3", "Link", ""});
    rows.push_back({dir.Child("x"), "Dir.mp3", "Other", ""});
    MusicList list = ListOf(rows);

    ScriptedUi ui;
    RenameCommand(list, ui, testing::TestPlaces());

    int renamed = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.file_name + " -> " + c.english_name);
        const fs::path folder = dir.path() / std::to_string(i);
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.files_after);
        const int row = static_cast<int>(i) + 1;
        EXPECT_EQ(list.Cell(1, row), c.renamed ? c.files_after[0] : c.file_name);
        if (c.renamed) {
            ++renamed;
            EXPECT_EQ(ReadBytes(folder / c.files_after[0]), c.files_before[0]);
        }
        EXPECT_EQ(list.Cell(2, row), "name " + std::to_string(row));
        EXPECT_EQ(list.Cell(3, row), c.english_name);
    }
    EXPECT_EQ(ReadBytes(dir.path() / "x/j.mp3"), "j");
    EXPECT_EQ(list.Cell(1, static_cast<int>(folder_row) + 1), "j.mp3");
    const int skipped = static_cast<int>(rows.size()) - renamed;
    EXPECT_THAT(ui.messages, ::testing::ElementsAre(Summary(renamed, 0, skipped)));
    EXPECT_EQ(ui.progress_maximum, static_cast<int>(rows.size()));
    EXPECT_EQ(ui.progress_position, static_cast<int>(rows.size()));
    EXPECT_EQ(ui.events_processed, static_cast<int>(rows.size()));

    // Column 1 names the new files now, so a second run finds every row the same name.
    const auto tree = TreeOf(dir.path());
    ScriptedUi again;
    RenameCommand(list, again, testing::TestPlaces());
    EXPECT_THAT(again.messages,
                ::testing::ElementsAre(Summary(0, 0, static_cast<int>(rows.size()))));
    EXPECT_EQ(TreeOf(dir.path()), tree);
}

// The caller's work once the files are moved (writing the list back) runs while the
// run keeps its names; the caller's failure comes after, the names kept all the same.
TEST(RenameCommand, RunsTheCallersWorkBesideItsEnding) {
    TempDir dir;
    WriteBytes(dir.path() / "01 さくら.mp3", "sakura");
    WriteBytes(dir.path() / "02 桜.mp3", "sakura 2");
    MusicList list = ListOf({{dir.Child(""), "01 さくら.mp3", "01 Sakura", ""},
                             {dir.Child(""), "02 桜.mp3", "02 Cherry Blossoms", ""}});
    list.SetCell(2, 1, "01 さくら");
    list.SetCell(2, 2, "02 桜");
    Places places = testing::TestPlaces();
    places.names_file = dir.Child("state/names.tsv");

    ScriptedUi ui;
    std::vector<std::string> seen;
    EXPECT_THROW(RenameCommand(list, ui, places,
                               [&](const RenameCounts& counts) {
                                   EXPECT_EQ(counts.succeeded, 2);
                                   seen = {list.Cell(1, 1), list.Cell(1, 2)};
                                   throw CommandError("disk full");
                               }),
                 CommandError);

    EXPECT_THAT(seen, ::testing::ElementsAre("01 Sakura.mp3", "02 Cherry Blossoms.mp3"));
    EXPECT_THAT(ui.messages, ::testing::ElementsAre(Summary(2, 0, 0)));
    const std::string names = ReadBytes(dir.path() / "state/names.tsv");
    EXPECT_EQ(names.substr(names.find("さくら")), "さくら\tSakura\n桜\tCherry Blossoms\n");
}

TEST(RenameCommand, CountsRefusedRowsAndShowsTheLastError) {
    TempDir dir;
    fs::permissions(dir.path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    for (const char* folder : {"locked1", "open", "locked2"}) {
        fs::create_directory(dir.path() / folder);
        WriteBytes(dir.path() / folder / "a.mp3", folder);
        chmod((dir.path() / folder / "a.mp3").c_str(), 0644);
    }
    chmod((dir.path() / "locked1").c_str(), 0555);
    chmod((dir.path() / "locked2").c_str(), 0555);
    chmod((dir.path() / "open").c_str(), 0777);
    MusicList list = ListOf({{dir.Child("locked1"), "a.mp3", "B", ""},
                             {dir.Child("open"), "a.mp3", "B", ""},
                             {dir.Child("locked2"), "a.mp3", "B", ""}});

    const std::string shown = testing::RunAsOtherUser([&] {
        ScriptedUi ui;
        RenameCommand(list, ui, testing::TestPlaces());
        return ui.messages.size() == 1 ? ui.messages[0]
                                       : "messages: " + std::to_string(ui.messages.size());
    });

    EXPECT_EQ(shown, Summary(1, 2, 0) + "\r\n最後のエラー: " + SystemErrorText(EACCES) + "\r\n[" +
                         dir.Child("locked2/a.mp3") + "]");
    EXPECT_EQ(ReadBytes(dir.path() / "locked1/a.mp3"), "locked1");
    EXPECT_EQ(ReadBytes(dir.path() / "locked2/a.mp3"), "locked2");
    EXPECT_EQ(ReadBytes(dir.path() / "open/B.mp3"), "open");
}

}  // namespace
}  // namespace musictidy

#endif  // _WIN32
