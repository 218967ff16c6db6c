#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/file_identity.h"
#include "reorganise/command_disk.h"
#include "reorganise/custody.h"
#include "reorganise/journal_reader.h"
#include "reorganise/undo_command.h"

namespace musictidy {

class JournalWriter;

// The work of one undo, move by move: finds where each recorded file is now, from
// every place its run or an earlier undo may have left it (its new place, its old
// one, the hidden names the journal holds), takes it back, and clears away what a
// stopped move or undo left beside it (an empty placeholder, a second copy, a part
// of a copy). Every step is recorded in the journal before it is taken. A dry run
// asks the same questions of the disk as the real undo would leave it, and changes
// nothing.
class UndoRun {
public:
    UndoRun(const UndoOptions& options, JournalWriter* journal, Custody custody);

    // The `number`-th move of the run (from 1), unless an undo took it back already.
    void MoveBack(const JournalMove& move, std::size_t number);
    void RemoveFolder(const std::string& folder);
    // The user stopped the undo before the move in hand.
    void Stopped() { counts_.stopped = true; }
    // Records that every move is back, unless some are not.
    void Finish(int not_back_before);

    const UndoCounts& Counts() const noexcept { return counts_; }

private:
    // Where the file is to be taken back from; empty when it is at no place it may be.
    std::string FindMovedFile(const JournalMove& move, const EntryAt& at_new);
    void TakeBack(const JournalMove& move, std::size_t number, const std::string& from);
    bool ClearOldPlace(const JournalMove& move, const std::string& from);
    bool MoveFile(const std::string& from, const JournalMove& move);
    void AlreadyBack(const JournalMove& move, std::size_t number, const EntryAt& at_old);
    // `keeper_bytes`: where the kept file's bytes are to be read (a dry run moved none).
    void RemoveLeftovers(const JournalMove& move, const std::string& keeper,
                         const std::string& keeper_bytes);
    void RemoveLeftover(const std::string& path, const std::string& keeper, bool other_file);

    // What is at `path`: on a dry run, as the undo so far would have left it.
    EntryAt Look(const std::string& path) const;
    // Whether `entry` at `path` is the file the move moved.
    bool IsMovedFile(const JournalMove& move, const std::string& path, const EntryAt& entry) const;

    void Back(const JournalMove& move, std::size_t number, const EntryAt& at_old);
    // What a record's writing said: the first error is told in the summary.
    void Record(int error);
    void Skip(const JournalMove& move, UndoStep::Why why);
    void Failed(const std::string& path, const std::string& message);
    void Report(const UndoStep& step) const;

    const UndoOptions& options_;
    JournalWriter* journal_;  // none on a dry run
    const Custody custody_;
    std::unique_ptr<CommandDisk> disk_;
    std::unordered_map<std::string, EntryAt> planned_;  // dry run: what the undo would leave
    UndoCounts counts_;
};

}  // namespace musictidy
