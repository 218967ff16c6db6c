#include "platform/open_folder.h"

#include "platform/path_rules.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/native_path.h"
#endif

namespace musictidy {

namespace {

#ifndef _WIN32
#ifdef O_PATH
// Enough to name entries by: no right to read the folder's list is needed.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif
#endif

}  // namespace

void OpenFolder::Open(const std::string& folder) {
    fd_.Reset(-1);
    folder_ = folder;
#ifndef _WIN32
    if (!folder.empty() && !HoldsInvalidPathCharacter(folder)) {
        fd_.Reset(open(NativePath(folder).c_str(), kFolderFlags));
        struct stat info {};
        if (fd_.Valid() && fstat(fd_.Get(), &info) == 0) {
            device_ = static_cast<std::uint64_t>(info.st_dev);
            number_ = static_cast<std::uint64_t>(info.st_ino);
        } else {
            fd_.Reset(-1);
        }
    }
#endif
}

bool OpenFolder::StillAtItsPath() const {
#ifndef _WIN32
    struct stat info {};
    return fd_.Valid() && stat(NativePath(folder_).c_str(), &info) == 0 &&
           static_cast<std::uint64_t>(info.st_dev) == device_ &&
           static_cast<std::uint64_t>(info.st_ino) == number_;
#else
    return false;
#endif
}

bool OpenFolder::Holds(std::string_view path) const noexcept {
    return fd_.Valid() && !NamePartOf(path).empty() && FolderOf(path) == folder_;
}

}  // namespace musictidy
