#ifndef _WIN32
// POSIX only: '/' paths, symbolic links, /dev/shm.
// What a run moves is what is at the listed place when it moves it, and what it
// records is that file: another program replacing, swapping or linking listed
// files and folders while the run goes, or one file listed under two spellings,
// never leaves undo a file it refuses. A file a later run's undo put back is the
// earlier run's own.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdio.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "journal_watch.h"
#include "platform/command_error.h"
#include "platform/file_identity.h"
#include "reorganise/journal_reader.h"
#include "reorganise/rename_command.h"
#include "reorganise/sort_command.h"
#include "reorganise/undo_command.h"
#include "reorganise_fixture.h"
#include "support/gcc_bug_105329.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "support/test_places.h"
#include "undo_run.h"

namespace musictidy {
namespace {

MUSICTIDY_BEGIN_GCC_BUG_105329

using testing::JournalWatch;
using testing::ListedRow;
using testing::ListOf;
using testing::ReadBytes;
using testing::ScriptedUi;
using testing::TempDir;
using testing::TreeOf;
using testing::Undo;
using testing::WriteBytes;
namespace fs = std::filesystem;

// A UI through which another program acts while the run goes: before the run's
// row `row` (counted from 1), `act` runs once.
class RacingUi : public ScriptedUi {
public:
    RacingUi(int row, std::function<void()> act) : row_(row), act_(std::move(act)) {}
    void ProcessEvents() override {
        if (++rows_ == row_) {
            act_();
        }
    }

private:
    int row_;
    int rows_ = 0;
    std::function<void()> act_;
};

std::string Song(int k) {
    return "song " + std::to_string(k) + ".mp3";
}

// A tag editor saves a file by writing a new one and renaming it over the old.
void SaveAsTagEditorDoes(const fs::path& path, const std::string& bytes) {
    const fs::path fresh = path.parent_path() / ".tag-editor.tmp";
    WriteBytes(fresh, bytes);
    fs::rename(fresh, path);
}

std::vector<std::string> JournalIdentityMismatches(const Journal& journal) {
    std::vector<std::string> mismatches;
    for (const JournalMove& move : journal.moves) {
        const auto found = RegularFileIdentity(move.new_path);
        if (!found || !move.identity || !SameFile(*move.identity, *found, true)) {
            mismatches.push_back(move.new_path);
        }
    }
    return mismatches;
}

TEST(MoveTrust, FilesReplacedSwappedOrLinkedAheadOfTheRunAreTakenAsTheyAreWhenMoved) {
    TempDir dir;
    const std::string music = dir.Child("music");
    std::vector<ListedRow> rows;
    for (int k = 1; k <= 1200; ++k) {
        WriteBytes(dir.path() / "music" / Song(k), "old " + std::to_string(k));
        rows.push_back({music, Song(k), "", "Artist"});
    }
    WriteBytes(dir.path() / "elsewhere.mp3", "not listed");
    // Well behind the look-ahead's reach by then: what it found of rows 300 to 310
    // is out of date when they are moved.
    RacingUi ui(290, [&] {
        for (int k = 300; k <= 305; ++k) {
            SaveAsTagEditorDoes(dir.path() / "music" / Song(k), "new " + std::to_string(k));
        }
        fs::remove(dir.path() / "music" / Song(306));
        fs::create_directory(dir.path() / "music" / Song(306));
        WriteBytes(dir.path() / "music" / Song(306) / "inside.txt", "a folder's file");
        fs::remove(dir.path() / "music" / Song(307));
        fs::create_symlink("../elsewhere.mp3", dir.path() / "music" / Song(307));
    });
    ui.folder_answers.push_back(dir.Child("sorted"));
    const JournalWatch watch;
    const SortCounts counts = SortByArtistCommand(ListOf(rows), ui, testing::TestPlaces());

    EXPECT_EQ(counts.moved, 1198);
    EXPECT_EQ(counts.missing, 1);  // the folder: only regular files are moved
    EXPECT_EQ(counts.links, 1);
    EXPECT_TRUE(fs::is_directory(dir.path() / "music" / Song(306)));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "music" / Song(307)));
    EXPECT_EQ(ReadBytes(dir.path() / "sorted" / "Artist" / Song(303)), "new 303");
    ASSERT_EQ(watch.New().size(), 1u);
    EXPECT_THAT(JournalIdentityMismatches(ReadJournal(watch.New()[0])), ::testing::IsEmpty());

    const auto before_undo = Undo(watch.New()[0]);
    EXPECT_EQ(before_undo.counts.succeeded, 1198);
    EXPECT_EQ(before_undo.counts.skipped + before_undo.counts.failed, 0);
    EXPECT_EQ(ReadBytes(dir.path() / "music" / Song(303)), "new 303");
    EXPECT_FALSE(fs::exists(dir.path() / "sorted" / "Artist"));
}

TEST(MoveTrust, AFolderReplacedByALinkWhileItsFilesAreMovedLeavesNothingUndoRefuses) {
    TempDir dir;
    const std::string folder = dir.Child("m/A");
    std::vector<ListedRow> rows;
    for (int k = 1; k <= 800; ++k) {
        WriteBytes(dir.path() / "m" / "A" / Song(k), "A " + std::to_string(k));
        rows.push_back({folder, Song(k), "", "Artist"});
    }
    for (int k = 400; k <= 800; k += 2) {
        WriteBytes(dir.path() / "C" / Song(k), "C " + std::to_string(k));
    }
    const auto everything = [&] {
        std::vector<std::string> contents;
        for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
            if (entry.is_regular_file() && !entry.is_symlink()) {
                contents.push_back(ReadBytes(entry.path()));
            }
        }
        std::sort(contents.begin(), contents.end());
        return contents;
    };
    const auto all_songs = everything();
    RacingUi ui(100, [&] {
        fs::rename(dir.path() / "m" / "A", dir.path() / "m" / "A-old");
        fs::create_directory_symlink(dir.path() / "C", dir.path() / "m" / "A");
    });
    ui.folder_answers.push_back(dir.Child("sorted"));
    const JournalWatch watch;
    const SortCounts counts = SortByArtistCommand(ListOf(rows), ui, testing::TestPlaces());
    EXPECT_GT(counts.moved, 99);
    ASSERT_EQ(watch.New().size(), 1u);
    EXPECT_THAT(JournalIdentityMismatches(ReadJournal(watch.New()[0])), ::testing::IsEmpty());

    // Each file goes back to the place its row named when it was moved.
    const auto undo = Undo(watch.New()[0]);
    EXPECT_EQ(undo.counts.succeeded, counts.moved);
    EXPECT_EQ(undo.counts.skipped + undo.counts.failed, 0) << ::testing::PrintToString(undo.lines);
    EXPECT_EQ(everything(), all_songs);
    EXPECT_FALSE(fs::exists(dir.path() / "sorted" / "Artist"));
}

TEST(MoveTrust, ASymbolicLinkIsLeftWhereItIsWithItsReason) {
    TempDir dir;
    WriteBytes(dir.path() / "library" / "real.mp3", "the song");
    fs::create_directories(dir.path() / "m");
    fs::create_symlink("../library/real.mp3", dir.path() / "m" / "song.mp3");
    const auto before = TreeOf(dir.path());

    ScriptedUi sort_ui;
    sort_ui.folder_answers.push_back(dir.Child("sorted"));
    const SortCounts sorted = SortByArtistCommand(
        ListOf({{dir.Child("m"), "song.mp3", "Song", "Band"}}), sort_ui, testing::TestPlaces());
    EXPECT_EQ(sorted.moved, 0);
    EXPECT_EQ(sorted.links, 1);

    ScriptedUi rename_ui;
    MusicList list = ListOf({{dir.Child("m"), "song.mp3", "Track", "Band"}});
    const RenameCounts renamed = RenameCommand(list, rename_ui, testing::TestPlaces());
    EXPECT_EQ(renamed.succeeded, 0);
    EXPECT_EQ(renamed.links, 1);
    EXPECT_EQ(renamed.skipped, 1);

    fs::remove(dir.path() / "sorted");  // the destination the user picked, empty
    EXPECT_EQ(TreeOf(dir.path()), before);
    EXPECT_EQ(ReadBytes(dir.path() / "m" / "song.mp3"), "the song");
}

TEST(MoveTrust, OneFileListedUnderTwoSpellingsIsRecordedAsTheFileMoved) {
    TempDir dir;
    WriteBytes(dir.path() / "m" / "a.mp3", "song A");
    WriteBytes(dir.path() / "m" / "b.mp3", "song B");
    const auto before = TreeOf(dir.path());
    // a goes to z; b takes a's name (spelled "m/./a.mp3"); then "m/a.mp3", which is
    // b now, goes to w.
    MusicList list = ListOf({{dir.Child("m/."), "a.mp3", "z", ""},
                             {dir.Child("m/."), "b.mp3", "a", ""},
                             {dir.Child("m"), "a.mp3", "w", ""}});
    ScriptedUi ui;
    const JournalWatch watch;
    EXPECT_EQ(RenameCommand(list, ui, testing::TestPlaces()).succeeded, 3);
    EXPECT_EQ(ReadBytes(dir.path() / "m" / "z.mp3"), "song A");
    EXPECT_EQ(ReadBytes(dir.path() / "m" / "w.mp3"), "song B");
    ASSERT_EQ(watch.New().size(), 1u);
    const Journal journal = ReadJournal(watch.New()[0]);
    ASSERT_EQ(journal.moves.size(), 3u);
    EXPECT_EQ(journal.moves[2].identity, journal.moves[1].identity);

    const auto undo = Undo(watch.New()[0]);
    EXPECT_EQ(undo.counts.succeeded, 3) << ::testing::PrintToString(undo.lines);
    EXPECT_EQ(TreeOf(dir.path()), before);
}

// Every file's bytes under a folder, counted: what the user has, wherever it is.
std::multiset<std::string> Contents(const fs::path& root) {
    std::multiset<std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && !entry.is_symlink()) {
            contents.insert(ReadBytes(entry.path()));
        }
    }
    return contents;
}

// Another program changes listed files and folders as fast as it can while a
// 20,000-row sort goes: replaces files as a tag editor saves them, deletes them,
// puts folders and links under their names, and swaps whole folders for links.
TEST(MoveTrust, ASortRacedByAnotherProgramMovesOnlyFilesAndUndoTakesBackAllItMoved) {
    TempDir dir;
    constexpr int kFolders = 40;
    constexpr int kRows = 20000;
    std::vector<ListedRow> rows;
    for (int k = 0; k < kRows; ++k) {
        const std::string folder = "f" + std::to_string(k % kFolders);
        WriteBytes(dir.path() / "music" / folder / Song(k), "song " + std::to_string(k));
        rows.push_back({dir.Child("music/" + folder), Song(k), "", "A" + std::to_string(k % 7)});
    }
    WriteBytes(dir.path() / "elsewhere" / "other.mp3", "not listed");
    std::atomic<bool> run_over{false};
    int actions = 0;
    std::thread other_program([&] {
        std::mt19937 random(20261216);
        for (; !run_over.load() && actions < 3000; ++actions) {
            const int k = static_cast<int>(random() % kRows);
            const fs::path folder = dir.path() / "music" / ("f" + std::to_string(k % kFolders));
            const fs::path file = folder / Song(k);
            std::error_code ignored;
            switch (random() % 5) {
                case 0:
                    if (fs::is_regular_file(file, ignored)) {
                        SaveAsTagEditorDoes(file, "edited " + std::to_string(k));
                    }
                    break;
                case 1:
                    fs::remove(file, ignored);
                    break;
                case 2:
                    if (fs::remove(file, ignored)) {
                        fs::create_directory(file, ignored);
                    }
                    break;
                case 3:
                    if (fs::remove(file, ignored)) {
                        fs::create_symlink("../../elsewhere/other.mp3", file, ignored);
                    }
                    break;
                default: {
                    // In one step, as a sync tool does: the folder goes to another name
                    // and a link to it takes its place.
                    const fs::path moved_away = folder.string() + "-" + std::to_string(actions);
                    if (fs::is_symlink(folder, ignored)) {
                        break;  // once for each folder: links to links would run out
                    }
                    fs::create_directory_symlink(moved_away, moved_away, ignored);
                    if (!ignored) {
                        renameat2(AT_FDCWD, folder.c_str(), AT_FDCWD, moved_away.c_str(),
                                  RENAME_EXCHANGE);
                    }
                    break;
                }
            }
        }
    });
    ScriptedUi ui;
    ui.folder_answers.push_back(dir.Child("sorted"));
    const JournalWatch watch;
    std::string failure;
    try {
        SortByArtistCommand(ListOf(rows), ui, testing::TestPlaces());
    } catch (const CommandError& error) {
        // A file deleted in the instant between the look and the move: the first
        // failure ends a sort, and what it moved is recorded all the same.
        failure = error.Message();
    }
    run_over = true;
    other_program.join();
    const auto after_run = Contents(dir.path());

    ASSERT_EQ(watch.New().size(), 1u);
    const Journal journal = ReadJournal(watch.New()[0]);
    EXPECT_THAT(JournalIdentityMismatches(journal), ::testing::IsEmpty());
    const auto undo = Undo(watch.New()[0]);
    // A tag editor that saved a song again in the instant after the sort moved it
    // put a new file at the song's old place: the undo never replaces it, so that
    // song stays sorted, beside the editor's file. Every other move is taken back.
    std::multiset<std::string> saved_again;
    for (const JournalMove& move : journal.moves) {
        if (fs::is_regular_file(move.new_path) && fs::is_regular_file(move.old_path) &&
            ReadBytes(move.old_path).starts_with("edited ")) {
            saved_again.insert(ReadBytes(move.new_path));
        }
    }
    EXPECT_EQ(undo.counts.succeeded + static_cast<int>(saved_again.size()),
              static_cast<int>(journal.moves.size()))
        << actions << " changes; " << failure;
    EXPECT_EQ(undo.counts.failed + undo.counts.skipped, static_cast<int>(saved_again.size()))
        << ::testing::PrintToString(undo.lines);
    EXPECT_EQ(Contents(dir.path()), after_run);
    std::multiset<std::string> left_sorted;
    if (fs::exists(dir.path() / "sorted")) {
        left_sorted = Contents(dir.path() / "sorted");
    }
    EXPECT_EQ(left_sorted, saved_again);
}

// Rename, a sort onto another drive, the sort's undo (copies back), then the
// rename's undo: the dry run says what the real undo then does, and every file is
// home with its own name.
TEST(MoveTrust, AChainOfRunsAcrossDrivesIsUndoneRunByRun) {
    if (!fs::is_directory("/dev/shm")) {
        GTEST_SKIP() << "no /dev/shm";
    }
    TempDir dir;
    TempDir stick(fs::path("/dev/shm"));
    std::vector<ListedRow> rows;
    for (int k = 1; k <= 20; ++k) {
        WriteBytes(dir.path() / "music" / ("曲" + std::to_string(k) + ".mp3"),
                   "bytes " + std::to_string(k));
        rows.push_back({dir.Child("music"), "曲" + std::to_string(k) + ".mp3",
                        "Song " + std::to_string(k), k % 2 == 0 ? "Even" : "Odd"});
    }
    const auto before = TreeOf(dir.path());
    MusicList list = ListOf(rows);
    const JournalWatch watch;
    ScriptedUi rename_ui;
    ASSERT_EQ(RenameCommand(list, rename_ui, testing::TestPlaces()).succeeded, 20);
    ScriptedUi sort_ui;
    sort_ui.folder_answers.push_back(stick.text());
    ASSERT_EQ(SortByArtistCommand(list, sort_ui, testing::TestPlaces()).moved, 20);
    const auto journals = watch.New();
    ASSERT_EQ(journals.size(), 2u);

    ASSERT_EQ(Undo(journals[1]).counts.succeeded, 20);
    const auto predicted = Undo(journals[0], true);
    EXPECT_EQ(predicted.counts.succeeded, 20) << ::testing::PrintToString(predicted.lines);
    const auto undone = Undo(journals[0]);
    EXPECT_EQ(undone.counts.succeeded, 20) << ::testing::PrintToString(undone.lines);
    EXPECT_EQ(undone.counts.skipped, predicted.counts.skipped);
    EXPECT_EQ(TreeOf(dir.path()), before);
    EXPECT_THAT(TreeOf(stick.path()), ::testing::IsEmpty());
}

MUSICTIDY_END_GCC_BUG_105329

}  // namespace
}  // namespace musictidy

#endif
