#pragma once

#include "model/command_ui.h"
#include "model/music_list.h"

namespace musictidy {

// Sort by artist: moves each listed file into a folder named after its English
// artist under a destination the user picks.
void SortByArtistCommand(const MusicList& list, CommandUi& ui);

}  // namespace musictidy
