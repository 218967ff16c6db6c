#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/unique_fd.h"

namespace musictidy {

// A folder held open while a command looks at and moves the files in it: each
// call then names a file by its name in the folder, and the system does not walk
// the whole path again for every file. Holds nothing on Windows, or where the
// folder cannot be opened: every call then takes the whole path, as it would
// without one.
class OpenFolder {
public:
    // Holds `folder` (as FolderOf gives it), letting go of the one held before.
    void Open(const std::string& folder);

    // Whether `path` names an entry directly in the folder held.
    bool Holds(std::string_view path) const noexcept;
    // Whether `folder` is the folder held.
    bool Is(std::string_view folder) const noexcept { return fd_.Valid() && folder == folder_; }

    // Whether the folder held is still the one its path names: another program may
    // have renamed it away and put another folder, or a link, in its place.
    bool StillAtItsPath() const;

    // The descriptor calls take the name relative to; -1 when nothing is held.
    int Fd() const noexcept { return fd_.Get(); }

private:
    std::string folder_;
    UniqueFd fd_;
    std::uint64_t device_ = 0;  // of the folder held
    std::uint64_t number_ = 0;
};

}  // namespace musictidy
