#pragma once

#include <string>

#include "model/command_ui.h"
#include "model/music_list.h"
#include "reorganise/dry_run.h"

namespace musictidy {

// How the rows of one rename ended.
struct RenameCounts {
    int succeeded = 0;
    int failed = 0;
    int skipped = 0;
    // Of the skipped rows: the file was not there; the new name was taken; it was
    // the old name; there was no English name (or nothing left of it once cleaned).
    // The rest were no MP3 or M4A file.
    int missing = 0;
    int taken = 0;
    int same_name = 0;
    int no_english_name = 0;
    int links = 0;       // a symbolic link
    int in_use = 0;      // held open by another program (Windows)
    int stopped_at = 0;  // the row the user stopped the run before; 0 when it ran to its end
};

// The file a row names, as Rename reads it: column 0, the separator unless column 0
// already ends with it, then column 1.
std::string ListedPath(const std::string& folder, const std::string& name);

// Rename: gives each listed MP3/M4A file the English name of its row, keeping
// folder and extension, writes the new names into column 1 and shows a summary.
// A row's failure is counted and the command goes on with the next row. Asked to
// stop, it stops before the next row and shows the summary of what it did.
RenameCounts RenameCommand(MusicList& list, CommandUi& ui);

// The same checks and summary, reporting each row's line and changing nothing.
RenameCounts RenameCommand(MusicList& list, CommandUi& ui, const DryRun& dry_run);

}  // namespace musictidy
