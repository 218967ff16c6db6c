// Undo and history from the command line on real files, a run killed part-way
// included, and the rule that writes the renamed list back only where it loses
// nothing.
#ifndef _WIN32
// POSIX only: '/' paths, fork and kill, /dev/shm.

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/record_file.h"
#include "reliability/file_hashes.h"
#include "reorganise/journal_format.h"
#include "reorganise/journal_reader.h"
#include "support/cli_exec.h"
#include "support/cli_run.h"
#include "support/temp_dir.h"
#include "support/test_places.h"

namespace musictidy {
namespace {

using testing::CliRun;
using testing::FileHashes;
using testing::HashTree;
using ::testing::HasSubstr;
using testing::ReadBytes;
using testing::RunCliCaptured;
using testing::TempDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kHeader =
    "\"フォルダ\",\"ファイル名\",\"ファイル名（拡張子なし）\",\"\",\"\",\"アーティスト\"\r\n";

std::string Line(const std::string& folder, const std::string& name, const std::string& english,
                 const std::string& artist) {
    return "\"" + folder + "\",\"" + name + "\",\"" + name.substr(0, name.rfind('.')) + "\",\"" +
           english + "\",\"" + artist + "\",\"\"\r\n";
}

// A list file of the writer's own making for files in `folder`, one per name.
std::string PlainList(const std::string& folder, const std::vector<std::string>& names,
                      const std::string& artist) {
    std::string csv = std::string(kBom) + std::string(kHeader);
    for (const std::string& name : names) {
        csv += Line(folder, name, "", artist);
    }
    return csv;
}

// Every file of the collection with its place, so a test can tell that an undo
// put each one back exactly.
FileHashes Collection(const fs::path& root) {
    return fs::exists(root) ? HashTree(root) : FileHashes{};
}

// How often `needle` stands in `bytes`.
std::size_t Occurrences(const std::string& bytes, std::string_view needle) {
    std::size_t count = 0;
    for (std::size_t at = bytes.find(needle); at != std::string::npos;
         at = bytes.find(needle, at + 1)) {
        ++count;
    }
    return count;
}

TEST(CliUndo, RenameAndSortAreUndoneNewestFirstAndHistorySaysSo) {
    TempDir work;
    const fs::path music = work.path() / "music";
    for (const char* name : {"01 さくら.mp3", "02 ありがとう.mp3", "03 ボヘミアン.mp3"}) {
        WriteBytes(music / name, std::string("song ") + name);
    }
    const FileHashes original = Collection(music);
    const std::string list = work.Child("list.csv");
    std::string csv = std::string(kBom) + std::string(kHeader) +
                      Line(music.string(), "01 さくら.mp3", "01 Sakura", "Ikimonogakari") +
                      Line(music.string(), "02 ありがとう.mp3", "02 Arigatou", "Ikimonogakari") +
                      Line(music.string(), "03 ボヘミアン.mp3", "", "");
    WriteBytes(list, csv);
    ASSERT_EQ(RunCliCaptured({"rename", list}).exit_code, 0);
    ASSERT_EQ(RunCliCaptured({"sort", list, work.Child("sorted")}).exit_code, 0);

    const CliRun history = RunCliCaptured({"history"});
    EXPECT_THAT(history.out, HasSubstr("\trename\t2 moves\tnot undone\t"));
    EXPECT_THAT(history.out, HasSubstr("\tsort\t3 moves\tnot undone\t"));

    const CliRun preview = RunCliCaptured({"undo", "--dry-run"});
    ASSERT_EQ(preview.exit_code, 0) << preview.err;
    EXPECT_THAT(preview.out,
                HasSubstr("restore " + work.Child("sorted/Ikimonogakari/01 Sakura.mp3") + " -> " +
                          music.string() + "/01 Sakura.mp3\n"));
    EXPECT_THAT(preview.out, HasSubstr("remove folder " + work.Child("sorted") + "\n"));
    EXPECT_THAT(preview.out, HasSubstr("Undo was tried: nothing was moved back.\n"));
    EXPECT_TRUE(fs::exists(work.path() / "sorted"));

    const CliRun sort_undo = RunCliCaptured({"undo"});
    ASSERT_EQ(sort_undo.exit_code, 0) << sort_undo.err;
    EXPECT_THAT(sort_undo.out, HasSubstr("Undo has finished.\nSucceeded: 3\nFailed: 0\n"
                                         "Skipped: 0\nFolders removed: 3\n"));
    EXPECT_EQ(Occurrences(sort_undo.out, "-sort.tsv"), 1u) << "the journal is named once";
    EXPECT_FALSE(fs::exists(work.path() / "sorted"));

    // A second plain undo steps back to the run before, as the window's does, and
    // names it before it starts.
    const CliRun rename_undo = RunCliCaptured({"undo"});
    ASSERT_EQ(rename_undo.exit_code, 0) << rename_undo.err;
    EXPECT_THAT(rename_undo.out, HasSubstr("Undoing: rename, "));
    EXPECT_EQ(Collection(music), original);
    EXPECT_THAT(RunCliCaptured({"history"}).out, HasSubstr("\trename\t2 moves\tundone "));
}

// Keeps the calling thread on the processor it is on now, and a child forked meanwhile
// with it, until destroyed.
class OneProcessor {
public:
    OneProcessor() {
        held_ = sched_getaffinity(0, sizeof before_, &before_) == 0;
        const int cpu = sched_getcpu();
        if (held_ && cpu >= 0) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(cpu, &one);
            held_ = sched_setaffinity(0, sizeof one, &one) == 0;
        }
    }
    ~OneProcessor() {
        if (held_) {
            sched_setaffinity(0, sizeof before_, &before_);
        }
    }
    OneProcessor(const OneProcessor&) = delete;
    OneProcessor& operator=(const OneProcessor&) = delete;

private:
    cpu_set_t before_{};
    bool held_ = false;
};

// The CLI as its own process, its standard output thrown away. It runs only when
// nothing else on its processor wants to: a test that shares the processor with it
// decides how far it gets, however busy the machine is.
pid_t StartCli(const std::vector<std::string>& args) {
    const pid_t child = fork();
    if (child == 0) {
        const sched_param idle{};
        sched_setscheduler(0, SCHED_IDLE, &idle);
        testing::UseTestPlacesInThisProcess();
        testing::ExecCliQuietly(args);
    }
    return child;
}

// The newest journal not in `journals_before`; nothing before the run has made it.
std::optional<std::string> NewJournalPath(const std::vector<std::string>& journals_before) {
    for (const std::string& path : JournalFiles(testing::TestPlaces().journal_folder)) {
        if (std::find(journals_before.begin(), journals_before.end(), path) ==
            journals_before.end()) {
            return path;
        }
    }
    return std::nullopt;
}

// The same journal, read as it is now.
std::optional<Journal> NewJournal(const std::vector<std::string>& journals_before) {
    const std::optional<std::string> path = NewJournalPath(journals_before);
    if (!path) {
        return std::nullopt;
    }
    return ReadJournal(*path);
}

// Starts the CLI, waits until `ready` says its journal has come far enough, kills it.
// The run goes on only while this test sleeps between its looks.
void KillWhen(const std::vector<std::string>& args, const std::function<bool()>& ready) {
    const OneProcessor shared;
    const pid_t child = StartCli(args);
    ASSERT_GT(child, 0);
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!ready() && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it could be killed";
}

// A sort killed at a point, then its undo killed part-way: a third undo brings every
// file back by its content, and nothing is left in the artist folder.
TEST(CliUndo, RunsAndUndosKilledPartWayAreUndoneFromTheJournal) {
    for (const std::size_t kill_point : {1u, 40u, 700u}) {
        SCOPED_TRACE("killed after " + std::to_string(kill_point) + " moves");
        TempDir work;
        const fs::path music = work.path() / "music";
        std::vector<std::string> names;
        for (int i = 0; i < 3000; ++i) {
            names.push_back("song " + std::to_string(i) + ".mp3");
            WriteBytes(music / names.back(), "bytes of " + names.back());
        }
        const FileHashes original = Collection(music);
        const std::string list = work.Child("list.csv");
        WriteBytes(list, PlainList(music.string(), names, "Artist"));
        const auto journals_before = JournalFiles(testing::TestPlaces().journal_folder);

        // The journal's records are counted in its bytes: reading it whole each time
        // would be slower than the run.
        KillWhen({"sort", list, work.Child("sorted")}, [&] {
            const std::optional<std::string> path = NewJournalPath(journals_before);
            return path && Occurrences(ReadBytes(*path), "\nmove\t") >= kill_point;
        });
        const std::optional<Journal> killed = NewJournal(journals_before);
        ASSERT_TRUE(killed.has_value());
        const std::size_t recorded = killed->moves.size();
        ASSERT_GE(recorded, kill_point);
        ASSERT_LT(recorded, names.size());
        // Every file the run moved is recorded: none is in the artist folder unrecorded.
        EXPECT_LE(Collection(work.path() / "sorted").size(), recorded);

        if (recorded >= 500) {
            // Killed once its first move is back, recorded right after the sort's last
            // record: an undo of hundreds of moves is still going then. A few bytes are
            // read at that place each time: reading the whole journal would be slower
            // than the undo itself under a sanitizer.
            const std::string journal = killed->path;
            const auto first_undo_record =
                static_cast<off_t>(WholeRecordsLength(ReadBytes(journal)));
            KillWhen({"undo"}, [&] {
                char head[64] = {};
                const int fd = open(journal.c_str(), O_RDONLY | O_CLOEXEC);
                const ssize_t got = fd >= 0 ? pread(fd, head, sizeof head, first_undo_record) : 0;
                if (fd >= 0) {
                    close(fd);
                }
                return got > 0 &&
                       std::string_view(head, static_cast<std::size_t>(got)).find("\nback\t") !=
                           std::string_view::npos;
            });
            EXPECT_THAT(RunCliCaptured({"history"}).out, HasSubstr("\tpartly undone ("));
        }
        const CliRun undo = RunCliCaptured({"undo"});
        ASSERT_EQ(undo.exit_code, 0) << undo.out << undo.err;
        EXPECT_THAT(undo.out, HasSubstr("Failed: 0\nSkipped: 0\n"));
        EXPECT_EQ(Collection(music), original);
        EXPECT_EQ(Collection(work.path() / "sorted"), FileHashes{});
        EXPECT_THAT(RunCliCaptured({"history"}).out,
                    HasSubstr("\tsort\t" + std::to_string(recorded) +
                              (recorded == 1 ? " move" : " moves") + "\tundone "));
    }
}

TEST(CliUndo, ASortAcrossFileSystemsIsUndoneByCopyingBack) {
    if (!fs::is_directory("/dev/shm")) {
        GTEST_SKIP() << "no /dev/shm";
    }
    TempDir work;
    TempDir other_device(fs::path("/dev/shm"));
    struct stat here {
    }, there{};
    ASSERT_EQ(stat(work.text().c_str(), &here), 0);
    ASSERT_EQ(stat(other_device.text().c_str(), &there), 0);
    if (here.st_dev == there.st_dev) {
        GTEST_SKIP() << "/tmp and /dev/shm are one file system here";
    }
    const fs::path music = work.path() / "music";
    std::vector<std::string> names;
    for (int i = 0; i < 20; ++i) {
        names.push_back("track " + std::to_string(i) + ".mp3");
        WriteBytes(music / names.back(), std::string(1000 + i * 100, static_cast<char>('a' + i)));
    }
    const FileHashes original = Collection(music);
    const std::string list = work.Child("list.csv");
    WriteBytes(list, PlainList(music.string(), names, "Far Away"));
    ASSERT_EQ(RunCliCaptured({"sort", list, other_device.Child("dest")}).exit_code, 0);
    ASSERT_EQ(Collection(music).size(), 0u);

    const CliRun undo = RunCliCaptured({"undo"});
    ASSERT_EQ(undo.exit_code, 0) << undo.err;
    EXPECT_EQ(Collection(music), original);
    EXPECT_FALSE(fs::exists(other_device.path() / "dest"));
}

// What `rename` does with the list file, by what the file holds beyond the list.
TEST(CliWriteBack, TheListIsRewrittenInPlaceOnlyWhenNothingIsLost) {
    const std::string header(kHeader);
    const std::string renamed_row = "\"{F}\",\"a.mp3\",\"a\",\"New\",\"\",\"\"\r\n";
    const struct {
        const char* name;
        std::string body;  // after the byte-order mark; {F} stands for the songs' folder
        bool renames;
        bool in_place;
    } cases[] = {
        {"plain", header + renamed_row, true, true},
        {"extra column", header + "\"{F}\",\"a.mp3\",\"a\",\"New\",\"\",\"\",\"my note\"\r\n", true,
         false},
        {"own header",
         "\"Folder\",\"File\",\"Name\",\"English name\",\"English artist\",\"Artist\"\r\n" +
             renamed_row,
         true, false},
        {"quoted line break",
         header + renamed_row + "\"{F}\",\"b.mp3\",\"b\",\"Line one\r\nline two\",\"\",\"\"\r\n",
         true, false},
        {"line ends of an editor",
         header.substr(0, header.size() - 2) + "\n\"{F}\",\"a.mp3\",\"a\",\"New\",\"\",\"\"\n",
         true, false},
        {"nothing renamed", header + "\"{F}\",\"a.mp3\",\"a\",\"\",\"\",\"\"\r\n", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir work;
        WriteBytes(work.path() / "a.mp3", "a");
        WriteBytes(work.path() / "b.mp3", "b");
        std::string csv = std::string(kBom) + c.body;
        for (std::size_t at; (at = csv.find("{F}")) != std::string::npos;) {
            csv.replace(at, 3, work.text());
        }
        const std::string list = work.Child("list.csv");
        WriteBytes(list, csv);

        const CliRun run = RunCliCaptured({"rename", list});
        ASSERT_EQ(run.exit_code, 0) << run.err;
        const bool beside = fs::exists(work.path() / "list.renamed.csv");
        EXPECT_EQ(fs::exists(work.path() / "New.mp3"), c.renames);
        if (c.in_place) {
            EXPECT_NE(ReadBytes(list), csv);
            EXPECT_THAT(ReadBytes(list), HasSubstr("\"New.mp3\""));
            EXPECT_FALSE(beside);
            EXPECT_THAT(run.out, HasSubstr("The list file was saved."));
        } else {
            EXPECT_EQ(ReadBytes(list), csv);
            EXPECT_EQ(beside, c.renames);
        }
        if (beside) {
            EXPECT_THAT(ReadBytes(work.path() / "list.renamed.csv"), HasSubstr("\"New.mp3\""));
            EXPECT_THAT(run.out, HasSubstr("saved as " + work.Child("list.renamed.csv")));
        }
        if (!c.renames) {
            EXPECT_THAT(run.out, HasSubstr("No file was renamed"));
        }
    }
}

TEST(CliWriteBack, ANameBesideIsNeverTakenFromAnotherFile) {
    TempDir work;
    WriteBytes(work.path() / "a.mp3", "a");
    WriteBytes(work.path() / "list.renamed.csv", "someone's own file");
    const std::string csv =
        std::string(kBom) + "\"my header\"\r\n" + Line(work.text(), "a.mp3", "B", "");
    WriteBytes(work.path() / "list.csv", csv);
    ASSERT_EQ(RunCliCaptured({"rename", work.Child("list.csv")}).exit_code, 0);
    EXPECT_EQ(ReadBytes(work.path() / "list.csv"), csv);
    EXPECT_EQ(ReadBytes(work.path() / "list.renamed.csv"), "someone's own file");
    EXPECT_THAT(ReadBytes(work.path() / "list.renamed-2.csv"), HasSubstr("\"B.mp3\""));
}

}  // namespace
}  // namespace musictidy

#endif  // _WIN32
