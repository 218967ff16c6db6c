#pragma once

#include <string>

#include "model/command_ui.h"
#include "model/music_list.h"

namespace musictidy {

// Open: lets the user pick the working folder. On a pick, `selected_folder`
// becomes its path and the choice is shown; on cancel nothing changes.
void OpenFolderCommand(CommandUi& ui, std::string& selected_folder);

// MP3 scan: lists every MP3 and M4A file (".mp3", ".m4a", in any case) under the
// working folder in the music list, in the walk's order, one row per file with
// its artist. Asked to stop, it throws CommandStopped after the file in hand,
// leaving the list part-written: the caller puts back the list it had.
void Mp3ScanCommand(const std::string& selected_folder, MusicList& list, CommandUi& ui);

}  // namespace musictidy
