#pragma once

#include <string>
#include <unordered_map>

#include "model/music_list.h"
#include "reorganise/journal_reader.h"

namespace musictidy {

// Keeps the list's file names in step with an undo of a rename: a row that names
// a file the undo moved back gets its old name in column 1 again, so the list
// matches the disk. (A sort never changed the list.)
class ListFollowsUndo {
public:
    ListFollowsUndo(MusicList& list, const Journal& journal);

    void MovedBack(const JournalMove& move);

private:
    MusicList& list_;
    bool renames_;
    std::unordered_map<std::string, int> rows_;  // the listed path of each row
};

}  // namespace musictidy
