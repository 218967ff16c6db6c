#include "reorganise/undo_run.h"

#include <cerrno>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/case_fold.h"
#include "platform/clock_text.h"
#include "platform/command_error.h"
#include "platform/file_move.h"
#include "platform/path_rules.h"
#include "platform/path_text.h"
#include "platform/step_hook.h"
#include "platform/system_error_text.h"
#include "platform/temporary_name.h"
#include "reorganise/journal_writer.h"

namespace musictidy {

namespace {

using Kind = EntryAt::Kind;
using Why = UndoStep::Why;

// Whether the bytes of the file `part` are the whole of `whole` (or, with `prefix`,
// its beginning: a copy cut short).
bool ContentsWithin(const std::string& part, const std::string& whole, bool prefix) {
    std::ifstream first(PathFromUtf8(part), std::ios::binary);
    std::ifstream second(PathFromUtf8(whole), std::ios::binary);
    if (!first || !second) {
        return false;
    }
    constexpr std::streamsize kChunk = 1 << 16;
    std::string left(kChunk, '\0');
    std::string right(kChunk, '\0');
    for (;;) {
        first.read(left.data(), kChunk);
        second.read(right.data(), kChunk);
        const auto got = static_cast<std::size_t>(first.gcount());
        if (got > static_cast<std::size_t>(second.gcount()) ||
            left.compare(0, got, right, 0, got) != 0) {
            return false;
        }
        if (first.gcount() < kChunk) {
            return prefix || first.gcount() == second.gcount();
        }
    }
}

bool SameContents(const std::string& a, const std::string& b) {
    return ContentsWithin(a, b, false);
}

// The empty file a move makes to hold a name where the file system can neither
// refuse to replace nor link (exFAT, FAT), left there when the move was stopped.
bool EmptyPlaceholder(const JournalMove& move, const EntryAt& entry) {
    return entry.kind == Kind::kRegularFile && entry.identity.size == 0 && move.identity &&
           move.identity->size > 0;
}

// The copy an undo made across drives at the old place: a file of its own there,
// with the moved file's size and time.
bool UndoCopy(const JournalMove& move, const EntryAt& at_old) {
    return move.undo_started && move.identity && at_old.kind == Kind::kRegularFile &&
           SameFile(*move.identity, at_old.identity, false);
}

bool OneFileNumber(const EntryAt& a, const EntryAt& b, const std::string& path) {
    return a.kind == Kind::kRegularFile && b.kind == Kind::kRegularFile &&
           a.identity.device == b.identity.device && a.identity.file == b.identity.file &&
           FileNumbersKept(path);
}

void RemoveQuietly(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(PathFromUtf8(path), ignored);
}

}  // namespace

UndoRun::UndoRun(const UndoOptions& options, JournalWriter* journal, Custody custody)
    : options_(options),
      journal_(journal),
      custody_(std::move(custody)),
      disk_(options.dry_run ? CommandDisk::Planning() : CommandDisk::Acting(nullptr)) {
    counts_.dry_run = options.dry_run;
}

void UndoRun::MoveBack(const JournalMove& move, std::size_t number) {
    try {
        if (journal_ != nullptr) {
            Record(journal_->Undoing(number));
            PassStep("undo recorded");
        }
        // Found at its old place already: never moved (its run was stopped between
        // recording and making the move), or taken back by an undo stopped before it
        // could say so.
        const EntryAt at_old = Look(move.old_path);
        if (move.identity && (IsMovedFile(move, move.old_path, at_old) || UndoCopy(move, at_old))) {
            AlreadyBack(move, number, at_old);
            return;
        }
        const EntryAt at_new = Look(move.new_path);
        const std::string from = FindMovedFile(move, at_new);
        if (from.empty()) {
            Skip(move, at_new.kind == Kind::kNone ? Why::kNoLongerThere : Why::kReplaced);
            return;
        }
        if (EmptyPlaceholder(move, at_old)) {
            // The placeholder of a stopped undo holds the old name, or the run's own
            // where the new name is another spelling of the old: it goes first.
            RemoveLeftover(move.old_path, from, true);
        } else if (at_old.kind == Kind::kRegularFile && move.undo_started &&
                   SameContents(move.old_path, from)) {
            // A stopped undo's copy across drives, published before the original went.
            AlreadyBack(move, number, at_old);
            return;
        }
        TakeBack(move, number, from);
    } catch (const CommandError& error) {
        Failed(move.new_path, error.Message());
    } catch (const std::exception& error) {
        Failed(move.new_path, error.what());
    }
}

std::string UndoRun::FindMovedFile(const JournalMove& move, const EntryAt& at_new) {
    // A move stopped half-way through a hidden name (another spelling of one name,
    // a leftover stepped aside) left the file there. Looked at first: a hidden name
    // is only ever spelled one way, while a system that ignores case may still
    // answer for the new place by what another spelling of it held a moment ago.
    for (const std::string& hidden : move.hidden_names) {
        if (IsMovedFile(move, hidden, Look(hidden))) {
            return hidden;
        }
    }
    if (IsMovedFile(move, move.new_path, at_new)) {
        return move.new_path;
    }
    return {};
}

void UndoRun::TakeBack(const JournalMove& move, std::size_t number, const std::string& from) {
    if (Look(move.old_path).kind != Kind::kNone) {
        Skip(move, Why::kOldPlaceTaken);
        return;
    }
    // A folder emptied by the run may have been deleted since: it is made again.
    const std::string old_folder(FolderOf(move.old_path));
    if (!old_folder.empty() && !disk_->FolderExists(old_folder)) {
        disk_->CreateFolders(old_folder);
        if (options_.dry_run) {
            Report({.kind = UndoStep::Kind::kCreateFolder, .path = old_folder});
        }
    }
    if (!MoveFile(from, move)) {
        return;
    }
    if (options_.dry_run) {
        Report({.kind = UndoStep::Kind::kRestore, .path = from, .to = move.old_path});
    }
    const EntryAt arrived = Look(move.old_path);
    if (move.identity && !IsMovedFile(move, move.old_path, arrived) &&
        !SameFile(*move.identity, arrived.identity, false)) {
        // The system said yes, yet the file is not there: nothing more is touched.
        // Gone on the way: the system's word for a file not found, and where.
        Failed(move.new_path, SystemErrorText(ENOENT) + "\r\n[" + move.old_path + "]");
        return;
    }
    // A dry run moved nothing: the file's bytes are still where it was found.
    RemoveLeftovers(move, move.old_path, options_.dry_run ? from : move.old_path);
    Back(move, number, arrived);
}

bool UndoRun::MoveFile(const std::string& from, const JournalMove& move) {
    using Outcome = CommandDisk::MoveOutcome;
    Outcome outcome = Outcome::kMoved;
    if (options_.dry_run) {
        outcome = disk_->MoveFileUnlessOccupied(FoundFile{from, {}, false}, move.old_path);
        if (outcome == Outcome::kMoved) {
            planned_[move.old_path] = Look(from);
            planned_[from] = EntryAt{};
        }
    } else {
        MoveWatch watch;
        watch.before_hidden_name = [this](const std::string& path) {
            if (journal_ != nullptr) {
                Record(journal_->HiddenName(path));
            }
        };
        const MoveResult result = MoveCheckedFileNoReplace(from, move.old_path, watch);
        outcome = result == MoveResult::kTargetExists  ? Outcome::kTargetTaken
                  : result == MoveResult::kSourceInUse ? Outcome::kSourceInUse
                                                       : Outcome::kMoved;
        PassStep("moved back");
    }
    if (outcome == Outcome::kTargetTaken) {
        Skip(move, Why::kOldPlaceTaken);
    } else if (outcome == Outcome::kSourceInUse) {
        Skip(move, Why::kInUse);
    } else if (outcome != Outcome::kMoved) {
        Skip(move, Why::kNoLongerThere);
    }
    return outcome == Outcome::kMoved;
}

void UndoRun::AlreadyBack(const JournalMove& move, std::size_t number, const EntryAt& at_old) {
    RemoveLeftovers(move, move.old_path, move.old_path);
    Report({.kind = UndoStep::Kind::kAlreadyBack, .path = move.old_path});
    Back(move, number, at_old);
}

void UndoRun::RemoveLeftovers(const JournalMove& move, const std::string& keeper,
                              const std::string& keeper_bytes) {
    const EntryAt kept = Look(keeper);
    if (kept.kind != Kind::kRegularFile) {
        return;
    }
    // Under a hidden name of the move's: its placeholder, or a copy of the file,
    // whole or cut short. Anything else there is kept.
    for (const std::string& hidden : move.hidden_names) {
        if (hidden != keeper && Look(hidden).kind == Kind::kRegularFile &&
            ContentsWithin(hidden, keeper_bytes, true)) {
            RemoveLeftover(hidden, keeper, true);
        }
    }
    // At the new place, only what the move left: its placeholder, a whole copy of it
    // on another drive, or the file under a second name (a link made on the way).
    // A copy on the same drive is never taken for one: there the two names may be
    // one file, spelled in two ways a file system that ignores case takes as one.
    const EntryAt at_new = Look(move.new_path);
    if (move.new_path == keeper || at_new.kind != Kind::kRegularFile) {
        return;
    }
    if (at_new.identity.device != kept.identity.device) {
        if (EmptyPlaceholder(move, at_new) || SameContents(move.new_path, keeper_bytes)) {
            RemoveLeftover(move.new_path, keeper, true);
        }
    } else if (EmptyPlaceholder(move, at_new) && kept.identity.size > 0) {
        RemoveLeftover(move.new_path, keeper, true);
    } else if (OneFileNumber(at_new, kept, keeper)) {
        RemoveLeftover(move.new_path, keeper, false);
    }
}

// `other_file`: the leftover cannot be the keeper under another name, and goes at
// once; else it is one file number with it, maybe one entry named twice.
void UndoRun::RemoveLeftover(const std::string& path, const std::string& keeper, bool other_file) {
    if (MayNameOneEntry(path, keeper)) {
        // On a file system that ignores case the two may be one entry, whatever the
        // system said of either a moment ago: nothing is removed by that name.
        return;
    }
    Report({.kind = UndoStep::Kind::kRemoveLeftover, .path = path});
    if (options_.dry_run) {
        planned_[path] = EntryAt{};
        disk_->PlanRemoval(path);
        return;
    }
    if (other_file) {
        RemoveQuietly(path);
        PassStep("leftover removed");
        return;
    }
    // A second link to the file, or the one entry under another spelling of its
    // path: the leftover steps aside first, and goes only when the file is still at
    // its place after that; else it comes back.
    const std::string aside = AppendToFolder(FolderOf(path), TemporaryFileName());
    if (journal_ != nullptr) {
        Record(journal_->HiddenName(aside));
    }
    try {
        MoveFileNoReplace(path, aside);
    } catch (const CommandError&) {
        return;  // left as it is
    }
    PassStep("leftover stepped aside");
    if (LookAtEntry(keeper).kind == Kind::kRegularFile) {
        RemoveQuietly(aside);
        PassStep("leftover removed");
    } else {
        MoveFileNoReplace(aside, path);
    }
}

EntryAt UndoRun::Look(const std::string& path) const {
    if (options_.dry_run) {
        if (const auto planned = planned_.find(path); planned != planned_.end()) {
            return planned->second;
        }
    }
    return LookAtEntry(path);
}

bool UndoRun::IsMovedFile(const JournalMove& move, const std::string& path,
                          const EntryAt& entry) const {
    if (entry.kind != Kind::kRegularFile) {
        return false;
    }
    if (!move.identity) {
        return true;  // a first-format journal: whatever file is there
    }
    return SameFile(*move.identity, entry.identity, FileNumbersKept(path)) ||
           custody_.Vouches(path, entry.identity);
}

void UndoRun::RemoveFolder(const std::string& folder) {
    int error = 0;
    switch (disk_->RemoveFolderIfEmpty(folder, error)) {
        case CommandDisk::FolderRemoval::kRemoved:
            ++counts_.folders_removed;
            if (options_.dry_run) {
                Report({.kind = UndoStep::Kind::kRemoveFolder, .path = folder});
            }
            break;
        case CommandDisk::FolderRemoval::kNotEmpty:
            Report({.kind = UndoStep::Kind::kKeepFolder, .path = folder, .why = Why::kNotEmpty});
            break;
        case CommandDisk::FolderRemoval::kRefused:
            Report({.kind = UndoStep::Kind::kKeepFolder,
                    .path = folder,
                    .why = Why::kSystem,
                    .message = SystemErrorText(error)});
            break;
        case CommandDisk::FolderRemoval::kGone:
            break;
    }
}

void UndoRun::Finish(int not_back_before) {
    counts_.not_back = not_back_before - counts_.succeeded;
    if (journal_ != nullptr && counts_.not_back == 0) {
        Record(journal_->Undone(RunTimeNow().local));
    }
}

void UndoRun::Back(const JournalMove& move, std::size_t number, const EntryAt& at_old) {
    ++counts_.succeeded;
    if (journal_ != nullptr) {
        Record(journal_->Back(number, at_old.kind == Kind::kRegularFile
                                          ? std::optional<FileIdentity>(at_old.identity)
                                          : std::nullopt));
        PassStep("back recorded");
    }
    if (options_.moved_back && !options_.dry_run) {
        options_.moved_back(move);
    }
}

// A record that cannot be written costs no file: a later undo finds the file back at
// its old place by its identity.
void UndoRun::Record(int error) {
    if (error != 0 && counts_.record_error.empty()) {
        counts_.record_error = SystemErrorText(error);
    }
}

void UndoRun::Skip(const JournalMove& move, UndoStep::Why why) {
    ++counts_.skipped;
    Report({.kind = UndoStep::Kind::kSkip, .path = move.new_path, .to = move.old_path, .why = why});
}

void UndoRun::Failed(const std::string& path, const std::string& message) {
    ++counts_.failed;
    counts_.last_error = message;
    Report({.kind = UndoStep::Kind::kFail, .path = path, .why = Why::kSystem, .message = message});
}

void UndoRun::Report(const UndoStep& step) const {
    if (options_.report_step) {
        options_.report_step(step);
    }
}

}  // namespace musictidy
