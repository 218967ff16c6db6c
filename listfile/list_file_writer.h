#pragma once

#include <string>

#include "model/music_list.h"

namespace musictidy {

// The list file's bytes for a music list: the UTF-8 byte-order mark, the fixed
// header line, then one line per data row (rows 1 and up) with the cells of
// columns 0 to 5, each in double quotes with inner quotes doubled, separated by
// commas; every line ends in CR LF. The format cannot keep a line break inside
// a cell, so each CR LF, CR or LF in a cell is written as one space. The bytes
// are always well-formed UTF-8: in a cell that is not, each stray byte is written
// as its escape (see platform/name_bytes.h), as the core keeps such file names.
std::string WriteListFile(const MusicList& list);

}  // namespace musictidy
