#pragma once

#include <functional>
#include <string>

#include "model/command_ui.h"
#include "platform/command_error.h"
#include "reorganise/journal_reader.h"
#include "reorganise/undo_refused.h"
#include "reorganise/undo_step.h"

namespace musictidy {

struct UndoOptions {
    // Changes nothing and leaves the journal as it is; reports what would happen.
    bool dry_run = false;
    // Told of each step with a file or folder, and of what is to be noted about
    // the journal itself.
    std::function<void(const UndoStep& step)> report_step;
    // Told which run is about to be taken back, before anything moves; answering
    // false ends the undo with nothing changed.
    std::function<bool(const Journal& journal)> confirm = {};
    // Told of each move that is back (a real undo only): the window's list follows.
    std::function<void(const JournalMove& move)> moved_back = {};
};

// Undo: takes the run a journal recorded back, holding the journal's lock so that
// neither the run nor another undo can act on it meanwhile. Moves each file from
// its new place to its old one, newest first, with the move that never replaces
// anything (making its old folder again if it was deleted since), and records each
// move it took back in the journal, so a later undo takes back only the rest.
// Passes over, with the reason, a file no longer at its new place, one replaced
// there by another file (by its recorded identity), or one whose old place is
// taken again; a file found back at its old place already counts as taken back.
// Asked to stop, it stops after the file in hand, with what it took back recorded.
// Then removes the folders the run created, where they are empty; tells its counts
// (Notice kUndoFinished); and marks the journal undone once every move is back. Throws
// CommandError, before anything moves, when the journal cannot be read; and
// UndoRefused when it is in use by a run or another undo, was undone already, or
// records a run that could not be recorded.
UndoCounts UndoCommand(const std::string& journal_path, CommandUi& ui, const UndoOptions& options);

// The journal of the newest run not undone yet, so that undo after undo steps back
// run by run (the window and the command line alike, each naming the run before it
// starts); throws UndoRefused when there is none, or when the newest run could
// not record one (an older run is then named explicitly).
std::string LatestJournal(const std::string& journal_folder);

}  // namespace musictidy
