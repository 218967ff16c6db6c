#pragma once

#include <functional>
#include <string>

#include "model/command_ui.h"
#include "model/music_list.h"
#include "model/places.h"
#include "model/run_counts.h"
#include "reorganise/dry_run.h"

namespace musictidy {

// The file a row names, as Rename reads it: column 0, the separator unless column 0
// already ends with it, then column 1.
std::string ListedPath(const std::string& folder, const std::string& name);

// Rename: gives each listed MP3/M4A file the English name of its row, keeping
// folder and extension, writes the new names into column 1 and shows a summary.
// A row's failure is counted and the command goes on with the next row. Asked to
// stop, it stops before the next row and shows the summary of what it did.
// A real run is recorded, for undo, in the places' journal folder; the English
// names it used go to their names file.
RenameCounts RenameCommand(MusicList& list, CommandUi& ui, const Places& places);

// What a caller does once the files are moved (the list is its own again then),
// given the run's counts.
using AfterRename = std::function<void(const RenameCounts&)>;

// A real Rename as above, the caller's `beside` run on this thread once the files
// are moved and the summary is shown, while the run puts its journal and the names
// used away on threads of their own; what the user is told of those comes after.
// What `beside` throws is thrown on once they are put away.
RenameCounts RenameCommand(MusicList& list, CommandUi& ui, const Places& places,
                           const AfterRename& beside);

// The same checks and summary, reporting each row's line and changing nothing.
RenameCounts RenameCommand(MusicList& list, CommandUi& ui, const Places& places,
                           const DryRun& dry_run);

}  // namespace musictidy
