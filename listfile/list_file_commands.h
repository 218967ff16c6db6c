#pragma once

#include "model/command_ui.h"
#include "model/music_list.h"

namespace musictidy {

// Save CSV: writes the music list's data rows to a list file the user names.
void SaveListCommand(const MusicList& list, CommandUi& ui);

// Load CSV: reads a list file the user picks into the music list.
void LoadListCommand(MusicList& list, CommandUi& ui);

}  // namespace musictidy
