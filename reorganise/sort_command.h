#pragma once

#include "model/command_ui.h"
#include "model/music_list.h"
#include "reorganise/dry_run.h"

namespace musictidy {

// Sort by artist: moves each listed file into a folder named after its English
// artist under a destination the user picks. The first failure ends the command.
// Asked to stop, it stops before the next row and says it stopped instead of
// that it is complete.
SortCounts SortByArtistCommand(const MusicList& list, CommandUi& ui);

// The same checks and messages, reporting each row's line and changing nothing.
SortCounts SortByArtistCommand(const MusicList& list, CommandUi& ui, const DryRun& dry_run);

}  // namespace musictidy
