#pragma once

#include <limits>

#include "model/music_list.h"

namespace musictidy {

// Gives the rows of a list that have no readings (a list loaded from a file) the
// readings their files' tags hold, where the files exist: with several reads in
// flight, as the scan reads. Only rows a suggestion could use them for are read:
// a Japanese name or artist with its English cell still empty, among the rows
// first_row to last_row (the rows a suggestion is made for).
void ReadListReadings(MusicList& list, int first_row = 1,
                      int last_row = std::numeric_limits<int>::max());

}  // namespace musictidy
