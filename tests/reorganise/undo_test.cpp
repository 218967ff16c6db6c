/*
 * Each test makes a real run on files in a TempDir and takes the journal it left from
 * JournalWatch, which lists the journals written since it was made. It then undoes that journal
 * through Undo, which returns the counts, the step lines and the UI messages, and compares the
 * folder tree with the tree from before the run. Dry undos are checked against real ones to have
 * the same counts and to leave the disk and the journal untouched. The last tests check that
 * LatestJournal picks the newest run that moved a file and was not undone, and that journals keep
 * odd names intact.
 */
#ifndef _WIN32
// POSIX only: '/' paths and names holding tabs and line breaks.
// Undo through real runs of Rename and Sort by artist on real files: each run
// leaves a journal in the test program's own state folder, and undo takes it back.
#include "reorganise/undo_command.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "journal_watch.h"
#include "platform/command_error.h"
#include "platform/path_rules.h"
#include "reorganise/journal_format.h"
#include "reorganise/journal_reader.h"
#include "reorganise/rename_command.h"
#include "reorganise/sort_command.h"
#include "reorganise_fixture.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "support/test_places.h"
#include "undo_run.h"

namespace musictidy {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::JournalWatch;
using testing::ListOf;
using testing::ScriptedUi;
using testing::TempDir;
using testing::TreeOf;
using testing::Undo;
using testing::UndoRun;
using testing::WriteBytes;
namespace fs = std::filesystem;

TEST(Undo, RenameIsTakenBackFileByFile) {
    TempDir dir;
    const std::string f = dir.text();
    // Each file holds its own name as content, so TreeOf, which lists contents as well as paths,
    // shows every file came back under its own name.
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) {
        WriteBytes(dir.path() / name, std::string("bytes of ") + name);
    }
    const auto original = TreeOf(dir.path());
    // The second row takes the name the first row frees: undo must go newest first.
    MusicList list = ListOf({{f, "a.mp3", "New", ""}, {f, "c.mp3", "a", ""}, {f, "b.mp3", "", ""}});
    const JournalWatch watch;
    ScriptedUi ui;
    // The b.mp3 row has no new name, so only two files are renamed and the journal should hold two
    // moves.
    ASSERT_EQ(RenameCommand(list, ui, testing::TestPlaces()).succeeded, 2);
    // Exactly one journal per run that moved something; New() is read again below and must still
    // give the same path.
    ASSERT_EQ(watch.New().size(), 1u);
    const Journal journal = ReadJournal(watch.New()[0]);
    EXPECT_EQ(journal.command, "rename");
    EXPECT_EQ(journal.moves.size(), 2u);
    EXPECT_EQ(ui.messages.size(), 1u);  // the summary only: the journal was written

    const UndoRun undo = Undo(watch.New()[0]);
    EXPECT_EQ(undo.counts.succeeded, 2);
    EXPECT_EQ(undo.counts.skipped, 0);
    // A real undo that puts every file back reports no steps; only a dry run lists its restores.
    EXPECT_THAT(undo.lines, ElementsAre());
    EXPECT_THAT(undo.messages,
                ElementsAre("元に戻す処理が終了しました。\r\n成功: 2 件\r\n失敗: 0 件"
                            "\r\nスキップ: 0 件\r\nフォルダの削除: 0 件"));
    EXPECT_EQ(TreeOf(dir.path()), original);
    // The undo marks the journal as undone, and that mark is what refuses a second undo of it
    // later.
    EXPECT_FALSE(ReadJournal(watch.New()[0]).undone.empty());
}

TEST(Undo, SortIsTakenBackAndItsNewFoldersRemoved) {
    TempDir dir;
    WriteBytes(dir.path() / "src/a.mp3", "a");
    WriteBytes(dir.path() / "src/b.mp3", "b");
    WriteBytes(dir.path() / "src/c.mp3", "c");
    WriteBytes(dir.path() / "dest/Queen/old.mp3", "there before");
    const auto original = TreeOf(dir.path());
    const std::string src = dir.Child("src");
    const MusicList list = ListOf(
        {{src, "a.mp3", "", "Queen"}, {src, "b.mp3", "", "AC/DC"}, {src, "c.mp3", "", "AC/DC"}});
    const JournalWatch watch;
    ScriptedUi ui;
    // The chosen folder dest/new/deeper does not exist yet, so the sort must create dest/new and
    // dest/new/deeper as well as the artist folders.
    ui.folder_answers.push_back(dir.Child("dest/new/deeper"));
    SortByArtistCommand(list, ui, testing::TestPlaces());
    ui.folder_answers.push_back(dir.Child("dest"));
    SortByArtistCommand(ListOf({{src, "a.mp3", "", "Queen"}}), ui,
                        testing::TestPlaces());  // after the first: skipped
    // The second sort moved nothing, so it added no journal.
    ASSERT_EQ(watch.New().size(), 1u);
    // Folders are recorded parents first, in the order they were made, and "AC/DC" became AC_DC
    // because '/' cannot appear in a folder name. dest and dest/Queen existed before, so they are
    // not listed.
    EXPECT_THAT(
        ReadJournal(watch.New()[0]).created_folders,
        ElementsAre(dir.Child("dest/new"), dir.Child("dest/new/deeper"),
                    dir.Child("dest/new/deeper/Queen"), dir.Child("dest/new/deeper/AC_DC")));

    // A dry undo changes nothing: the tree still shows the sort's result and the journal stays
    // unmarked.
    const UndoRun dry = Undo(watch.New()[0], true);
    EXPECT_NE(TreeOf(dir.path()), original);
    EXPECT_TRUE(ReadJournal(watch.New()[0]).undone.empty());
    const UndoRun undo = Undo(watch.New()[0]);
    EXPECT_EQ(TreeOf(dir.path()), original);
    EXPECT_EQ(undo.counts.succeeded, 3);
    // All four recorded folders are empty once the files leave, so all four go. dest/Queen/old.mp3
    // and its folders were never recorded, so they stay.
    EXPECT_EQ(undo.counts.folders_removed, 4);
    // The dry run foretold exactly this.
    EXPECT_EQ(dry.counts.succeeded, undo.counts.succeeded);
    EXPECT_EQ(dry.counts.folders_removed, undo.counts.folders_removed);
    // Moves are restored newest first (c, b, a), and folders are removed in the reverse of their
    // creation order, deepest first, so each one is already empty when its turn comes.
    EXPECT_THAT(
        dry.lines,
        ElementsAre("restore " + dir.Child("dest/new/deeper/AC_DC/c.mp3") + " -> " + src + "/c.mp3",
                    "restore " + dir.Child("dest/new/deeper/AC_DC/b.mp3") + " -> " + src + "/b.mp3",
                    "restore " + dir.Child("dest/new/deeper/Queen/a.mp3") + " -> " + src + "/a.mp3",
                    "remove folder " + dir.Child("dest/new/deeper/AC_DC"),
                    "remove folder " + dir.Child("dest/new/deeper/Queen"),
                    "remove folder " + dir.Child("dest/new/deeper"),
                    "remove folder " + dir.Child("dest/new")));
}

TEST(Undo, PassesOverFilesMovedOrReplacedSinceAndKeepsFoldersInUse) {
    TempDir dir;
    const std::string src = dir.Child("src");
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) {
        WriteBytes(dir.path() / "src" / name, name);
    }
    const JournalWatch watch;
    ScriptedUi ui;
    // dest does not exist yet, so the run creates dest and then the folders A, B and C inside it.
    ui.folder_answers.push_back(dir.Child("dest"));
    SortByArtistCommand(
        ListOf({{src, "a.mp3", "", "A"}, {src, "b.mp3", "", "B"}, {src, "c.mp3", "", "C"}}), ui,
        testing::TestPlaces());
    ASSERT_EQ(watch.New().size(), 1u);
    // Since the run: a.mp3 moved on, a new b.mp3 stands at the old place, and
    // someone put a file of their own into the folder C.
    fs::rename(dir.path() / "dest/A/a.mp3", dir.path() / "moved-on.mp3");
    WriteBytes(dir.path() / "src/b.mp3", "a new b");
    WriteBytes(dir.path() / "dest/C/mine.mp3", "mine");

    const UndoRun dry = Undo(watch.New()[0], true);
    const UndoRun undo = Undo(watch.New()[0]);
    // Only c.mp3 can go back. a.mp3 is gone from dest/A and src/b.mp3 is taken, so both are
    // skipped. A is then empty and is the one folder removed.
    EXPECT_EQ(undo.counts.succeeded, 1);
    EXPECT_EQ(undo.counts.skipped, 2);
    EXPECT_EQ(undo.counts.folders_removed, 1);
    const std::string dest = dir.Child("dest");
    // Skips come newest first (b before a) and the restored c.mp3 gets no line. The folders kept
    // follow reverse creation order: C holds mine.mp3, B still holds b.mp3, and dest still holds B
    // and C.
    EXPECT_THAT(undo.lines, ElementsAre("skip " + dest + "/B/b.mp3: " + src + "/b.mp3 is taken",
                                        "skip " + dest + "/A/a.mp3: no longer there",
                                        "keep folder " + dest + "/C: not empty",
                                        "keep folder " + dest + "/B: not empty",
                                        "keep folder " + dest + ": not empty"));
    // Nothing the user changed is touched: the stranded b.mp3 stays in dest/B and the new
    // src/b.mp3 keeps its content.
    EXPECT_THAT(TreeOf(dir.path()), ElementsAre("dest", "dest/B", "dest/B/b.mp3=b.mp3", "dest/C",
                                                "dest/C/mine.mp3=mine", "moved-on.mp3=a.mp3", "src",
                                                "src/b.mp3=a new b", "src/c.mp3=c.mp3"));
    // The dry run, made before any change by the undo, foresaw the same skips against the same
    // disk.
    EXPECT_EQ(dry.counts.succeeded, undo.counts.succeeded);
    EXPECT_EQ(dry.counts.skipped, undo.counts.skipped);
}

// An undo the user stops says it was stopped, not that it finished; a later undo
// takes back the rest.
TEST(Undo, AStoppedUndoSaysSoAndALaterOneDoesTheRest) {
    // StopRequested answers false for the first files_ calls and true after that, so with 1 the
    // counts below expect exactly one file back before the undo stops.
    class StopAfter : public ScriptedUi {
    public:
        explicit StopAfter(int files) : files_(files) {}
        bool StopRequested() override { return ++asked_ > files_; }

    private:
        int files_;
        int asked_ = 0;
    };
    TempDir dir;
    const std::string src = dir.Child("src");
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) {
        WriteBytes(dir.path() / "src" / name, name);
    }
    const auto before = TreeOf(dir.path() / "src");
    const JournalWatch watch;
    ScriptedUi sort_ui;
    sort_ui.folder_answers.push_back(dir.Child("sorted"));
    SortByArtistCommand(
        ListOf({{src, "a.mp3", "", "A"}, {src, "b.mp3", "", "A"}, {src, "c.mp3", "", "A"}}),
        sort_ui, testing::TestPlaces());
    ASSERT_EQ(watch.New().size(), 1u);

    StopAfter stop(1);
    // Called directly with default options: a real undo with no step reporting.
    const UndoCounts stopped = UndoCommand(watch.New()[0], stop, {});
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(stopped.succeeded, 1);
    // not_back counts moves still not undone: 3 moved minus 1 restored leaves 2.
    EXPECT_EQ(stopped.not_back, 2);
    ASSERT_FALSE(stop.messages.empty());
    EXPECT_THAT(stop.messages.back(), ::testing::StartsWith("元に戻す処理を中止しました。\r\n"));

    // The journal was not marked undone, so a second undo is allowed and tries only the two files
    // still out.
    const UndoRun rest = Undo(watch.New()[0]);
    EXPECT_EQ(rest.counts.succeeded, 2);
    EXPECT_FALSE(rest.counts.stopped);
    EXPECT_THAT(rest.messages.back(), ::testing::StartsWith("元に戻す処理が終了しました。"));
    EXPECT_EQ(TreeOf(dir.path() / "src"), before);
}

TEST(Undo, MakesAgainTheOldFolderDeletedSinceTheRun) {
    TempDir dir;
    WriteBytes(dir.path() / "album/a.mp3", "a");
    const auto original = TreeOf(dir.path());
    const JournalWatch watch;
    ScriptedUi ui;
    ui.folder_answers.push_back(dir.Child("dest"));
    SortByArtistCommand(ListOf({{dir.Child("album"), "a.mp3", "", "Queen"}}), ui,
                        testing::TestPlaces());
    ASSERT_EQ(watch.New().size(), 1u);
    fs::remove(dir.path() / "album");  // left empty by the sort

    const UndoRun dry = Undo(watch.New()[0], true);
    // The sort left album empty and the test then removed it, so the undo must make it again
    // before it can restore a.mp3 there. The dry run only plans this and creates nothing.
    EXPECT_EQ(dry.lines.front(), "create folder " + dir.Child("album"));
    EXPECT_FALSE(fs::exists(dir.path() / "album"));
    EXPECT_EQ(Undo(watch.New()[0]).counts.succeeded, 1);
    EXPECT_EQ(TreeOf(dir.path()), original);
}

// Renames dir/a.mp3 to B.mp3; the journal of that run, or nothing when it made none.
std::string RenameOneFile(const TempDir& dir) {
    // A fresh journal from one rename gives tests a run to undo without a sort; callers check the
    // result is not empty.
    WriteBytes(dir.path() / "a.mp3", "a");
    MusicList list = ListOf({{dir.text(), "a.mp3", "B", ""}});
    const JournalWatch watch;
    ScriptedUi ui;
    RenameCommand(list, ui, testing::TestPlaces());
    const auto journals = watch.New();
    return journals.size() == 1 ? journals[0] : std::string();
}

TEST(Undo, ASecondUndoIsRefusedAndChangesNothing) {
    TempDir dir;
    const std::string journal = RenameOneFile(dir);
    ASSERT_FALSE(journal.empty());
    // The first undo puts B.mp3 back to a.mp3 and marks the journal.
    Undo(journal);
    // With the file back where the journal last moved it, the undo could move it once more, so the
    // refusal must come from the journal's mark and not from a missing file.
    fs::rename(dir.path() / "a.mp3", dir.path() / "B.mp3");  // as if renamed once more
    const auto tree = TreeOf(dir.path());
    try {
        Undo(journal);
        ADD_FAILURE() << "a second undo ran";
    } catch (const UndoRefused& refusal) {
        EXPECT_EQ(refusal.Reason(), UndoRefused::Why::kUndoneAlready);
    }
    // The refused undo must not have touched the disk.
    EXPECT_EQ(TreeOf(dir.path()), tree);
}

TEST(Undo, TheLatestRunIsTheLastThatMovedAFile) {
    TempDir dir;
    const std::string rename_journal = RenameOneFile(dir);
    ASSERT_FALSE(rename_journal.empty());
    // Runs killed before their first move: a first-format journal without its first
    // line, and one that holds its beginning and the zero bytes reserved after it.
    const fs::path folder(std::string(FolderOf(rename_journal)));
    // These names sort after any real journal, so picking by name alone would choose them. They
    // live in the shared state folder, hence the removal at the end.
    const fs::path unbegun[] = {folder / "99991231T235959.997Z-sort.tsv",
                                folder / "99991231T235959.998Z-sort.tsv",
                                folder / "99991231T235959.999Z-sort.tsv"};
    WriteBytes(unbegun[0], "");
    WriteBytes(unbegun[1], "musictidy jou");
    // A whole first line and a command record followed by zero bytes, but no move record.
    WriteBytes(unbegun[2],
               std::string(kJournalFirstLine) + "\ncommand\tsort\n" + std::string(4000, '\0'));
    // None of the three moved a file, so the rename's journal is still the latest.
    EXPECT_EQ(LatestJournal(testing::TestPlaces().journal_folder), rename_journal);
    for (const fs::path& path : unbegun) {
        fs::remove(path);
    }
}

// Undo after undo steps back run by run, passing over runs undone already; with
// every run undone, there is no run to undo.
TEST(Undo, TheLatestRunSkipsRunsUndoneAlready) {
    TempDir journals;
    // Each journal records one move, followed by whatever back and undone records the test adds.
    const auto journal = [&](const std::string& name, const std::string& records) {
        WriteBytes(journals.path() / name, std::string(kJournalFirstLine) + "\ncommand\tsort\n" +
                                               "move\t/a.mp3\t/b/a.mp3\t\n" + records);
        return journals.Child(name);
    };
    const std::string older = journal("20261216T100000.000Z-sort.tsv", "");
    // The newer run is marked undone, so it is passed over and the older one is latest.
    journal("20261216T110000.000Z-sort.tsv", "back\t1\t\nundone\t2026-12-16 11:00:01 +00:00\n");
    EXPECT_EQ(LatestJournal(journals.text()), older);
    // Rewriting the older file with undo records marks it undone too; with every run undone,
    // LatestJournal throws.
    journal("20261216T100000.000Z-sort.tsv", "back\t1\t\nundone\t2026-12-16 11:00:02 +00:00\n");
    EXPECT_THROW(LatestJournal(journals.text()), UndoRefused);
    TempDir empty;
    EXPECT_THROW(LatestJournal(empty.text()), UndoRefused);
}

TEST(Undo, DryRunsAndRunsThatMoveNothingLeaveNoJournal) {
    TempDir dir;
    WriteBytes(dir.path() / "a.mp3", "a");
    WriteBytes(dir.path() / "dest/Queen/a.mp3", "taken");
    const JournalWatch watch;
    // The new name equals the current one, and dest/Queen/a.mp3 already exists, so the real rename
    // and the real sort each skip their only row.
    MusicList list = ListOf({{dir.text(), "a.mp3", "a", "Queen"}});
    ScriptedUi ui;
    RenameCommand(list, ui, testing::TestPlaces());  // same name: skipped
    MusicList renamed = ListOf({{dir.text(), "a.mp3", "B", ""}});
    RenameCommand(renamed, ui, testing::TestPlaces(), DryRun{});
    // One answer for each of the two sorts that ask for a folder.
    ui.folder_answers = {dir.Child("dest"), dir.Child("dest")};
    SortByArtistCommand(list, ui, testing::TestPlaces());  // target taken: skipped
    SortByArtistCommand(list, ui, testing::TestPlaces(), DryRun{});
    EXPECT_THAT(watch.New(), ElementsAre());
}

TEST(Undo, NamesWithTabsLineBreaksAndPercentSignsSurviveTheJournal) {
    TempDir dir;
    // A tab, a line break, a percent sign followed by hex digits, and a carriage return: each
    // would split a record or look like an escape if written raw.
    const std::string odd = "a\tb\nc%41\r.mp3";
    WriteBytes(dir.path() / odd, "odd");
    const auto original = TreeOf(dir.path());
    MusicList list = ListOf({{dir.text(), odd, "plain", ""}});
    const JournalWatch watch;
    ScriptedUi ui;
    ASSERT_EQ(RenameCommand(list, ui, testing::TestPlaces()).succeeded, 1);
    ASSERT_EQ(watch.New().size(), 1u);
    const std::string text = testing::ReadBytes(watch.New()[0]);
    // Each of these characters is written as % and two hex digits, and the percent sign itself as
    // %25, so "%41" survives as text and not as 'A'.
    EXPECT_THAT(text, HasSubstr("a%09b%0Ac%2541%0D.mp3\t"));
    EXPECT_EQ(Undo(watch.New()[0]).counts.succeeded, 1);
    EXPECT_EQ(TreeOf(dir.path()), original);
}

TEST(Undo, AnUnwritableJournalNeverStopsTheRunButSaysNoUndoIsPossible) {
    TempDir dir;
    WriteBytes(dir.path() / "src/a.mp3", "a");
    // A plain file named state blocks creating state/journal, so both runs fail to write their
    // journals.
    WriteBytes(dir.path() / "state", "a file where the state folder must be");
    Places places = testing::TestPlaces();
    places.journal_folder = dir.Child("state") + "/journal";
    ScriptedUi ui;
    // The one row gives a new name for the rename and an artist for the sort, so the sort moves
    // the renamed B.mp3.
    MusicList list = ListOf({{dir.Child("src"), "a.mp3", "B", "Queen"}});
    const RenameCounts counts = RenameCommand(list, ui, places);
    ui.folder_answers.push_back(dir.Child("dest"));
    SortByArtistCommand(list, ui, places);

    EXPECT_EQ(counts.succeeded, 1);
    // Both runs went on: the file was renamed and then sorted.
    EXPECT_TRUE(fs::exists(dir.path() / "dest/Queen/B.mp3"));
    ASSERT_EQ(ui.messages.size(), 6u);
    EXPECT_EQ(ui.messages[0],
              "ファイル名の変更が終了しました。\r\n成功: 1 件\r\n失敗: 0 件\r\n"
              "スキップ: 0 件");
    EXPECT_EQ(ui.messages[4], "アーティスト別の整理が完了しました。");
    // Messages 1 and 5 follow each command's own outcome message, and both must name the state
    // path that could not be written.
    for (const std::size_t second : {1u, 5u}) {
        EXPECT_THAT(ui.messages[second],
                    ::testing::StartsWith("元に戻すための記録を書き込めませんでした。"
                                          "この実行は元に戻せません。\r\n"));
        EXPECT_THAT(ui.messages[second], HasSubstr(dir.Child("state")));
    }
}

}  // namespace
}  // namespace musictidy

#endif  // _WIN32
