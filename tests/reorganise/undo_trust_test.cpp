/*
 * Each test makes a run's journal, either by a real command or by writing it by hand, then
 * disturbs it: it moves folders away, replaces files, holds the journal open, fills every journal
 * name, or cuts the file short. It then checks the undo's counts and step lines, the state text
 * from StateOf, and the refusal text from Refusal. StateOf gives a journal's state in English and
 * Refusal gives the message an undo throws, so tests compare plain text. UndoingUi uses the run's
 * ProcessEvents calls to try an undo while the run is still going.
 */
#ifndef _WIN32
// POSIX only: '/' paths, names in Shift_JIS bytes, utimensat.
// What makes undo safe to trust: it is retried until every file is back, never
// runs beside the run it undoes or beside another undo of it, never takes a file
// that replaced the moved one, reads a journal cut short, and finds folders whose
// names are not UTF-8.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "journal_watch.h"
#include "messages/run_text.h"
#include "platform/clock_text.h"
#include "platform/command_error.h"
#include "platform/path_text.h"
#include "platform/record_file.h"
#include "reorganise/journal_format.h"
#include "reorganise/journal_reader.h"
#include "reorganise/rename_command.h"
#include "reorganise/sort_command.h"
#include "reorganise/undo_command.h"
#include "reorganise_fixture.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "support/test_places.h"
#include "text/name_bytes.h"
#include "undo_run.h"

namespace musictidy {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::JournalWatch;
using testing::ListOf;
using ::testing::Not;
using testing::ReadBytes;
using testing::ScriptedUi;
using ::testing::StartsWith;
using testing::TempDir;
using testing::TreeOf;
using testing::Undo;
using testing::UndoRun;
using testing::WriteBytes;
namespace fs = std::filesystem;

std::string StateOf(const std::string& journal) {
    // The state depends both on the journal's records and on whether the journal is open in use;
    // the tests see "not undone", "partly undone (2 of 3)", "running", "not recorded" and "undone
    // …".
    return RunStateText(ReadJournal(journal), JournalInUse(journal), Language::kEnglish);
}

// The message an undo throws, or "" when it ran.
std::string Refusal(const std::string& journal) {
    try {
        Undo(journal);
    } catch (const CommandError& error) {
        return error.Message();
    } catch (const UndoRefused& refusal) {
        return UndoRefusalText(refusal, Language::kJapanese);
    }
    return "";
}

TEST(UndoTrust, AnUndoThatCouldNotTakeEveryFileBackIsRetriedForTheRest) {
    TempDir dir;
    const std::string src = dir.Child("src");
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) {
        WriteBytes(dir.path() / "src" / name, name);
    }
    const auto original = TreeOf(dir.path());
    const JournalWatch watch;
    ScriptedUi ui;
    // The target folder stands for a removable stick: moving it away makes every sorted file
    // unreachable.
    ui.folder_answers.push_back(dir.Child("stick"));
    SortByArtistCommand(
        ListOf({{src, "a.mp3", "", "A"}, {src, "b.mp3", "", "A"}, {src, "c.mp3", "", "C"}}), ui,
        testing::TestPlaces());
    ASSERT_EQ(watch.New().size(), 1u);
    const std::string journal = watch.New()[0];

    // The stick is pulled out: nothing can be taken back, and nothing is marked.
    fs::rename(dir.path() / "stick", dir.path() / "unplugged");
    const UndoRun nothing = Undo(journal);
    // All three are skipped and none counts as back, so the journal keeps no undo mark and the run
    // still reads as not undone.
    EXPECT_EQ(nothing.counts.skipped, 3);
    EXPECT_EQ(nothing.counts.not_back, 3);
    EXPECT_THAT(nothing.messages.back(), HasSubstr("まだ戻っていないファイル: 3 件"));
    EXPECT_EQ(StateOf(journal), "not undone");

    // Back in; one old place is taken meanwhile: two files come back.
    fs::rename(dir.path() / "unplugged", dir.path() / "stick");
    WriteBytes(dir.path() / "src/a.mp3", "in the way");
    const UndoRun part = Undo(journal);
    EXPECT_EQ(part.counts.succeeded, 2);
    EXPECT_EQ(part.counts.skipped, 1);
    // The two restored files are recorded as back, so the state counts 2 of 3.
    EXPECT_EQ(StateOf(journal), "partly undone (2 of 3)");

    // Only the rest is tried, and then the run is undone.
    fs::remove(dir.path() / "src/a.mp3");
    // Only a.mp3 is tried: the two files recorded as back are not tried again, which is why
    // nothing is skipped.
    const UndoRun rest = Undo(journal);
    EXPECT_EQ(rest.counts.succeeded, 1);
    EXPECT_EQ(rest.counts.skipped, 0);
    EXPECT_EQ(rest.counts.not_back, 0);
    EXPECT_THAT(StateOf(journal), StartsWith("undone "));
    EXPECT_EQ(TreeOf(dir.path()), original);
    // Once every file is back, the run reads as undone and a further undo is refused.
    EXPECT_THAT(Refusal(journal), HasSubstr("元に戻し済みです"));
}

// Tries an undo of the newest run at the third row of a run, as a second window or
// the command line would.
class UndoingUi : public ScriptedUi {
public:
    // Counts ProcessEvents calls made during the run; on the third it tries to undo the latest
    // journal through a separate ScriptedUi.
    void ProcessEvents() override {
        if (++rows_ == 3) {
            try {
                ScriptedUi inner;
                // The run's own journal is open at this point, so the expected outcome is a
                // refusal, which is kept as Japanese text.
                UndoCommand(LatestJournal(testing::TestPlaces().journal_folder), inner, {});
            } catch (const UndoRefused& error) {
                refusal = UndoRefusalText(error, Language::kJapanese);
            }
        }
    }
    std::string refusal;

private:
    int rows_ = 0;
};

TEST(UndoTrust, AnUndoDuringTheRunIsRefusedAndTheRunGoesOn) {
    TempDir dir;
    std::vector<testing::ListedRow> rows;
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3", "d.mp3"}) {
        WriteBytes(dir.path() / "src" / name, name);
        rows.push_back({dir.Child("src"), name, "", "Artist"});
    }
    const auto original = TreeOf(dir.path());
    const JournalWatch watch;
    UndoingUi ui;
    ui.folder_answers.push_back(dir.Child("dest"));
    const SortCounts counts = SortByArtistCommand(ListOf(rows), ui, testing::TestPlaces());
    // All four files were moved despite the attempted undo, and the journal holds all four moves,
    // so the refused undo wrote nothing into it.
    EXPECT_EQ(counts.moved, 4);
    EXPECT_THAT(ui.refusal, HasSubstr("この実行はまだ続いているか"));
    EXPECT_THAT(ui.messages, Contains("アーティスト別の整理が完了しました。"));
    ASSERT_EQ(watch.New().size(), 1u);
    EXPECT_EQ(ReadJournal(watch.New()[0]).moves.size(), 4u);
    EXPECT_EQ(Undo(watch.New()[0]).counts.succeeded, 4);
    EXPECT_EQ(TreeOf(dir.path()), original);
}

TEST(UndoTrust, TwoUndosOfOneRunCannotRunAtOnce) {
    TempDir dir;
    WriteBytes(dir.path() / "a.mp3", "a");
    MusicList list = ListOf({{dir.text(), "a.mp3", "B", ""}});
    const JournalWatch watch;
    ScriptedUi ui;
    RenameCommand(list, ui, testing::TestPlaces());
    ASSERT_EQ(watch.New().size(), 1u);
    const std::string journal = watch.New()[0];
    const auto renamed = TreeOf(dir.path());
    {
        // While first_undo holds the journal open, the state reads "running", and any other undo,
        // dry or real, is refused without touching the disk.
        const RecordFile first_undo(journal, RecordFile::Mode::kOpenExisting);
        ASSERT_EQ(first_undo.OpenError(), 0);
        EXPECT_EQ(StateOf(journal), "running");
        EXPECT_THAT(Refusal(journal), HasSubstr("別の「元に戻す」が進行中です"));
        EXPECT_THROW(Undo(journal, true), UndoRefused);
        EXPECT_EQ(TreeOf(dir.path()), renamed);
    }
    // Once first_undo is closed at the end of the scope, an undo can run.
    EXPECT_EQ(Undo(journal).counts.succeeded, 1);
    // The refused undos added no back records, so the journal never repeats the record for this
    // one move.
    EXPECT_THAT(ReadBytes(journal), Not(HasSubstr("back\t1\nback\t1")));
}

// Renames dir/from to dir/to + ".mp3"; the run's journal.
std::string RenameOne(const TempDir& dir, const std::string& from, const std::string& to) {
    // EXPECT rather than ASSERT, since the helper must return; on failure it gives "", which the
    // caller's undo then fails on.
    MusicList list = ListOf({{dir.text(), from, to, ""}});
    const JournalWatch watch;
    ScriptedUi ui;
    EXPECT_EQ(RenameCommand(list, ui, testing::TestPlaces()).succeeded, 1);
    const auto journals = watch.New();
    return journals.size() == 1 ? journals[0] : std::string();
}

TEST(UndoTrust, AFileThatReplacedTheMovedOneIsLeftAlone) {
    const std::string replaced = "replaced by another file";
    {
        SCOPED_TRACE("a later run put another song in its place");
        TempDir dir;
        WriteBytes(dir.path() / "a.mp3", "song A");
        WriteBytes(dir.path() / "b.mp3", "song B");
        const std::string first = RenameOne(dir, "a.mp3", "Song");
        // The first run's file moves on to "Song (Live).mp3", and then b.mp3 takes the name
        // Song.mp3. The first journal now points at a different song.
        RenameOne(dir, "Song.mp3", "Song (Live)");
        RenameOne(dir, "b.mp3", "Song");
        const auto before = TreeOf(dir.path());
        const UndoRun undo = Undo(first);
        EXPECT_EQ(undo.counts.succeeded, 0);
        // The skip keeps song B at Song.mp3 and does not bring it back as a.mp3; since no file
        // came back, the run stays not undone.
        EXPECT_THAT(undo.lines, ElementsAre("skip " + dir.Child("Song.mp3") + ": " + replaced));
        EXPECT_EQ(TreeOf(dir.path()), before);
        EXPECT_EQ(StateOf(first), "not undone");
    }
    {
        SCOPED_TRACE("another file of the same size and time copied over it");
        TempDir dir;
        WriteBytes(dir.path() / "a.mp3", "song A");
        const std::string first = RenameOne(dir, "a.mp3", "Song");
        const fs::path song = dir.path() / "Song.mp3";
        struct stat info {};
        ASSERT_EQ(stat(song.c_str(), &info), 0);
        WriteBytes(dir.path() / "other", "song Z");
        // Gives the copy the moved file's access and modification times. Both contents are six
        // bytes, so size and time match and the undo must still see that the file was replaced.
        const struct timespec times[2] = {info.st_atim, info.st_mtim};
        ASSERT_EQ(utimensat(AT_FDCWD, (dir.path() / "other").c_str(), times, 0), 0);
        fs::rename(dir.path() / "other", song);  // replaces it, as a download or a copy tool does
        const UndoRun undo = Undo(first);
        EXPECT_THAT(undo.lines, ElementsAre("skip " + dir.Child("Song.mp3") + ": " + replaced));
        EXPECT_THAT(TreeOf(dir.path()), ElementsAre("Song.mp3=song Z"));
    }
}

// Runs started in the same millisecond (a script's, the window's beside the command
// line's) each keep a journal of their own, under the name with a number added.
TEST(UndoTrust, RunsStartedInOneMillisecondEachKeepAJournal) {
    TempDir dir;
    WriteBytes(dir.path() / "a.mp3", "song A");
    // Every millisecond of the next seconds already has a run's journal.
    const fs::path folder = testing::TestPlaces().journal_folder;
    fs::create_directories(folder);
    const auto now = std::chrono::system_clock::now();
    for (int ms = -10; ms < 3000; ++ms) {
        const auto at = now + std::chrono::milliseconds(ms);
        WriteBytes(folder / (RunTimeTextsAt(at).sortable + "-rename.tsv"), "");
    }
    const std::string journal = RenameOne(dir, "a.mp3", "Song");
    // The run still gets a journal of its own, under its name with "-2" added.
    EXPECT_THAT(journal, HasSubstr("Z-rename-2.tsv"));
    const UndoRun undo = Undo(journal);
    EXPECT_EQ(undo.counts.succeeded, 1);
    EXPECT_THAT(TreeOf(dir.path()), ElementsAre("a.mp3=song A"));
    // These three thousand files are in the shared state folder, not in a TempDir, so they must be
    // removed.
    fs::remove_all(folder);
}

TEST(UndoTrust, AJournalCutShortIsReadToItsLastWholeRecord) {
    TempDir dir;
    WriteBytes(dir.path() / "B.mp3", "a");
    // A journal of the first format whose disk filled up in the middle of a line.
    const fs::path journal =
        fs::path(testing::TestPlaces().journal_folder) / "20000101T000000.000Z-rename.tsv";
    fs::create_directories(journal.parent_path());
    // The second move record ends without its line break, as if the disk filled mid-line.
    WriteBytes(journal, std::string(kFirstJournalFirstLine) +
                            "\ncommand\trename\nstarted\t2000-01-01 09:00:00 +09:00\nmove\t" +
                            dir.Child("a.mp3") + "\t" + dir.Child("B.mp3") + "\nmove\t" +
                            dir.Child("c.mp3") + "\t" + dir.Child("D"));
    const Journal read = ReadJournal(journal.string());
    EXPECT_TRUE(read.cut_short);
    // Only the first, whole move is read, and the journal is flagged as cut short.
    ASSERT_EQ(read.moves.size(), 1u);

    const UndoRun undo = Undo(journal.string());
    // The undo reports the cut record as a note before it restores the one whole move.
    EXPECT_THAT(undo.lines,
                ElementsAre(StartsWith("note: the journal's last record was cut short")));
    EXPECT_EQ(undo.counts.succeeded, 1);
    EXPECT_THAT(TreeOf(dir.path()), ElementsAre("a.mp3=a"));
    // The undo's records begin on a line of their own: the run reads as undone.
    EXPECT_THAT(ReadBytes(journal), AllOf(Not(HasSubstr(dir.Child("D"))), HasSubstr("\nundone\t")));
    EXPECT_THAT(StateOf(journal.string()), StartsWith("undone "));
    EXPECT_THAT(Refusal(journal.string()), HasSubstr("元に戻し済みです"));
    fs::remove(journal);
}

TEST(UndoTrust, FoldersNamedInShiftJisThroughDryRunRunAndUndo) {
    TempDir dir;
    const std::string album = "\x93\xFA\x96\x7B";          // 日本
    const std::string stick = "\x8B\xC8\x82\xCC\x8F\x57";  // 曲の集
    WriteBytes(dir.path() / album / "a.mp3", "a");
    const auto original = TreeOf(dir.path());
    // The list holds folders as text, so the raw name bytes are turned into that form first; the
    // moves must then reach the same byte-named folders on disk.
    const std::string folder = TextFromNameBytes(dir.text() + "/" + album);
    const std::string dest = TextFromNameBytes(dir.text() + "/" + stick + "/dest");
    MusicList list = ListOf({{folder, "a.mp3", "Uta", "Japan"}});
    const JournalWatch watch;

    ScriptedUi ui;
    // Clears earlier outcomes, runs the command as a dry run, and returns ui.Lines for the rename
    // or sort form.
    const auto dry_lines = [&](bool sort, auto&& run) {
        ui.outcomes.clear();
        run(DryRun{});
        return ui.Lines(sort);
    };
    EXPECT_THAT(
        dry_lines(false,
                  [&](const DryRun& dry) { RenameCommand(list, ui, testing::TestPlaces(), dry); }),
        ElementsAre(StartsWith("rename ")));
    ASSERT_EQ(RenameCommand(list, ui, testing::TestPlaces()).succeeded, 1);
    // One answer for the dry sort and one for the real sort.
    ui.folder_answers = {dest, dest};
    EXPECT_THAT(dry_lines(true,
                          [&](const DryRun& dry) {
                              SortByArtistCommand(list, ui, testing::TestPlaces(), dry);
                          }),
                ElementsAre(StartsWith("move ")));
    ASSERT_EQ(SortByArtistCommand(list, ui, testing::TestPlaces()).moved, 1);
    EXPECT_TRUE(fs::exists(dir.path() / stick / "dest/Japan/Uta.mp3"));

    const auto journals = watch.New();
    ASSERT_EQ(journals.size(), 2u);
    // Newest first: the sort is undone before the rename. Its three folders are the byte-named
    // one, dest and Japan, none of which existed before.
    const UndoRun sort_undo = Undo(journals[1]);
    EXPECT_EQ(sort_undo.counts.succeeded, 1);
    EXPECT_EQ(sort_undo.counts.folders_removed, 3);
    EXPECT_EQ(Undo(journals[0]).counts.succeeded, 1);
    EXPECT_EQ(TreeOf(dir.path()), original);
}

TEST(UndoTrust, TheNewestRunThatLeftNoJournalIsNeverPassedOver) {
    TempDir dir;
    WriteBytes(dir.path() / "a.mp3", "a");
    const std::string older = RenameOne(dir, "a.mp3", "B");
    ASSERT_FALSE(older.empty());
    // A mark with kUnrecordedSuffix for a run that could not write its journal, named so it is the
    // newest of all.
    const fs::path mark = fs::path(testing::TestPlaces().journal_folder) /
                          ("99991231T235959.999Z-sort" + std::string(kUnrecordedSuffix));
    WriteBytes(mark, "");
    // LatestJournal must refuse, naming that run, and must not fall back to the older rename,
    // which would undo the wrong run.
    try {
        LatestJournal(testing::TestPlaces().journal_folder);
        ADD_FAILURE() << "an older run was chosen";
    } catch (const UndoRefused& error) {
        EXPECT_THAT(UndoRefusalText(error, Language::kJapanese),
                    AllOf(HasSubstr("sort, 99991231T235959.999Z"),
                          HasSubstr("記録を書き込めなかったため、元に戻せません")));
    }
    EXPECT_EQ(StateOf(mark.string()), "not recorded");
    EXPECT_THAT(Refusal(mark.string()), HasSubstr("元に戻せません"));
    // Named, the older run is undone.
    EXPECT_EQ(Undo(older).counts.succeeded, 1);
    // The mark is in the shared state folder and must not stay there for later tests.
    fs::remove(mark);
}

}  // namespace
}  // namespace musictidy

#endif  // _WIN32
