#pragma once

#include "model/command_ui.h"
#include "model/music_list.h"
#include "reorganise/dry_run.h"

namespace musictidy {

// How the rows of one sort ended.
struct SortCounts {
    int moved = 0;
    int incomplete = 0;  // no folder or no file name in the row
    int missing = 0;     // no such file, nor one named by the English name
    int taken = 0;       // something already at the target
    int links = 0;       // a symbolic link, left where it is
    int in_use = 0;      // held open by another program (Windows), left where it is
    int stopped_at = 0;  // the row the user stopped the run before; 0 when it ran to its end
};

// Sort by artist: moves each listed file into a folder named after its English
// artist under a destination the user picks. The first failure ends the command.
// Asked to stop, it stops before the next row and says it stopped instead of
// that it is complete.
SortCounts SortByArtistCommand(const MusicList& list, CommandUi& ui);

// The same checks and messages, reporting each row's line and changing nothing.
SortCounts SortByArtistCommand(const MusicList& list, CommandUi& ui, const DryRun& dry_run);

}  // namespace musictidy
