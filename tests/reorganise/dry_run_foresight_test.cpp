#ifndef _WIN32
// POSIX only: PATH_MAX, pathconf and permissions.
// A dry run must say what the real run will then do, also where the file system
// refuses: each case runs the dry run, then the real run on the same tree, and
// compares the dry run's lines and messages with the moves the real run's journal
// recorded and the messages it showed.
#include <limits.h>
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "journal_watch.h"
#include "other_user.h"
#include "platform/command_error.h"
#include "reorganise/rename_command.h"
#include "reorganise/sort_command.h"
#include "reorganise_fixture.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "support/test_places.h"

namespace musictidy {
namespace {

using testing::JournalWatch;
using testing::ListedRow;
using testing::ListOf;
using testing::ScriptedUi;
using testing::TempDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

enum class Command { kRename, kSort };

// What a run did or would do: its moves, its messages, the failure that ended it.
struct Transcript {
    std::vector<std::string> moves;
    std::vector<std::string> messages;
    std::string failure;

    std::string Text() const {
        std::string text;
        for (const auto& line : moves) {
            text += line + "\n";
        }
        for (const auto& line : messages) {
            text += "message: " + line + "\n";
        }
        return text + "failure: " + failure + "\n";
    }
};

Transcript RunCommand(Command command, const MusicList& list, const std::string& dest, bool dry) {
    Transcript transcript;
    ScriptedUi ui;
    ui.folder_answers.push_back(dest);
    MusicList copy = list;
    const DryRun dry_run;
    const JournalWatch watch;
    try {
        if (command == Command::kRename) {
            dry ? RenameCommand(copy, ui, testing::TestPlaces(), dry_run)
                : RenameCommand(copy, ui, testing::TestPlaces());
        } else {
            dry ? SortByArtistCommand(copy, ui, testing::TestPlaces(), dry_run)
                : SortByArtistCommand(copy, ui, testing::TestPlaces());
        }
    } catch (const CommandError& error) {
        transcript.failure = error.Message();
    }
    transcript.messages = ui.messages;
    if (dry) {
        for (const RowOutcome& outcome : ui.outcomes) {
            if (outcome.kind == RowOutcome::Kind::kDone) {
                transcript.moves.push_back(outcome.from + " -> " + outcome.to);
            }
        }
    } else {
        for (const std::string& journal : watch.New()) {
            for (const JournalMove& move : ReadJournal(journal).moves) {
                transcript.moves.push_back(move.old_path + " -> " + move.new_path);
            }
        }
    }
    return transcript;
}

struct ForesightCase {
    const char* name;
    Command command;
    bool as_other_user;
    // Builds the tree under `dir` and returns the list's rows; may set the destination.
    std::function<std::vector<ListedRow>(const TempDir& dir, std::string& dest)> build;
    const char* expected_failure_part;  // in the dry run's last error or failure
};

// A folder below `dir` whose path is `length` bytes long, made of 200-byte names.
fs::path FolderOfLength(const TempDir& dir, std::size_t length) {
    fs::path folder = dir.path() / "deep";
    while (folder.native().size() + 201 < length) {
        folder /= std::string(200, 'd');
    }
    folder /= std::string(length - folder.native().size() - 1, 'e');
    fs::create_directories(folder);
    return folder;
}

const ForesightCase kCases[] = {
    {"rename to a name longer than NAME_MAX", Command::kRename, false,
     [](const TempDir& dir, std::string&) {
         WriteBytes(dir.path() / "a.mp3", "a");
         WriteBytes(dir.path() / "b.mp3", "b");
         return std::vector<ListedRow>{{dir.text(), "a.mp3", std::string(300, 'x'), ""},
                                       {dir.text(), "b.mp3", "B", ""}};
     },
     "File name too long"},
    {"rename to a path longer than PATH_MAX", Command::kRename, false,
     [](const TempDir& dir, std::string&) {
         const fs::path folder = FolderOfLength(dir, PATH_MAX - 40);
         WriteBytes(folder / "a.mp3", "a");
         return std::vector<ListedRow>{{folder.string(), "a.mp3", std::string(60, 'n'), ""},
                                       {folder.string(), "a.mp3", "short", ""}};
     },
     "File name too long"},
    {"rename in a folder that cannot be written", Command::kRename, true,
     [](const TempDir& dir, std::string&) {
         WriteBytes(dir.path() / "open/a.mp3", "a");
         WriteBytes(dir.path() / "locked/a.mp3", "a");
         chmod((dir.path() / "open").c_str(), 0777);
         chmod((dir.path() / "locked").c_str(), 0555);
         return std::vector<ListedRow>{{dir.Child("locked"), "a.mp3", "B", ""},
                                       {dir.Child("open"), "a.mp3", "B", ""}};
     },
     "Permission denied"},
    {"sort to an artist longer than NAME_MAX", Command::kSort, false,
     [](const TempDir& dir, std::string& dest) {
         dest = dir.Child("dest");
         for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) {
             WriteBytes(dir.path() / "src" / name, name);
         }
         const std::string src = dir.Child("src");
         return std::vector<ListedRow>{{src, "a.mp3", "", "Queen"},
                                       {src, "b.mp3", "", std::string(300, 'q')},
                                       {src, "c.mp3", "", "Queen"}};
     },
     "File name too long"},
    {"sort where a file stands in the artist folder's place", Command::kSort, false,
     [](const TempDir& dir, std::string& dest) {
         dest = dir.Child("dest");
         WriteBytes(dir.path() / "dest/Queen", "a file, not a folder");
         for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) {
             WriteBytes(dir.path() / "src" / name, name);
         }
         const std::string src = dir.Child("src");
         return std::vector<ListedRow>{
             {src, "a.mp3", "", "AC/DC"}, {src, "b.mp3", "", "Queen"}, {src, "c.mp3", "", "AC/DC"}};
     },
     "Not a directory"},
    {"sort to a path longer than PATH_MAX", Command::kSort, false,
     [](const TempDir& dir, std::string& dest) {
         dest = FolderOfLength(dir, PATH_MAX - 30).string();
         WriteBytes(dir.path() / "src/a.mp3", "a");
         WriteBytes(dir.path() / "src/b.mp3", "b");
         const std::string src = dir.Child("src");
         return std::vector<ListedRow>{{src, "a.mp3", "", "Abc"},
                                       {src, "b.mp3", "", std::string(40, 'z')}};
     },
     "File name too long"},
    {"sort into a destination that cannot be written", Command::kSort, true,
     [](const TempDir& dir, std::string& dest) {
         dest = dir.Child("dest");
         WriteBytes(dir.path() / "src/a.mp3", "a");
         WriteBytes(dir.path() / "src/b.mp3", "b");
         fs::create_directories(dir.path() / "dest/Open");
         chmod((dir.path() / "src").c_str(), 0777);
         chmod((dir.path() / "dest/Open").c_str(), 0777);
         chmod((dir.path() / "dest").c_str(), 0555);
         const std::string src = dir.Child("src");
         return std::vector<ListedRow>{{src, "a.mp3", "", "Open"}, {src, "b.mp3", "", "New"}};
     },
     "Permission denied"},
};

TEST(DryRunForesight, SaysWhatTheRealRunThenDoes) {
    for (const ForesightCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        fs::permissions(dir.path(),
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        std::string dest;
        const MusicList list = ListOf(c.build(dir, dest));
        const auto compare = [&] {
            const Transcript dry = RunCommand(c.command, list, dest, true);
            const Transcript real = RunCommand(c.command, list, dest, false);
            if (dry.Text() == real.Text()) {
                return "same:\n" + dry.Text();
            }
            return "dry run:\n" + dry.Text() + "real run:\n" + real.Text();
        };
        const std::string outcome = c.as_other_user ? testing::RunAsOtherUser(compare) : compare();
        EXPECT_THAT(outcome, ::testing::StartsWith("same:\n"));
        EXPECT_THAT(outcome, ::testing::HasSubstr(c.expected_failure_part));
    }
}

}  // namespace
}  // namespace musictidy

#endif  // _WIN32
