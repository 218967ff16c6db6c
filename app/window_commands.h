#pragma once

#include <functional>
#include <string>

#include "listfile/list_file_commands.h"
#include "model/command_ui.h"
#include "model/music_list.h"
#include "model/places.h"
#include "reorganise/rename_command.h"
#include "reorganise/sort_command.h"
#include "scan/scan_commands.h"

namespace musictidy {

// The commands behind the window's buttons. The window runs the real ones, with
// what they keep in `places`; a test may put others in their place.
struct WindowCommands {
    explicit WindowCommands(const Places& places)
        : rename([places](MusicList& list, CommandUi& ui) { RenameCommand(list, ui, places); }),
          sort_by_artist([places](const MusicList& list, CommandUi& ui) {
              SortByArtistCommand(list, ui, places);
          }) {}

    std::function<void(CommandUi&, std::string&)> open_folder =
        [](CommandUi& ui, std::string& folder) { OpenFolderCommand(ui, folder); };
    std::function<void(const std::string&, MusicList&, CommandUi&)> mp3_scan =
        [](const std::string& folder, MusicList& list, CommandUi& ui) {
            Mp3ScanCommand(folder, list, ui);
        };
    std::function<void(const MusicList&, CommandUi&)> save_list =
        [](const MusicList& list, CommandUi& ui) { SaveListCommand(list, ui); };
    std::function<void(MusicList&, CommandUi&)> load_list = [](MusicList& list, CommandUi& ui) {
        if (LoadListCommand(list, ui).read_as_windows_japanese) {
            ui.Tell({.kind = Notice::Kind::kListWasWindowsJapanese});
        }
    };
    std::function<void(MusicList&, CommandUi&)> rename;
    std::function<void(const MusicList&, CommandUi&)> sort_by_artist;
};

}  // namespace musictidy
