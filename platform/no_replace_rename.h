#pragma once

#include <string>

#include "platform/file_move.h"

namespace musictidy {

// Gives the file at `from` the name `to` on one file system, never replacing
// anything at `to`, by the best way the file system offers:
//   1. renameat2 with RENAME_NOREPLACE;
//   2. where that is refused (EINVAL, ENOSYS: NFS, sshfs, FUSE), a hard link, which
//      fails rather than replace, then the old name removed;
//   3. where hard links are refused too (EPERM, EOPNOTSUPP, ENOSYS: FAT, exFAT),
//      the name reserved by creating an empty placeholder with O_CREAT | O_EXCL,
//      checked to be still our placeholder (device, inode, size 0), then the file
//      renamed over it. A failed rename removes the placeholder, if still ours.
// Each call finds its way from the errors, so one run may cross file systems.
// Route 3 leaves one narrow window: another program that replaces our placeholder
// between the check and the rename loses its file to ours.
// Returns 0 or an errno; EEXIST when anything is at `to`. POSIX only.
int RenameNoReplace(const std::string& from, const std::string& to, const FileMoveSeams* seams);

}  // namespace musictidy
