#pragma once

#include "model/command_ui.h"
#include "model/music_list.h"
#include "model/places.h"
#include "model/run_counts.h"
#include "reorganise/dry_run.h"

namespace musictidy {

// Sort by artist: moves each listed file into a folder named after its English
// artist under a destination the user picks. The first failure ends the command.
// Asked to stop, it stops before the next row and says it stopped instead of
// that it is complete.
// Recorded and remembered in the places as Rename is.
SortCounts SortByArtistCommand(const MusicList& list, CommandUi& ui, const Places& places);

// The same checks and messages, reporting each row's line and changing nothing.
SortCounts SortByArtistCommand(const MusicList& list, CommandUi& ui, const Places& places,
                               const DryRun& dry_run);

}  // namespace musictidy
