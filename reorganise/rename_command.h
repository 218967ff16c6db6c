#pragma once

#include "model/command_ui.h"
#include "model/music_list.h"
#include "reorganise/dry_run.h"

namespace musictidy {

// How the rows of one rename ended.
struct RenameCounts {
    int succeeded = 0;
    int failed = 0;
    int skipped = 0;
    int missing = 0;  // of the skipped rows, those whose file was not there
};

// Rename: gives each listed MP3/M4A file the English name of its row, keeping
// folder and extension, writes the new names into column 1 and shows a summary.
// A row's failure is counted and the command goes on with the next row.
RenameCounts RenameCommand(MusicList& list, CommandUi& ui);

// The same checks and summary, reporting each row's line and changing nothing.
RenameCounts RenameCommand(MusicList& list, CommandUi& ui, const DryRun& dry_run);

}  // namespace musictidy
