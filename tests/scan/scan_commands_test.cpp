#include "scan/scan_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/command_error.h"
#include "platform/directory_walk.h"
#include "platform/path_rules.h"
#include "platform/path_text.h"
#include "support/m4a_fixture.h"
#include "support/mp3_fixture.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace musictidy {
namespace {

using testing::Mp3WithId3v1Artist;
using testing::Mp3WithId3v2Artists;
using testing::Mp3WithoutTags;
using testing::ScriptedUi;
using testing::TempDir;

const std::vector<std::string> kHeader = {"フォルダ", "ファイル名", "タイトル", "英語タイトル",
                                          "アーティスト"};

std::vector<std::string> Row(const MusicList& list, int row) {
    std::vector<std::string> cells;
    for (int column = 0; column < list.ColumnCount(); ++column) {
        cells.push_back(list.Cell(column, row));
    }
    return cells;
}

TEST(OpenFolderCommand, StoresAndShowsThePickedFolder) {
    ScriptedUi ui;
    ui.folder_answers = {"/music/日本"};
    std::string folder = "/old";
    OpenFolderCommand(ui, folder);
    EXPECT_EQ(folder, "/music/日本");
    EXPECT_EQ(ui.messages, std::vector<std::string>{"選択したフォルダ：/music/日本"});

    ui.messages.clear();
    ui.folder_answers = {std::nullopt};
    OpenFolderCommand(ui, folder);
    EXPECT_EQ(folder, "/music/日本");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.folder_dialogs, 2);
}

TEST(Mp3ScanCommand, RefusesWithoutAFolderAndLeavesTheListAlone) {
    ScriptedUi ui;
    MusicList list;
    list.SetCell(3, 0, "kept");
    const auto revision = list.Revision();
    Mp3ScanCommand("", list, ui);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"先にフォルダを選んでください。"});
    EXPECT_EQ(list.Revision(), revision);
    EXPECT_EQ(ui.progress_range_calls, 0);
}

TEST(Mp3ScanCommand, FillsOneRowPerFileWithItsArtist) {
    const TempDir root;
    testing::WriteBytes(root.path() / "b.mp3", Mp3WithId3v2Artists({"Artist A", "Artist B"}, 4));
    testing::WriteBytes(root.path() / "sub" / PathFromUtf8("山.b.MP3"),
                        Mp3WithId3v2Artists({"山田"}, 3));
    testing::WriteBytes(root.path() / "sub" / "v1.mp3", Mp3WithId3v1Artist("Old One"));
    testing::WriteBytes(root.path() / "none.mp3", Mp3WithoutTags());
    testing::WriteBytes(
        root.path() / "sub" / "c.M4A",
        testing::M4aFile(
            {.artists = {"Perfume"}, .cover_bytes = 300 * 1024, .moov_after_audio = true}));
    testing::WriteBytes(root.path() / "mp3 bytes.m4a", Mp3WithId3v2Artists({"Mislabelled"}, 3));
    testing::WriteBytes(root.path() / "notes.txt", "not music");

    // A list from an earlier scan or load: more rows, typed English names, a header of its own.
    MusicList list;
    list.SetRowCount(9);
    list.SetCell(3, 1, "typed");
    list.SetCell(4, 2, "typed");
    list.SetCell(5, 0, "old header");
    list.SetCell(0, 8, "last row");

    ScriptedUi ui;
    Mp3ScanCommand(root.text(), list, ui);

    const std::vector<std::string> files = ListFilesBelow(
        root.text(), [](std::string_view) { return true; }, [] {});
    // MP3 and M4A files in the walk's own order, interleaved.
    std::vector<std::string> music_files;
    for (const auto& file : files) {
        if (ExtensionOf(file) != ".txt") {
            music_files.push_back(file);
        }
    }
    ASSERT_EQ(music_files.size(), 6u);
    ASSERT_EQ(list.RowCount(), 7);
    ASSERT_EQ(list.ColumnCount(), 6);

    std::vector<std::string> header = kHeader;
    header.push_back("old header");
    EXPECT_EQ(Row(list, 0), header);
    const std::string sub = root.Child("sub");
    for (int row = 1; row <= 6; ++row) {
        const std::string& path = music_files[static_cast<std::size_t>(row - 1)];
        const std::string name(NamePartOf(path));
        std::string artist;
        if (name == "b.mp3") {
            artist = "Artist A; Artist B";
        } else if (name == "山.b.MP3") {
            artist = "山田";
        } else if (name == "v1.mp3") {
            artist = "Old One";
        } else if (name == "c.M4A") {
            artist = "Perfume";
        } else if (name == "mp3 bytes.m4a") {
            artist = "Mislabelled";  // read by what the file holds
        }
        const bool in_sub = name == "山.b.MP3" || name == "v1.mp3" || name == "c.M4A";
        const std::string folder = in_sub ? sub : root.text();
        const std::string title = std::string(WithoutExtension(name));
        EXPECT_EQ(Row(list, row), (std::vector<std::string>{folder, name, title, "", "", artist}));
    }
    EXPECT_EQ(ui.messages, std::vector<std::string>{"検索件数：6"});
    EXPECT_EQ(ui.progress_maximum, 6);
    EXPECT_EQ(ui.progress_position, 6);
    EXPECT_GE(ui.events_processed, 7);
}

TEST(Mp3ScanCommand, ATreeWithoutMusicFilesLeavesOnlyTheHeader) {
    const TempDir root;
    testing::WriteBytes(root.path() / "x.mp3" / "song.m4a.bak", "x");
    testing::WriteBytes(root.path() / "y.m4a" / "song.m4ax", "x");
    MusicList list;
    list.SetRowCount(3);
    ScriptedUi ui;
    Mp3ScanCommand(root.text() + "/", list, ui);
    EXPECT_EQ(list.RowCount(), 1);
    EXPECT_EQ(Row(list, 0),
              (std::vector<std::string>{"フォルダ", "ファイル名", "タイトル", "英語タイトル",
                                        "アーティスト", "アーティスト名"}));
    EXPECT_EQ(ui.progress_maximum, 1);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"検索件数：0"});
}

#ifndef _WIN32  // '/' ends no folder on Windows
TEST(Mp3ScanCommand, AFolderEndingInASeparatorGivesPlainPaths) {
    const TempDir root;
    testing::WriteBytes(root.path() / "a.mp3", Mp3WithoutTags());
    MusicList list;
    ScriptedUi ui;
    Mp3ScanCommand(root.text() + "/", list, ui);
    ASSERT_EQ(list.RowCount(), 2);
    EXPECT_EQ(list.Cell(0, 1), root.text());
    EXPECT_EQ(list.Cell(1, 1), "a.mp3");
}
#endif

TEST(Mp3ScanCommand, AMissingFolderFailsBeforeAnyRowIsWritten) {
    const TempDir root;
    const std::string missing = root.Child("gone");
    MusicList list;
    list.SetRowCount(4);
    list.SetCell(0, 2, "kept");
    const auto revision = list.Revision();
    ScriptedUi ui;
    try {
        Mp3ScanCommand(missing, list, ui);
        FAIL() << "no failure";
    } catch (const CommandError& error) {
        EXPECT_EQ(error.Message(), "指定されたパスが見つかりません\r\n[" + missing + "]");
    }
    EXPECT_EQ(list.Revision(), revision);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.progress_maximum, 1);
}

}  // namespace
}  // namespace musictidy
