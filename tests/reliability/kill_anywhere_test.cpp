// A Rename or a Sort killed at every step in turn (each state its moves pass through
// on the disk), on each route a move can take: one file system, a copy across file
// systems, and a file system that can neither refuse to replace nor link (exFAT
// through FUSE, as a USB stick). Then its undo is killed at every step in turn, and
// undone again killed at the same step. A last undo must bring every song back under
// its own name with its content, leave nothing beside it (no empty placeholder, no
// second copy, no hidden file, no artist folder), and the history must say "undone".

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "child_process.h"
#include "messages/run_text.h"
#include "model/music_list.h"
#include "platform/step_hook.h"
#include "reorganise/journal_format.h"
#include "reorganise/journal_reader.h"
#include "reorganise/rename_command.h"
#include "reorganise/reorganise_fixture.h"
#include "reorganise/sort_command.h"
#include "reorganise/undo_command.h"
#include "support/gcc_bug_105329.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "support/test_places.h"
#include "usb_stick.h"

namespace musictidy {
namespace {

MUSICTIDY_BEGIN_GCC_BUG_105329

namespace fs = std::filesystem;
using testing::ListedRow;
using testing::ListOf;
using testing::RunInChild;
using testing::ScriptedUi;
using testing::TempDir;
using testing::UsbStick;

// The step the child is killed at, and the steps it has passed.
int kill_at_step = 0;
int steps_passed = 0;

void KillAtChosenStep(const char*) {
    if (++steps_passed == kill_at_step) {
        raise(SIGKILL);
    }
}

// Every entry below the roots, with each file's bytes: what the user would find.
std::vector<std::string> Everything(const std::vector<fs::path>& roots) {
    std::vector<std::string> entries;
    for (const fs::path& root : roots) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            std::string line = root.string() + " " + entry.path().lexically_relative(root).string();
            if (entry.is_regular_file()) {
                line += "=" + testing::ReadBytes(entry.path());
            }
            entries.push_back(line);
        }
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

// One way a run goes: where the songs are, where they go, and the command.
struct Scenario {
    std::string name;
    bool sort = true;
    bool needs_stick = false;
    // Makes the songs and answers the list and the destination; `place` is a
    // folder of the scenario's file system: the local disk, /dev/shm or the stick.
    std::function<void(const fs::path& local, const fs::path& other, std::vector<ListedRow>& rows,
                       std::string& destination, std::vector<fs::path>& roots)>
        setup;
};

void PutSong(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    testing::WriteBytes(path, bytes);
}

// Three songs sorted from `music` into artist folders under `destination`.
void ThreeSongsSorted(const fs::path& music, const fs::path& destination,
                      std::vector<ListedRow>& rows, std::string& dest,
                      std::vector<fs::path>& roots) {
    PutSong(music / "a" / "一.mp3", "first song, some bytes");
    PutSong(music / "a" / "二.mp3", "second song");
    PutSong(music / "b" / "三.mp3", "third song, longer than the others");
    fs::create_directories(destination);
    rows = {{(music / "a").string(), "一.mp3", "One", "Queen"},
            {(music / "a").string(), "二.mp3", "Two", "Queen"},
            {(music / "b").string(), "三.mp3", "Three", "AC/DC"}};
    dest = destination.string();
    roots = {music, destination};
}

void ThreeSongsRenamed(const fs::path& music, std::vector<ListedRow>& rows,
                       std::vector<fs::path>& roots) {
    PutSong(music / "一.mp3", "first song, some bytes");
    PutSong(music / "二.mp3", "second song");
    PutSong(music / "三.mp3", "third song, longer than the others");
    rows = {{music.string(), "一.mp3", "One", ""},
            {music.string(), "二.mp3", "Two", ""},
            {music.string(), "三.mp3", "Three", ""}};
    roots = {music};
}

std::vector<Scenario> Scenarios() {
    return {
        {"SortOnOneFileSystem", true, false,
         [](const fs::path& local, const fs::path&, auto& rows, auto& dest, auto& roots) {
             ThreeSongsSorted(local / "music", local / "sorted", rows, dest, roots);
         }},
        {"SortOntoAnotherFileSystem", true, false,
         [](const fs::path& local, const fs::path& other, auto& rows, auto& dest, auto& roots) {
             ThreeSongsSorted(local / "music", other / "sorted", rows, dest, roots);
         }},
        {"SortOnExfat", true, true,
         [](const fs::path&, const fs::path& stick, auto& rows, auto& dest, auto& roots) {
             ThreeSongsSorted(stick / "music", stick / "sorted", rows, dest, roots);
         }},
        {"SortOntoExfat", true, true,
         [](const fs::path& local, const fs::path& stick, auto& rows, auto& dest, auto& roots) {
             ThreeSongsSorted(local / "music", stick / "sorted", rows, dest, roots);
         }},
        // The artist differs only in case from the folder the songs are in: on a
        // stick that ignores case, each song steps aside to a hidden name and back.
        {"SortIntoItsOwnFolderUnderAnotherSpellingOnExfat", true, true,
         [](const fs::path&, const fs::path& stick, auto& rows, auto& dest, auto& roots) {
             PutSong(stick / "x" / "queen" / "a.mp3", "first song");
             PutSong(stick / "x" / "queen" / "b.mp3", "second song");
             rows = {{(stick / "x" / "queen").string(), "a.mp3", "", "Queen"},
                     {(stick / "x" / "queen").string(), "b.mp3", "", "Queen"}};
             dest = (stick / "x").string();
             roots = {stick / "x"};
         }},
        {"RenameOnOneFileSystem", false, false,
         [](const fs::path& local, const fs::path&, auto& rows, auto&, auto& roots) {
             ThreeSongsRenamed(local / "music", rows, roots);
         }},
        {"RenameOnExfat", false, true,
         [](const fs::path&, const fs::path& stick, auto& rows, auto&, auto& roots) {
             ThreeSongsRenamed(stick / "music", rows, roots);
         }},
    };
}

class KillAnywhere : public ::testing::TestWithParam<Scenario> {
protected:
    void SetUp() override {
        if (GetParam().needs_stick) {
            stick_ = std::make_unique<UsbStick>(testing::Exfat(), "32M");
            if (!stick_->Skipped().empty()) {
                GTEST_SKIP() << stick_->Skipped();
            }
        } else if (!fs::is_directory("/dev/shm")) {
            GTEST_SKIP() << "no /dev/shm for another file system";
        }
    }

    // A fresh set of songs in folders of their own; the snapshot to come back to.
    void Begin() {
        local_ = std::make_unique<TempDir>();
        other_.reset();
        fs::path other;
        if (stick_) {
            other = stick_->Root() / ("case-" + std::to_string(++case_number_));
            fs::create_directory(other);
        } else {
            other_ = std::make_unique<TempDir>(fs::path("/dev/shm"));
            other = other_->path();
        }
        GetParam().setup(local_->path(), other, rows_, destination_, roots_);
        original_ = Everything(roots_);
        journals_before_ = JournalFiles(testing::TestPlaces().journal_folder);
    }

    // The command, in a child killed at `step` (0: never). True when it was killed.
    bool RunKilledAt(int step) {
        const auto outcome = RunInChild([&] {
            kill_at_step = step;
            steps_passed = 0;
            SetStepHook(KillAtChosenStep);
            ScriptedUi ui;
            MusicList list = ListOf(rows_);
            if (GetParam().sort) {
                ui.folder_answers.push_back(destination_);
                SortByArtistCommand(list, ui, testing::TestPlaces());
            } else {
                RenameCommand(list, ui, testing::TestPlaces());
            }
            return std::string("ran to its end");
        });
        return !outcome.finished;
    }

    // An undo of the scenario's journal, in a child killed at `step`.
    bool UndoKilledAt(int step) {
        const std::string journal = NewJournal();
        if (journal.empty()) {
            return false;
        }
        const auto outcome = RunInChild([&] {
            kill_at_step = step;
            steps_passed = 0;
            SetStepHook(KillAtChosenStep);
            ScriptedUi ui;
            UndoCommand(journal, ui, {});
            return std::string("undone");
        });
        return !outcome.finished;
    }

    // The journal this case's run wrote, if any.
    std::string NewJournal() const {
        for (const std::string& path : JournalFiles(testing::TestPlaces().journal_folder)) {
            if (std::find(journals_before_.begin(), journals_before_.end(), path) ==
                journals_before_.end()) {
                return path;
            }
        }
        return {};
    }

    // The last undo, in this process: then everything is as it was.
    void UndoAndExpectEverythingBack(const std::string& what) {
        SCOPED_TRACE(what);
        const std::string journal = NewJournal();
        if (!journal.empty() && ReadJournal(journal).undone.empty()) {
            ScriptedUi ui;
            std::vector<std::string> lines;
            const UndoCounts counts =
                UndoCommand(journal, ui, {.report_step = [&](const UndoStep& step) {
                                lines.push_back(UndoStepLine(step, Language::kEnglish));
                            }});
            EXPECT_EQ(counts.failed + counts.skipped, 0) << ::testing::PrintToString(lines);
        }
        EXPECT_EQ(Everything(roots_), original_);
        if (!journal.empty()) {
            const Journal read = ReadJournal(journal);
            EXPECT_EQ(StateOf(read, JournalInUse(journal)), RunState::kUndone);
        }
    }

    std::unique_ptr<UsbStick> stick_;
    std::unique_ptr<TempDir> local_;
    std::unique_ptr<TempDir> other_;
    int case_number_ = 0;
    std::vector<ListedRow> rows_;
    std::string destination_;
    std::vector<fs::path> roots_;
    std::vector<std::string> original_;
    std::vector<std::string> journals_before_;
};

TEST_P(KillAnywhere, TheRunKilledAtAnyStepIsUndoneWhole) {
    int step = 1;
    for (;; ++step) {
        Begin();
        if (!RunKilledAt(step)) {
            break;  // ran to its end: every step has been tried
        }
        UndoAndExpectEverythingBack("the run killed at step " + std::to_string(step));
        if (HasFailure()) {
            return;
        }
    }
    EXPECT_GT(step, 3) << "too few steps: the step hook is not reached";
}

TEST_P(KillAnywhere, ItsUndoKilledAtAnyStepTwiceOverIsUndoneWhole) {
    int step = 1;
    for (;; ++step) {
        Begin();
        ASSERT_FALSE(RunKilledAt(0));
        if (!UndoKilledAt(step)) {
            break;  // the undo ran to its end: every step has been tried
        }
        UndoKilledAt(step);  // the second undo, stopped at the same step of its own
        UndoAndExpectEverythingBack("the undo killed at step " + std::to_string(step));
        if (HasFailure()) {
            return;
        }
    }
    EXPECT_GT(step, 3) << "too few steps: the step hook is not reached";
}

// Killed once its artist folder is made, before its first move: the run is the
// newest to undo, and its undo leaves nothing behind.
TEST(KillBeforeTheFirstMove, TheSortsFoldersAreUndoneAsARunOfTheirOwn) {
    TempDir dir;
    PutSong(dir.path() / "music" / "a.mp3", "song");
    const std::string destination = dir.Child("sorted");
    fs::create_directory(destination);
    const std::vector<std::string> before = Everything({dir.path()});
    const auto killed = RunInChild([&] {
        kill_at_step = 0;
        steps_passed = 0;
        SetStepHook([](const char* step) {
            if (std::string_view(step) == "folder made") {
                raise(SIGKILL);
            }
        });
        ScriptedUi ui;
        ui.folder_answers.push_back(destination);
        SortByArtistCommand(ListOf({{dir.Child("music"), "a.mp3", "", "Queen"}}), ui,
                            testing::TestPlaces());
        return std::string("ran to its end");
    });
    ASSERT_FALSE(killed.finished);
    ASSERT_TRUE(fs::is_directory(dir.path() / "sorted" / "Queen"));

    const std::string journal = LatestJournal(testing::TestPlaces().journal_folder);
    EXPECT_EQ(ReadJournal(journal).command, "sort");
    EXPECT_TRUE(ReadJournal(journal).moves.empty());
    ScriptedUi ui;
    const UndoCounts counts = UndoCommand(journal, ui, {});
    EXPECT_EQ(counts.folders_removed, 1);
    EXPECT_EQ(Everything({dir.path()}), before);
    EXPECT_EQ(StateOf(ReadJournal(journal), false), RunState::kUndone);
}

INSTANTIATE_TEST_SUITE_P(Routes, KillAnywhere, ::testing::ValuesIn(Scenarios()),
                         [](const auto& info) { return info.param.name; });

MUSICTIDY_END_GCC_BUG_105329

}  // namespace
}  // namespace musictidy
