#pragma once

#include "model/command_ui.h"
#include "model/music_list.h"

namespace musictidy {

// Rename: gives each listed MP3/M4A file the English name of its row, keeping
// folder and extension, writes the new names into column 1 and shows a summary.
void RenameCommand(MusicList& list, CommandUi& ui);

}  // namespace musictidy
