// Faults met while one file moves: the disk filling up or failing at every write
// of a copy across file systems (injected, and on a real small tmpfs), a source
// that cannot be deleted after a good copy, a target that appears meanwhile.

#include <cerrno>
#include <string>
#include <vector>

#include "fault_table.h"
#include "platform/command_error.h"
#include "platform/file_move.h"
#include "platform/system_error_text.h"

namespace musictidy {
namespace {

using testing::FaultCase;
using testing::FaultTree;
using testing::PatternBytes;
using testing::Text;
using testing::TextWithPath;

constexpr std::size_t kMiB = 1024 * 1024;
// The copy writes a MiB at a time: four writes, the last of five bytes.
const std::size_t kFourWriteSize = 3 * kMiB + 5;
constexpr const char* kTargetTaken = "指定されたファイルは既に存在します";

std::string MoveMessage(const FaultTree& tree, const FileMoveSeams& seams) {
    try {
        MoveFileNoReplace(tree.Path("from/a.mp3"), tree.Path("to/a.mp3"), &seams);
        return "moved";
    } catch (const CommandError& error) {
        return error.Message();
    }
}

// A song to move, a neighbour that must stay as it is, and a file already in the
// destination.
void SongAndNeighbours(const FaultTree& tree, std::size_t size) {
    tree.Put("from/a.mp3", PatternBytes(size, 1));
    tree.Put("from/b.mp3", PatternBytes(1000, 2));
    tree.Put("to/kept.mp3", PatternBytes(2000, 3));
}

FileMoveSeams WithoutRenameat2() {
    FileMoveSeams seams;
    seams.without_renameat2 = true;
    return seams;
}

FileMoveSeams Across(bool hidden_name) {
    FileMoveSeams seams;
    seams.copy_as_if_across_devices = true;
    seams.without_tmpfile = hidden_name;
    seams.without_renameat2 = hidden_name;
    return seams;
}

const char* ErrorName(int error) {
    return error == ENOSPC ? "DiskFull" : "IoError";
}

// The n-th write of the copy fails; one write past the last, the move succeeds.
void AddInjectedWriteFailures(std::vector<FaultCase>& cases) {
    for (const bool hidden : {false, true}) {
        for (const int error : {ENOSPC, EIO}) {
            for (int failing = 1; failing <= 5; ++failing) {
                FaultCase fault;
                fault.name = std::string("CopyWrite") + std::to_string(failing) + ErrorName(error) +
                             (hidden ? "_HiddenName" : "_Unnamed");
                fault.setup = [](const FaultTree& tree) {
                    SongAndNeighbours(tree, kFourWriteSize);
                };
                fault.act = [=](const FaultTree& tree) {
                    FileMoveSeams seams = Across(hidden);
                    seams.write_error = [=](int write) { return write == failing ? error : 0; };
                    return MoveMessage(tree, seams);
                };
                if (failing <= 4) {
                    fault.message = TextWithPath(SystemErrorText(error), "from/a.mp3");
                } else {
                    fault.message = Text("moved");
                    fault.changes.moved = {{"from/a.mp3", "to/a.mp3"}};
                }
                cases.push_back(std::move(fault));
            }
        }
    }
}

// A real tmpfs of 4 MiB as the destination: the system's own short writes and ENOSPC.
void AddRealFullDisk(std::vector<FaultCase>& cases) {
    const struct {
        const char* name;
        std::string options;
        std::size_t filler;
        std::size_t song;
        bool fits;
    } disks[] = {
        {"TmpfsFullBeforeTheCopy", "size=4m", 4 * kMiB, 100, false},
        {"TmpfsFillsWithAShortWrite", "size=4m", kMiB / 2, 5 * kMiB, false},
        {"TmpfsFillsAtTheLastWrite", "size=4m", kMiB, 3 * kMiB + 4096, false},
        {"TmpfsJustFits", "size=4m", kMiB, 3 * kMiB, true},
        {"TmpfsOutOfInodes", "size=4m,nr_inodes=2", 10, 100, false},
    };
    for (const auto& disk : disks) {
        for (const bool hidden : {false, true}) {
            FaultCase fault;
            fault.name = std::string(disk.name) + (hidden ? "_HiddenName" : "_Unnamed");
            fault.tmpfs_at = "to";
            fault.tmpfs_options = disk.options;
            fault.setup = [=](const FaultTree& tree) {
                tree.Put("from/a.mp3", PatternBytes(disk.song, 1));
                tree.Put("from/b.mp3", PatternBytes(1000, 2));
                tree.Put("to/filler", PatternBytes(disk.filler, 3));
            };
            fault.act = [=](const FaultTree& tree) {
                FileMoveSeams seams;  // the real move, which finds another device
                seams.without_tmpfile = hidden;
                seams.without_renameat2 = hidden;
                return MoveMessage(tree, seams);
            };
            if (disk.fits) {
                fault.message = Text("moved");
                fault.changes.moved = {{"from/a.mp3", "to/a.mp3"}};
            } else {
                fault.message = TextWithPath(SystemErrorText(ENOSPC), "from/a.mp3");
            }
            cases.push_back(std::move(fault));
        }
    }
}

// The copy is complete and published, but the source's folder refuses the delete:
// both stay and the failure is told.
void AddUndeletableSource(std::vector<FaultCase>& cases) {
    for (const bool real_device : {false, true}) {
        FaultCase fault;
        fault.name = real_device ? "SourceNotDeletableAfterCopyToTmpfs"
                                 : "SourceNotDeletableAfterInjectedCrossDeviceCopy";
        fault.as_nobody = true;
        if (real_device) {
            fault.tmpfs_at = "to";
            fault.tmpfs_options = "size=16m,mode=0777";
        }
        fault.setup = [](const FaultTree& tree) {
            tree.Folder("from");
            tree.Folder("to", 0777);
            tree.Put("from/a.mp3", PatternBytes(kFourWriteSize, 1));
            ::chmod(tree.Path("from").c_str(), 0555);
        };
        fault.act = [=](const FaultTree& tree) {
            return MoveMessage(tree, real_device ? FileMoveSeams{} : Across(false));
        };
        // The copy is taken back: the source stays, and nothing is left twice.
        fault.message = TextWithPath(SystemErrorText(EACCES), "from/a.mp3");
        cases.push_back(std::move(fault));
    }
}

// Someone else puts a file at the target after the checks, or part-way through the copy.
void AddTargetAppearing(std::vector<FaultCase>& cases) {
    const struct {
        const char* name;
        FileMoveSeams seams;
    } ways[] = {
        {"Rename", {}},
        {"HardLink", WithoutRenameat2()},
        {"UnnamedCopy", Across(false)},
        {"HiddenNameCopy", Across(true)},
    };
    for (const auto& way : ways) {
        FaultCase fault;
        fault.name = std::string("TargetAppearsAfterTheChecks_") + way.name;
        fault.setup = [](const FaultTree& tree) { SongAndNeighbours(tree, kFourWriteSize); };
        fault.act = [seams = way.seams](const FaultTree& tree) {
            FileMoveSeams meddled = seams;
            meddled.after_checks = [&] { tree.Put("to/a.mp3", "theirs"); };
            return MoveMessage(tree, meddled);
        };
        fault.message = TextWithPath(kTargetTaken, "to/a.mp3");
        fault.changes.written_by_others = {{"to/a.mp3", "theirs"}};
        cases.push_back(std::move(fault));
    }
    for (const bool hidden : {false, true}) {
        for (int write = 1; write <= 4; ++write) {
            FaultCase fault;
            fault.name = "TargetAppearsAtCopyWrite" + std::to_string(write) +
                         (hidden ? "_HiddenName" : "_Unnamed");
            fault.setup = [](const FaultTree& tree) { SongAndNeighbours(tree, kFourWriteSize); };
            fault.act = [=](const FaultTree& tree) {
                FileMoveSeams seams = Across(hidden);
                seams.write_error = [&tree, write](int number) {
                    if (number == write) {
                        tree.Put("to/a.mp3", "theirs");
                    }
                    return 0;
                };
                return MoveMessage(tree, seams);
            };
            fault.message = TextWithPath(kTargetTaken, "to/a.mp3");
            fault.changes.written_by_others = {{"to/a.mp3", "theirs"}};
            cases.push_back(std::move(fault));
        }
    }
}

std::vector<FaultCase> MoveFaults() {
    std::vector<FaultCase> cases;
    AddInjectedWriteFailures(cases);
    AddRealFullDisk(cases);
    AddUndeletableSource(cases);
    AddTargetAppearing(cases);
    return cases;
}

class MoveFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(MoveFault, LosesNothingOverwritesNothingLeavesNoPartialFile) {
    testing::RunFaultCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, MoveFault, ::testing::ValuesIn(MoveFaults()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace musictidy
