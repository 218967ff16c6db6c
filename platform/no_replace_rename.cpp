#include "platform/no_replace_rename.h"

#ifndef _WIN32
// POSIX only: the Windows move has MoveFileEx without MOVEFILE_REPLACE_EXISTING.

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/fresh_stat.h"
#include "platform/native_path.h"
#include "platform/step_hook.h"
#include "platform/unique_fd.h"

namespace musictidy {

namespace {

bool Refuses(const FileMoveSeams* seams, bool FileMoveSeams::*what) {
    return seams != nullptr && seams->*what;
}

int RenameAtomically(const std::string& from, const std::string& to, const FileMoveSeams* seams) {
    if (Refuses(seams, &FileMoveSeams::without_renameat2)) {
        return EINVAL;
    }
    return renameat2(AT_FDCWD, NativePath(from).c_str(), AT_FDCWD, NativePath(to).c_str(),
                     RENAME_NOREPLACE) == 0
               ? 0
               : errno;
}

bool SameFile(const std::string& path, const struct stat& expected) {
    struct stat info {};
    return FreshLstat(NativePath(path).c_str(), info) == 0 && info.st_dev == expected.st_dev &&
           info.st_ino == expected.st_ino;
}

int Link(const std::string& from, const std::string& to, const FileMoveSeams* seams) {
    if (Refuses(seams, &FileMoveSeams::without_links)) {
        return EPERM;
    }
    return link(NativePath(from).c_str(), NativePath(to).c_str()) == 0 ? 0 : errno;
}

// After the link: when the old name cannot be removed, the new link is taken back,
// so the file stays where it was.
int UnlinkOldName(const std::string& from, const std::string& to) {
    if (unlink(NativePath(from).c_str()) == 0) {
        return 0;
    }
    const int error = errno;
    struct stat info {};
    if (FreshLstat(NativePath(from).c_str(), info) == 0 && SameFile(to, info)) {
        unlink(NativePath(to).c_str());
    }
    return error;
}

// Still the empty file this call made: nobody replaced it or wrote to it.
bool StillOurPlaceholder(const std::string& path, const struct stat& reserved) {
    struct stat info {};
    return FreshLstat(NativePath(path).c_str(), info) == 0 && S_ISREG(info.st_mode) &&
           info.st_dev == reserved.st_dev && info.st_ino == reserved.st_ino && info.st_size == 0;
}

void RemoveIfOurPlaceholder(const std::string& path, const struct stat& reserved) {
    if (StillOurPlaceholder(path, reserved)) {
        unlink(NativePath(path).c_str());
    }
}

int RenameOverPlaceholder(const std::string& from, const std::string& to,
                          const FileMoveSeams* seams) {
    UniqueFd placeholder(open(NativePath(to).c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW,
                              0600));
    if (!placeholder.Valid()) {
        return errno;  // EEXIST when anything is there, a dangling link included
    }
    struct stat reserved {};
    if (fstat(placeholder.Get(), &reserved) != 0) {
        const int error = errno;
        placeholder.Close();
        unlink(NativePath(to)
                   .c_str());  // fstat of a file just opened fails only on a broken file system
        return error;
    }
    // Closed before the rename: some file systems will not rename over an open file.
    placeholder.Close();
    PassStep("placeholder made");
    if (seams != nullptr && seams->after_reserving_target) {
        seams->after_reserving_target();
    }
    if (!StillOurPlaceholder(to, reserved)) {
        return EEXIST;  // someone else's now: left as it is
    }
    if (rename(NativePath(from).c_str(), NativePath(to).c_str()) != 0) {
        const int error = errno;
        RemoveIfOurPlaceholder(to, reserved);
        return error;
    }
    return 0;
}

bool RenameNoReplaceUnsupported(int error) {
    return error == EINVAL || error == ENOSYS;
}

bool LinksUnsupported(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
}

}  // namespace

int RenameNoReplace(const std::string& from, const std::string& to, const FileMoveSeams* seams) {
    const int error = RenameAtomically(from, to, seams);
    if (!RenameNoReplaceUnsupported(error)) {
        return error;
    }
    // A hard link fails rather than replace.
    const int link_error = Link(from, to, seams);
    if (link_error == 0) {
        PassStep("linked");
        return UnlinkOldName(from, to);
    }
    if (!LinksUnsupported(link_error)) {
        return link_error;
    }
    return RenameOverPlaceholder(from, to, seams);
}

}  // namespace musictidy

#endif
