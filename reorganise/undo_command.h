#pragma once

#include <functional>
#include <string>

#include "model/command_ui.h"

namespace musictidy {

// How the files of one undo ended, and the folders it removed.
struct UndoCounts {
    int succeeded = 0;
    int failed = 0;
    int skipped = 0;
    int folders_removed = 0;
};

struct UndoOptions {
    // Changes nothing and leaves the journal as it is; reports what would happen.
    bool dry_run = false;
    // One line for each file and folder: "restore NEW -> OLD", "create folder F"
    // and "remove folder F" (dry runs only), "skip NEW: reason", "fail NEW: message",
    // "keep folder F: reason".
    std::function<void(const std::string& line)> report_line;
};

// Undo: takes the run a journal recorded back. Moves each file from its new place
// to its old one, newest first, with the move that never replaces anything (making
// its old folder again if it was deleted since); passes
// over, with the reason, a file no longer at its new place or whose old place is
// taken again; then removes the folders the run created, where they are empty;
// shows a summary like Rename's and marks the journal undone. Throws CommandError,
// before anything moves, when the journal cannot be read or was undone already.
UndoCounts UndoCommand(const std::string& journal_path, CommandUi& ui, const UndoOptions& options);

// The newest journal in the journal folder; throws CommandError when there is none.
std::string LatestJournal();

}  // namespace musictidy
