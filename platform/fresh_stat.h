#pragma once

#ifndef _WIN32

#include <fcntl.h>
#include <sys/stat.h>

namespace musictidy {

// fstatat that asks the file system itself rather than the kernel's cache of it.
// A FUSE file system that ignores case (exFAT on many desktops) is cached by each
// spelling of a path: after a move through "Queen/a.mp3" the kernel may still answer
// for "queen/a.mp3" what was there before. Local file systems answer as fstatat.
// `folder` is AT_FDCWD for a whole path; `flags` as fstatat's. Returns 0 or -1 with
// errno set.
int FreshStat(int folder, const char* path, struct stat& info, int flags);

// FreshStat of a whole path, not following a symbolic link at its end.
inline int FreshLstat(const char* path, struct stat& info) {
    return FreshStat(AT_FDCWD, path, info, AT_SYMLINK_NOFOLLOW);
}

// FreshStat of a whole path, following links.
inline int FreshStat(const char* path, struct stat& info) {
    return FreshStat(AT_FDCWD, path, info, 0);
}

}  // namespace musictidy

#endif
