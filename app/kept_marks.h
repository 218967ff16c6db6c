#pragma once

#include <string>
#include <string_view>

#include "model/music_list.h"

namespace musictidy {

// The marks of the suggested cells, kept beside the window's kept list as text: one
// line per mark, "row<TAB>column<TAB>source<TAB>cell text<TAB>alternative<TAB>numbered" under a
// first line naming the format.
std::string KeptMarksText(const MusicList& list);

// Puts the marks of such a text back on the list's cells, each only where the cell
// still holds the text it was marked with; lines it cannot read are passed over.
void ApplyKeptMarks(MusicList& list, std::string_view text);

}  // namespace musictidy
