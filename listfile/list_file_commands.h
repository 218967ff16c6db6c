#pragma once

#include <cstddef>
#include <string>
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
    // The file was not UTF-8 but Windows' Japanese code page (932, the Shift_JIS of
    // Excel's "CSV (コンマ区切り)"), and was read as that; it is saved as UTF-8.
    bool read_as_windows_japanese = false;
};

// Load CSV: reads a list file the user picks into the music list.
ListFileLoad LoadListCommand(MusicList& list, CommandUi& ui);

// Writes the list to a file of the program's own (the list kept between
// sessions), whole or not at all; false when it could not be written.
bool KeepList(const MusicList& list, const std::string& path);

// Reads such a file back into the list, as Load CSV would; false, with the list
// unchanged, when there is none or it cannot be read.
bool ReadKeptList(MusicList& list, const std::string& path);

}  // namespace musictidy
