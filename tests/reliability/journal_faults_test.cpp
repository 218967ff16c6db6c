// The undo journal on a disk that fills up part-way: the run goes on to its end,
// every file moved whole, and the user is told that the run cannot be undone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "file_hashes.h"
#include "platform/path_text.h"
#include "platform/system_error_text.h"
#include "reorganise/journal_format.h"
#include "reorganise/journal_reader.h"
#include "reorganise/reorganise_fixture.h"
#include "reorganise/sort_command.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace musictidy {
namespace {

using testing::FieldReader;
using testing::FieldWriter;
using testing::HashTree;
using testing::ListedRow;
using testing::ListOf;
using testing::RunInChild;
using testing::ScriptedUi;
using testing::TempDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

TEST(JournalFaults, AFullDiskStopsTheJournalNotTheRun) {
    TempDir dir;
    const fs::path state = dir.path() / "state";
    fs::create_directories(state);
    std::vector<ListedRow> rows;
    for (int i = 0; i < 300; ++i) {
        const std::string name = std::string(150, 'n') + std::to_string(i) + ".mp3";
        WriteBytes(dir.path() / "src" / name, "song " + std::to_string(i));
        rows.push_back({dir.Child("src"), name, "", "Artist"});
    }
    const MusicList list = ListOf(rows);
    const testing::FileHashes before = HashTree(dir.path() / "src");

    const testing::ChildOutcome outcome = RunInChild([&]() -> std::string {
        if (const auto refused = testing::MountPrivateTmpfs(Utf8FromPath(state), "size=8k");
            !refused.empty()) {
            return FieldWriter().Add("skip").Add(refused).Text();
        }
        setenv("XDG_STATE_HOME", Utf8FromPath(state).c_str(), 1);
        ScriptedUi ui;
        ui.folder_answers.push_back(dir.Child("dest"));
        SortByArtistCommand(list, ui);
        const auto journals = JournalFiles(JournalFolder());
        const std::size_t recorded = journals.empty() ? 0 : ReadJournal(journals[0]).moves.size();
        FieldWriter fields;
        fields.Add("ran").Add(std::to_string(recorded)).Add(std::to_string(ui.messages.size()));
        for (const std::string& message : ui.messages) {
            fields.Add(message);
        }
        return fields.Text();
    });
    ASSERT_TRUE(outcome.finished) << outcome.text;
    FieldReader fields(outcome.text);
    if (fields.Next() == "skip") {
        GTEST_SKIP() << fields.Next();
    }
    const std::size_t recorded = std::stoull(fields.Next());
    std::vector<std::string> messages(std::stoull(fields.Next()));
    for (std::string& message : messages) {
        message = fields.Next();
    }
    EXPECT_GT(recorded, 0u);
    EXPECT_LT(recorded, rows.size());
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[2], "アーティスト別の整理が完了しました。");
    EXPECT_THAT(messages[3],
                ::testing::StartsWith("元に戻すための記録を書き込めませんでした。この実行は元に戻せ"
                                      "ません。\r\n" +
                                      SystemErrorText(ENOSPC) + "\r\n["));
    testing::FileHashes moved;
    for (const auto& [path, print] : HashTree(dir.path() / "dest/Artist")) {
        moved[path] = print;
    }
    EXPECT_EQ(moved, before);
}

}  // namespace
}  // namespace musictidy
