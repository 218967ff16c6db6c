#pragma once

#include <string>
#include <string_view>

#include "model/music_list.h"

namespace musictidy {

// Where WriteListBack put the list.
struct ListWriteBack {
    std::string path;
    bool in_place = false;
};

// Writes a changed music list back for the list file it was loaded from, never at
// a loss: the file is rewritten in place only when its bytes are, right now,
// exactly `as_loaded`, what the writer made of the list as it was loaded (taken
// with WriteListFile before the list was changed), so the rewrite
// drops nothing the writer cannot keep (a header of the user's own, columns after
// the sixth, a line break inside a quoted cell, other quoting or line ends).
// Otherwise the file stays as it is and the list goes beside it, to a new file
// "NAME.<tag>.csv" ("NAME.<tag>-2.csv", ... when that is taken). Throws
// CommandError as Save CSV does.
ListWriteBack WriteListBack(const std::string& list_file, std::string_view as_loaded,
                            const MusicList& changed, std::string_view tag);

}  // namespace musictidy
