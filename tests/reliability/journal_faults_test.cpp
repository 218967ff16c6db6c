// The undo journal on a disk that fills up part-way: the run goes on to its end,
// every file moved whole, and the user is told that the run cannot be undone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "file_hashes.h"
#include "messages/run_text.h"
#include "platform/command_error.h"
#include "platform/path_text.h"
#include "platform/system_error_text.h"
#include "reorganise/journal_format.h"
#include "reorganise/journal_reader.h"
#include "reorganise/rename_command.h"
#include "reorganise/reorganise_fixture.h"
#include "reorganise/sort_command.h"
#include "reorganise/undo_command.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "support/test_places.h"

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

// The sort runs in a child, so the private 8k tmpfs mounted over the state folder never touches
// the test process. The child sends its findings back as fields, and the parent reads them in the
// order they were written.
TEST(JournalFaults, AFullDiskStopsTheJournalNotTheRun) {
    TempDir dir;
    const fs::path state = dir.path() / "state";
    fs::create_directories(state);
    std::vector<ListedRow> rows;
    for (int i = 0; i < 300; ++i) {
        // Names of about 150 characters give each row a long file name, and the test expects the
        // 8k mount to fill before all 300 moves are recorded.
        const std::string name = std::string(150, 'n') + std::to_string(i) + ".mp3";
        WriteBytes(dir.path() / "src" / name, "song " + std::to_string(i));
        rows.push_back({dir.Child("src"), name, "", "Artist"});
    }
    const MusicList list = ListOf(rows);
    // Fingerprints of the source tree, compared at the end with the tree under dest/Artist.
    // Equality needs the same relative paths and the same bytes, so a file moved only in part
    // would show.
    const testing::FileHashes before = HashTree(dir.path() / "src");

    const testing::ChildOutcome outcome = RunInChild([&]() -> std::string {
        // A non-empty answer means the mount was refused. The child then returns "skip" with the
        // reason, so the parent skips the test rather than failing it.
        if (const auto refused = testing::MountPrivateTmpfs(Utf8FromPath(state), "size=8k");
            !refused.empty()) {
            return FieldWriter().Add("skip").Add(refused).Text();
        }
        Places places = testing::TestPlaces();
        places.journal_folder = Utf8FromPath(state / "journal");
        ScriptedUi ui;
        ui.folder_answers.push_back(dir.Child("dest"));
        SortByArtistCommand(list, ui, places);
        const auto journals = JournalFiles(places.journal_folder);
        // With no journal file, an empty Journal stands in. Its zero moves then fail the check
        // that something was recorded.
        const Journal journal = journals.empty() ? Journal{} : ReadJournal(journals[0]);
        FieldWriter fields;
        fields.Add("ran").Add(std::to_string(journal.moves.size()));
        // A non-empty `unrecorded` is what the reader reports for a journal that stopped short of
        // the run's end.
        fields.Add(journal.unrecorded.empty() ? "recorded to the end" : "says where it stopped");
        fields.Add(std::to_string(ui.messages.size()));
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
    // The first field, "ran", was already read by the skip check. What follows is the count of
    // moves, the marker, the number of messages, and then each message.
    const std::size_t recorded = std::stoull(fields.Next());
    EXPECT_EQ(fields.Next(), "says where it stopped");
    std::vector<std::string> messages(std::stoull(fields.Next()));
    for (std::string& message : messages) {
        message = fields.Next();
    }
    EXPECT_GT(recorded, 0u);
    EXPECT_LT(recorded, rows.size());
    // Message 2 is the completion notice. Message 3 warns that the run cannot be undone, followed
    // by the system's text for ENOSPC and a line opening with "[".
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

// A disk so full that not even the journal's first lines fit: the run goes on, and
// the empty mark it leaves keeps a plain undo from taking back the run before it.
TEST(JournalFaults, ARunThatCannotBeginItsJournalIsNeverPassedOverByUndo) {
    TempDir dir;
    const fs::path state = dir.path() / "state";
    fs::create_directories(state);
    WriteBytes(dir.path() / "src/a.mp3", "song");
    const MusicList list = ListOf({{dir.Child("src"), "a.mp3", "B", ""}});

    const testing::ChildOutcome outcome = RunInChild([&]() -> std::string {
        // The mount is 64k so the journal folder can still be made before the disk is filled.
        if (const auto refused = testing::MountPrivateTmpfs(Utf8FromPath(state), "size=64k");
            !refused.empty()) {
            return FieldWriter().Add("skip").Add(refused).Text();
        }
        Places places = testing::TestPlaces();
        places.journal_folder = Utf8FromPath(state / "journal");
        // The folder is made first, so what fails is writing the journal's first lines, not
        // creating its folder.
        fs::create_directories(places.journal_folder);
        // Fill the disk to its last byte.
        {
            FILE* filler = std::fopen((state / "filler").c_str(), "wb");
            const std::string block(4096, 'x');
            // Blocks of 4096 bytes are written and flushed one by one until a write or flush
            // fails. The flush pushes buffered bytes to the disk now, so the disk is full before
            // the rename begins. The filler file is kept so the space stays taken.
            while (filler != nullptr &&
                   std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
                   std::fflush(filler) == 0) {
            }
            if (filler != nullptr) {
                std::fclose(filler);
            }
        }
        ScriptedUi ui;
        MusicList renamed = list;
        // The command gets a copy of the list, so `list` keeps its original rows.
        const RenameCounts counts = RenameCommand(renamed, ui, places);
        FieldWriter fields;
        fields.Add("ran").Add(std::to_string(counts.succeeded));
        for (const std::string& path : JournalFiles(places.journal_folder)) {
            fields.Add(Utf8FromPath(PathFromUtf8(path).filename()));
        }
        try {
            // The newest journal is the unrecorded mark, so this call is expected to throw
            // UndoRefused. If it returns, undo would reach back to an older run.
            LatestJournal(places.journal_folder);
            fields.Add("undo would take back an older run");
        } catch (const UndoRefused& error) {
            fields.Add(UndoRefusalText(error, Language::kJapanese));
        }
        return fields.Text();
    });
    ASSERT_TRUE(outcome.finished) << outcome.text;
    FieldReader fields(outcome.text);
    if (fields.Next() == "skip") {
        GTEST_SKIP() << fields.Next();
    }
    // One rename succeeded even though nothing could be journalled, and a.mp3 is now B.mp3.
    EXPECT_EQ(fields.Next(), "1");
    EXPECT_THAT(fields.Next(), ::testing::EndsWith("-rename.unrecorded"));
    EXPECT_THAT(fields.Next(), ::testing::HasSubstr("記録を書き込めなかったため、元に戻せません"));
    EXPECT_TRUE(fs::exists(dir.path() / "src/B.mp3"));
}

}  // namespace
}  // namespace musictidy
