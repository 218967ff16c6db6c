#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/music_list.h"

namespace musictidy {

// Keeps the window's list, with its unsaved edits and the marks of its suggested
// cells, in the state folder as it is edited, so the next session can bring it back, after a crash
// too. At start the list the last session kept becomes the one to restore; from then on this
// session's list is kept beside it.
class ListKeeper {
public:
    // `folder`: the program's state folder (empty: nothing is kept).
    explicit ListKeeper(std::string folder);

    // Writes the list when it changed since it was last written.
    void Keep(const MusicList& list);
    // The list the last session kept, on `base`'s header row; nothing when there
    // is none.
    std::optional<MusicList> LastSessionsList(MusicList base) const;

private:
    std::string folder_;
    std::string current_;
    std::string previous_;
    std::string current_marks_;
    std::string previous_marks_;
    std::uint64_t kept_revision_;
};

}  // namespace musictidy
