#pragma once

#include <cstddef>
#include <vector>

#include "model/command_ui.h"
#include "model/music_list.h"

namespace musictidy {

// Save CSV: writes the music list's data rows to a list file the user names.
void SaveListCommand(const MusicList& list, CommandUi& ui);

// What a load noticed in the file beyond what it loaded.
struct ListFileLoad {
    // Data lines with text in a field beyond the sixth (counted from 1, the
    // header being line 1), as a spreadsheet writes when it splits a cell; that
    // text was ignored. Empty fields at a line's end are not counted.
    std::vector<std::size_t> over_long_lines;
};

// Load CSV: reads a list file the user picks into the music list.
ListFileLoad LoadListCommand(MusicList& list, CommandUi& ui);

}  // namespace musictidy
