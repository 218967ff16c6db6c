#pragma once

#include <functional>
#include <string>

#include "model/command_ui.h"
#include "model/music_list.h"

namespace musictidy {

// How many empty English cells a suggestion run filled, and how many texts it
// left because they could not be romanised.
struct SuggestCounts {
    int file_names_filled = 0;
    int artists_filled = 0;
    int not_romanised = 0;

    int Filled() const noexcept { return file_names_filled + artists_filled; }
};

// Data rows first..last, both included; rows outside the list are passed over.
struct RowRange {
    int first = 1;
    int last = 0x7FFFFFFF;
};

// Given to the command, makes it report each cell it would fill, one line each
// ("fill row N English file name: SOURCE -> SUGGESTION"; "skip ...: cannot
// romanise" for a text it cannot romanise), and change nothing.
struct SuggestPreview {
    std::function<void(const std::string& line)> report_line;
};

// English name suggestions: each blank English file name (column 3) gets the
// suggestion for the name without extension (column 2), each blank English artist
// (column 4) the one for the artist (column 5). A cell holding anything but spaces
// is never changed. Shows the counts. Throws CommandError when the dictionary
// cannot be loaded, before anything changed.
SuggestCounts SuggestCommand(MusicList& list, CommandUi& ui, RowRange rows = {});

// The same over the same rows, reporting each cell's line and changing nothing.
SuggestCounts SuggestCommand(MusicList& list, CommandUi& ui, const SuggestPreview& preview,
                             RowRange rows = {});

}  // namespace musictidy
