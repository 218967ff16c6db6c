// Faults met by whole commands: targets made and files deleted while Rename and
// Sort run, the list file's disk filling up during Save, folders the walk cannot
// read, and destinations Sort cannot write to.

#include <algorithm>
#include <cerrno>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "fault_table.h"
#include "listfile/list_file_commands.h"
#include "listfile/list_file_reader.h"
#include "listfile/list_file_writer.h"
#include "platform/command_error.h"
#include "platform/system_error_text.h"
#include "platform/text_file.h"
#include "reorganise/rename_command.h"
#include "reorganise/reorganise_fixture.h"
#include "reorganise/sort_command.h"
#include "support/mp3_fixture.h"
#include "support/scripted_ui.h"
#include "support/test_places.h"

namespace musictidy {
namespace {

using testing::FaultCase;
using testing::FaultTree;
using testing::ListOf;
using testing::PatternBytes;
using testing::Text;
using testing::TextWithPath;

// The message expected as the last one shown when a Sort by artist finishes without a failure.
constexpr const char* kSortDone = "アーティスト別の整理が完了しました。";

// A user interface through which someone else acts just before a row is processed.
class MeddlingUi : public testing::ScriptedUi {
public:
    // Called with each position the command reports; the cases below act at 2, the position of
    // b.mp3's row in ThreeRows, so the meddling lands between the first and third files.
    std::function<void(int row)> before_row;

    // The base call comes first, so the scripted record is kept as usual; then the hook runs,
    // before the command goes on to that row.
    void SetProgressPosition(int position) override {
        ScriptedUi::SetProgressPosition(position);
        if (before_row) {
            before_row(position);
        }
    }
};

// Each song gets a different seed, so every file has its own fingerprint; with equal bytes,
// TreeProblems could not tell a moved file from a lost or copied one.
void ThreeSongs(const FaultTree& tree) {
    tree.Put("from/a.mp3", PatternBytes(3000, 1));
    tree.Put("from/b.mp3", PatternBytes(3000, 2));
    tree.Put("from/c.mp3", PatternBytes(3000, 3));
    tree.Folder("to");
}

// a, b and c renamed to Song A, Song B and Song C; sorted to Queen, `b_artist` and Queen.
MusicList ThreeRows(const FaultTree& tree, const std::string& b_artist = "Queen") {
    const std::string from = tree.Path("from");
    return ListOf({{from, "a.mp3", "Song A", "Queen"},
                   {from, "b.mp3", "Song B", b_artist},
                   {from, "c.mp3", "Song C", "Queen"}});
}

// Gives back the last message shown, which after a rename is its summary of counts.
std::string RenameSummary(MusicList list, testing::ScriptedUi& ui) {
    RenameCommand(list, ui, testing::TestPlaces());
    return ui.messages.back();
}

// The failure that ended the sort, or its last message.
std::string SortOutcome(const MusicList& list, const std::string& destination,
                        testing::ScriptedUi& ui) {
    // Queued before the call, as the answer to the destination-folder question the sort asks.
    ui.folder_answers.push_back(destination);
    // A CommandError is turned into its message, so a failure and a finished sort can both be
    // compared as one string.
    try {
        SortByArtistCommand(list, ui, testing::TestPlaces());
    } catch (const CommandError& error) {
        return error.Message();
    }
    return ui.messages.back();
}

// RenameCounts(2, 0, 1) gives the summary text with 2 succeeded, 0 failed and 1 skipped, lines
// joined by "\r\n".
std::string RenameCounts(int succeeded, int failed, int skipped) {
    return "ファイル名の変更が終了しました。\r\n成功: " + std::to_string(succeeded) +
           " 件\r\n失敗: " + std::to_string(failed) +
           " 件\r\nスキップ: " + std::to_string(skipped) + " 件";
}

// Runs a command line; its exit code, standard output and standard error.
std::string CliTranscript(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunCli(args, out, err, false, testing::TestPlaces(),
                            Language::kJapanese);  // the window's texts
    // For a run that exits 0 and writes nothing to standard error, the transcript ends with
    // "--\n".
    return "exit " + std::to_string(code) + "\n" + out.str() + "--\n" + err.str();
}

void AddOthersActingDuringTheCommands(std::vector<FaultCase>& cases) {
    FaultCase fault;
    // The target is put in place just before b's row, so Rename finds "Song B.mp3" taken. It must
    // count b as skipped and leave the other writer's bytes, while b.mp3 stays where it was.
    fault.name = "RenameMeetsATargetMadeWhileItRuns";
    fault.setup = ThreeSongs;
    fault.act = [](const FaultTree& tree) {
        MeddlingUi ui;
        ui.before_row = [&](int row) {
            if (row == 2) {
                tree.Put("from/Song B.mp3", "theirs");
            }
        };
        return RenameSummary(ThreeRows(tree), ui);
    };
    fault.message = Text(RenameCounts(2, 0, 1));
    fault.changes.moved = {{"from/a.mp3", "from/Song A.mp3"}, {"from/c.mp3", "from/Song C.mp3"}};
    fault.changes.written_by_others = {{"from/Song B.mp3", "theirs"}};
    cases.push_back(fault);

    // The same FaultCase is reused: setup stays ThreeSongs, and each field set here replaces the
    // last case's value.
    fault.name = "SortMeetsATargetMadeWhileItRuns";
    fault.act = [](const FaultTree& tree) {
        MeddlingUi ui;
        ui.before_row = [&](int row) {
            if (row == 2) {
                tree.Put("to/Queen/b.mp3", "theirs");
            }
        };
        return SortOutcome(ThreeRows(tree), tree.Path("to"), ui);
    };
    fault.message = Text(kSortDone);
    fault.changes.moved = {{"from/a.mp3", "to/Queen/a.mp3"}, {"from/c.mp3", "to/Queen/c.mp3"}};
    fault.changes.written_by_others = {{"to/Queen/b.mp3", "theirs"}};
    cases.push_back(fault);

    // The deletion happens before b's row, so Rename finds no source and counts a skip rather than
    // a failure.
    fault.name = "RenameSkipsAFileDeletedWhileItRuns";
    fault.act = [](const FaultTree& tree) {
        MeddlingUi ui;
        ui.before_row = [&](int row) {
            if (row == 2) {
                std::filesystem::remove(tree.Path("from/b.mp3"));
            }
        };
        return RenameSummary(ThreeRows(tree), ui);
    };
    fault.message = Text(RenameCounts(2, 0, 1));
    fault.changes.moved = {{"from/a.mp3", "from/Song A.mp3"}, {"from/c.mp3", "from/Song C.mp3"}};
    // Cleared because the previous case in this reused FaultCase set it.
    fault.changes.written_by_others = {};
    fault.changes.deleted_by_others = {"from/b.mp3"};
    cases.push_back(fault);

    // written_by_others stays empty and deleted_by_others still holds "from/b.mp3" from the case
    // above; both hold here too.
    fault.name = "SortPassesOverAFileDeletedWhileItRuns";
    fault.act = [](const FaultTree& tree) {
        MeddlingUi ui;
        ui.before_row = [&](int row) {
            if (row == 2) {
                std::filesystem::remove(tree.Path("from/b.mp3"));
            }
        };
        return SortOutcome(ThreeRows(tree), tree.Path("to"), ui);
    };
    fault.message = Text(kSortDone);
    fault.changes.moved = {{"from/a.mp3", "to/Queen/a.mp3"}, {"from/c.mp3", "to/Queen/c.mp3"}};
    cases.push_back(fault);

    // The whole flow from the command line: scanned, listed, then one file deleted.
    FaultCase deleted;
    deleted.name = "RenameFromTheCommandLineSkipsAFileDeletedAfterTheScan";
    // Setup runs before the first snapshot, so the scan's list file and b's deletion belong to the
    // "before" tree. Only the rename counts as the act.
    deleted.setup = [](const FaultTree& tree) {
        for (const char* name : {"a", "b", "c"}) {
            tree.Put(std::string("from/") + name + ".mp3", testing::Mp3WithId3v1Artist(name));
        }
        const std::string scan =
            CliTranscript({"scan", tree.Path("from"), "-o", tree.Path("list.csv")});
        // rfind at position 0 tests whether the transcript starts with "exit 0"; a failed scan
        // stops the setup with its transcript.
        if (scan.rfind("exit 0", 0) != 0) {
            throw std::runtime_error(scan);
        }
        std::string csv = testing::ReadBytes(tree.Path("list.csv"));
        for (const char* name : {"a", "b", "c"}) {
            // Each row is found by the file name followed by two empty fields, and an English name
            // "Song a" and so on is written into the first of them. If the pattern were absent,
            // find would give npos and replace would throw.
            const std::string empty_pair = "\"" + std::string(name) + "\",\"\",\"\"";
            csv.replace(csv.find(empty_pair), empty_pair.size(),
                        "\"" + std::string(name) + "\",\"Song " + name + "\",\"\"");
        }
        tree.Put("list.csv", csv);
        // Deleted after the list was written, so the list still has 3 rows while only 2 files
        // remain.
        std::filesystem::remove(tree.Path("from/b.mp3"));
    };
    deleted.act = [](const FaultTree& tree) {
        return CliTranscript({"rename", tree.Path("list.csv")});
    };
    deleted.message = Text(
        "exit 0\nCSVファイルを読み込みました。\nデータ件数：3件\nファイル名の変更が終了しました。\n"
        "成功: 2 件\n失敗: 0 件\nスキップ: 1 件\nCSVファイルを保存しました。\n--\n");
    // The names are lowercase because the loop gave "Song a", not "Song A". list.csv is listed as
    // new because the rename writes the list back, and new_files accepts any bytes.
    deleted.changes.moved = {{"from/a.mp3", "from/Song a.mp3"}, {"from/c.mp3", "from/Song c.mp3"}};
    deleted.changes.new_files = {"list.csv"};
    cases.push_back(deleted);
}

// A list whose file takes `rows` lines of about 260 bytes.
MusicList LongList(int rows) {
    MusicList list;
    list.SetRowCount(rows + 1);
    const std::string padding(200, 'x');
    for (int row = 1; row <= rows; ++row) {
        list.SetCell(0, row, "/music/アーティスト " + std::to_string(row));
        list.SetCell(1, row, "曲 " + std::to_string(row) + padding + ".mp3");
        list.SetCell(3, row, "Song " + std::to_string(row));
    }
    return list;
}

std::string SaveOutcome(const MusicList& list, const std::string& path) {
    testing::ScriptedUi ui;
    // The path is queued as the answer to the save question.
    ui.save_answers.push_back(path);
    try {
        SaveListCommand(list, ui);
    } catch (const CommandError& error) {
        return error.Message();
    }
    return ui.messages.back();
}

std::string WriteFailure(int error) {
    return "ストリームへの書き込みエラー: " + SystemErrorText(error);
}

// The list already on disk: with no expected changes, it must come through every failed save byte
// for byte.
const std::string kOldList = "\xEF\xBB\xBF\"old\",\"list\"\r\n";

void AddFullDiskDuringSave(std::vector<FaultCase>& cases) {
    // 10,000 lines: about 2.6 MB, three writes of at most a MiB.
    struct Injected {
        std::string name;
        // Which write call, counted from 1, fails.
        int failing_write;
        int error;
        bool short_first;  // the failing write first puts half its bytes
    };
    std::vector<Injected> injected;
    // Six cases: ENOSPC and then EIO, each at write 1, 2 and 3.
    for (const int error : {ENOSPC, EIO}) {
        for (int write = 1; write <= 3; ++write) {
            injected.push_back({std::string(error == ENOSPC ? "DiskFull" : "IoError") +
                                    "AtSaveWrite" + std::to_string(write),
                                write, error, false});
        }
    }
    // Write 2 puts half its bytes and returns that count; then write 3 fails with ENOSPC.
    injected.push_back({"ShortWriteThenDiskFullDuringSave", 2, ENOSPC, true});
    // Error 0 means the second write returns 0 without setting errno.
    injected.push_back({"ZeroByteWriteDuringSave", 2, 0, false});
    for (const auto& way : injected) {
        FaultCase fault;
        fault.name = way.name;
        fault.setup = [](const FaultTree& tree) { tree.Put("lists/MusicList.csv", kOldList); };
        fault.act = [way](const FaultTree& tree) {
            int calls = 0;
            bool halved = false;
            // Replaces the write call for the rest of this child process. Trace for the short case
            // (2, ENOSPC, true): call 1 writes for real. Call 2 sets halved and writes size/2.
            // Call 3 matches `halved && calls == 3`, skips the half branch and returns -1 with
            // ENOSPC. Later calls write for real.
            SetWriteCallForTesting([&](int fd, const void* data, std::size_t size) -> long {
                if (++calls == way.failing_write || (halved && calls == way.failing_write + 1)) {
                    if (way.short_first && !halved) {
                        halved = true;
                        return static_cast<long>(::write(fd, data, size / 2));
                    }
                    if (way.error == 0) {
                        return 0;
                    }
                    errno = way.error;
                    return -1;
                }
                return static_cast<long>(::write(fd, data, size));
            });
            return SaveOutcome(LongList(10000), tree.Path("lists/MusicList.csv"));
        };
        // A write that returns 0 is expected to be reported as a full disk.
        fault.message = Text(WriteFailure(way.error == 0 ? ENOSPC : way.error));
        cases.push_back(fault);
    }

    // The list's folder on a real 1 MiB tmpfs: no room for the new list, and no
    // inode left for its temporary file.
    FaultCase full;
    // About 2.6 MB cannot fit in 1 MiB. With no expected changes, the old list must stay whole,
    // and no ".musictidy-" temporary file may be left.
    full.name = "ListFileDiskFillsDuringSave";
    full.tmpfs_at = "lists";
    full.tmpfs_options = "size=1m";
    full.setup = [](const FaultTree& tree) { tree.Put("lists/MusicList.csv", kOldList); };
    full.act = [](const FaultTree& tree) {
        return SaveOutcome(LongList(10000), tree.Path("lists/MusicList.csv"));
    };
    full.message = Text(WriteFailure(ENOSPC));
    cases.push_back(full);

    // tmpfs_at and setup carry over. Only the inode count limits this case, so 10 rows are enough,
    // and the failure is reported when the file is created, naming the list's own path.
    full.name = "ListFileDiskOutOfInodesDuringSave";
    full.tmpfs_options = "size=1m,nr_inodes=2";
    full.act = [](const FaultTree& tree) {
        return SaveOutcome(LongList(10), tree.Path("lists/MusicList.csv"));
    };
    full.message = [](const FaultTree& tree) {
        return "ファイル \"" + tree.Path("lists/MusicList.csv") + "\" を作成できません。" +
               SystemErrorText(ENOSPC);
    };
    cases.push_back(full);

    // Rename from the command line renames the files, then cannot write the list
    // back: the old list stays whole and the failure is told.
    FaultCase rename;
    rename.name = "ListFileDiskFullAfterRenameFromTheCommandLine";
    rename.tmpfs_at = "lists";
    rename.tmpfs_options = "size=1m";
    rename.setup = [](const FaultTree& tree) {
        ThreeSongs(tree);
        MusicList list = ThreeRows(tree);
        // Long enough that the old file and the new one cannot both fit.
        list.SetRowCount(2500);
        for (int row = 4; row < 2500; ++row) {
            list.SetCell(0, row, tree.Path("nowhere"));
            list.SetCell(1, row, std::string(200, 'y') + std::to_string(row) + ".mp3");
        }
        tree.Put("lists/list.csv", WriteListFile(list));
    };
    rename.act = [](const FaultTree& tree) {
        return CliTranscript({"rename", tree.Path("lists/list.csv")});
    };
    // Exit 1 and no save confirmation, because the save failed after the renames; all three moves
    // still stand, and the old list is expected unchanged.
    rename.message = Text(
        "exit "
        "1\nCSVファイルを読み込みました。\nデータ件数：2499件\nファイル名の変更が終了しました。\n"
        "成功: 3 件\n失敗: 0 件\nスキップ: 2496 件\n--\n" +
        WriteFailure(ENOSPC) + "\n");
    rename.changes.moved = {{"from/a.mp3", "from/Song A.mp3"},
                            {"from/b.mp3", "from/Song B.mp3"},
                            {"from/c.mp3", "from/Song C.mp3"}};
    cases.push_back(rename);
}

// The file names of a saved list's data rows, sorted.
std::string ListedNames(const std::string& path) {
    // A missing list becomes part of the compared text rather than an exception.
    const FileReadResult file = ReadWholeFile(path);
    if (!file.ok()) {
        return "(no list: " + SystemErrorText(file.error) + ")";
    }
    ListFileReader reader(file.bytes);
    std::vector<std::string> fields;
    std::vector<std::string> names;
    // The first line is read and dropped before the loop, so only data rows are named.
    reader.ReadLine(fields);
    while (reader.ReadLine(fields)) {
        // Field 5 shows what the scan read from each file's tag; it is empty for the two files the
        // scan could list but not open.
        names.push_back(fields.at(1) + "(" + fields.at(5) + ")");
    }
    // Sorted, so the text does not depend on the order of the walk.
    std::sort(names.begin(), names.end());
    std::string text;
    for (const auto& name : names) {
        text += name + " ";
    }
    return text;
}

void AddUnreadableFolders(std::vector<FaultCase>& cases) {
    FaultCase fault;
    fault.name = "ScanPassesOverFoldersItCannotRead";
    // Setup runs as root, so every file is root's; the modes below decide what the act can see.
    // locked (0700) cannot be listed, so b.mp3 is missing. not-searchable (0744) can be listed but
    // not entered, so d.mp3 is found with no artist. unreadable.mp3 (0600) is found but cannot be
    // read.
    fault.as_nobody = true;
    fault.setup = [](const FaultTree& tree) {
        tree.Put("from/a.mp3", testing::Mp3WithId3v1Artist("A"));
        tree.Put("from/locked/b.mp3", testing::Mp3WithId3v1Artist("B"));
        tree.Put("from/open/c.mp3", testing::Mp3WithId3v1Artist("C"));
        tree.Put("from/not-searchable/d.mp3", testing::Mp3WithId3v1Artist("D"));
        tree.Put("from/unreadable.mp3", testing::Mp3WithId3v1Artist("E"));
        ::chmod(tree.Path("from/locked").c_str(), 0700);
        ::chmod(tree.Path("from/not-searchable").c_str(), 0744);
        ::chmod(tree.Path("from/unreadable.mp3").c_str(), 0600);
        // 0777 so the scan, running as another user, can write its list here.
        tree.Folder("out", 0777);
    };
    fault.act = [](const FaultTree& tree) {
        const std::string transcript =
            CliTranscript({"scan", tree.Path("from"), "-o", tree.Path("out/list.csv")});
        return transcript + ListedNames(tree.Path("out/list.csv"));
    };
    fault.message = [](const FaultTree& tree) {
        return "exit 0\n選択したフォルダ：" + tree.Path("from") +
               "\n検索件数：4\nCSVファイルを保存しました。\n--\n"
               "a.mp3(A) c.mp3(C) d.mp3() unreadable.mp3() ";
    };
    fault.changes.new_files = {"out/list.csv"};
    cases.push_back(fault);
}

// Sort by artist into a destination it cannot write to: the failure is told and
// no row after it is touched; the rows before it stay sorted.
void AddUnwritableDestinations(std::vector<FaultCase>& cases) {
    // The one move made before b's row fails and the sort stops.
    const std::vector<std::pair<std::string, std::string>> a_sorted = {
        {"from/a.mp3", "to/Queen/a.mp3"}};
    auto sort_rows = [](const FaultTree& tree) {
        testing::ScriptedUi ui;
        // b goes to "Beatles" while a and c go to "Queen", so b's row is the first to need the
        // faulty folder, and c is never reached.
        return SortOutcome(ThreeRows(tree, "Beatles"), tree.Path("to"), ui);
    };
    auto songs_for_nobody = [](const FaultTree& tree) {
        ThreeSongs(tree);
        ::chmod(tree.Path("from").c_str(), 0777);
        ::chmod(tree.Path("to").c_str(), 0777);
    };

    FaultCase fault;
    fault.name = "SortIntoAnArtistFolderWithoutWritePermission";
    fault.as_nobody = true;
    fault.setup = [=](const FaultTree& tree) {
        songs_for_nobody(tree);
        // Queen can be made, so a is moved; b cannot be placed in Beatles, and the failure names
        // b's source.
        tree.Folder("to/Beatles", 0555);
    };
    fault.act = sort_rows;
    fault.message = TextWithPath(SystemErrorText(EACCES), "from/b.mp3");
    fault.changes.moved = a_sorted;
    cases.push_back(fault);

    // as_nobody carries over. With to read-only, Queen cannot be made for the very first row, so
    // nothing moves, and the message names to/Queen.
    fault.name = "SortIntoADestinationWithoutWritePermission";
    fault.setup = [=](const FaultTree& tree) {
        songs_for_nobody(tree);
        ::chmod(tree.Path("to").c_str(), 0555);
    };
    fault.message = TextWithPath(SystemErrorText(EACCES), "to/Queen");
    fault.changes.moved = {};
    cases.push_back(fault);

    fault.name = "SortIntoAReadOnlyFileSystem";
    // The setup is replaced, so the chmods go too; the act runs as root, and only the read-only
    // mount stops b.
    fault.as_nobody = false;
    fault.tmpfs_at = "to/Beatles";
    fault.tmpfs_options = "size=1m";
    fault.tmpfs_read_only = true;
    fault.setup = [](const FaultTree& tree) { ThreeSongs(tree); };
    fault.message = TextWithPath(SystemErrorText(EROFS), "from/b.mp3");
    fault.changes.moved = a_sorted;
    cases.push_back(fault);

    // tmpfs_at is cleared, so no mount is made; moved still holds a_sorted from the case above.
    fault.name = "SortWhereAFileStandsForTheArtistFolder";
    fault.tmpfs_at.clear();
    fault.tmpfs_read_only = false;
    fault.setup = [](const FaultTree& tree) {
        ThreeSongs(tree);
        tree.Put("to/Beatles", "a file, not a folder");
    };
    fault.message = TextWithPath(SystemErrorText(ENOTDIR), "to/Beatles");
    cases.push_back(fault);

    // From the command line, into a real 4 MiB tmpfs that fills on the third song.
    FaultCase full;
    // a and b take 1.5 MiB each, 3 MiB in all. c needs another 1.5 MiB, which the 4 MiB disk
    // cannot hold, so the sort stops at c and leaves d's row unprocessed. The expected message
    // counts 2 moved and 1 row not processed.
    full.name = "SortFromTheCommandLineIntoADiskThatFills";
    full.tmpfs_at = "to";
    full.tmpfs_options = "size=4m";
    full.setup = [](const FaultTree& tree) {
        const std::size_t size = 1536 * 1024;
        tree.Put("from/a.mp3", PatternBytes(size, 1));
        tree.Put("from/b.mp3", PatternBytes(size, 2));
        tree.Put("from/c.mp3", PatternBytes(size, 3));
        tree.Put("from/d.mp3", PatternBytes(1000, 4));
        const std::string from = tree.Path("from");
        tree.Put("list.csv", WriteListFile(ListOf({{from, "a.mp3", "", "Queen"},
                                                   {from, "b.mp3", "", "Queen"},
                                                   {from, "c.mp3", "", "Beatles"},
                                                   {from, "d.mp3", "", "Queen"}})));
    };
    full.act = [](const FaultTree& tree) {
        return CliTranscript({"sort", tree.Path("list.csv"), tree.Path("to")});
    };
    full.message = [](const FaultTree& tree) {
        return "exit 1\nCSVファイルを読み込みました。\nデータ件数：4件\n保存先：" +
               tree.Path("to") + "\n一覧の行数：4\n--\n" + SystemErrorText(ENOSPC) + "\n[" +
               tree.Path("from/c.mp3") +
               "]\n整理はここで止まりました: それまでに移動したファイル 2 件、処理していない行 1 "
               "件。 移動したファイルは `musictidy-cli undo` で元に戻せます。\n";
    };
    // No part of c may stay on the full disk, as any extra file is reported as partial or foreign.
    full.changes.moved = {{"from/a.mp3", "to/Queen/a.mp3"}, {"from/b.mp3", "to/Queen/b.mp3"}};
    cases.push_back(full);
}

// Every case is built here once. Each name becomes a test name, so names must stay unique and use
// only letters, digits and '_'.
std::vector<FaultCase> CommandFaults() {
    std::vector<FaultCase> cases;
    AddOthersActingDuringTheCommands(cases);
    AddFullDiskDuringSave(cases);
    AddUnreadableFolders(cases);
    AddUnwritableDestinations(cases);
    return cases;
}

class CommandFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CommandFault, LosesNothingOverwritesNothingLeavesNoPartialFile) {
    // Each case runs in its own child process, with snapshots taken before and after the act.
    testing::RunFaultCase(GetParam());
}

// The lambda names each instance after its case, so a failure shows which fault it met.
INSTANTIATE_TEST_SUITE_P(Table, CommandFault, ::testing::ValuesIn(CommandFaults()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace musictidy
