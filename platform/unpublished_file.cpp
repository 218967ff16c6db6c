#include "platform/unpublished_file.h"

#ifndef _WIN32
// POSIX only: the Windows move copies under a hidden name of its own.

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/native_path.h"
#include "platform/no_replace_rename.h"
#include "platform/path_rules.h"
#include "platform/step_hook.h"
#include "platform/temporary_name.h"

namespace musictidy {

namespace {

int OpenUnnamed(const std::string& folder) {
    return open(NativePath(folder).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
}

bool TmpfileUnsupported(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

}  // namespace

UnpublishedFile::UnpublishedFile(
    const std::string& folder, bool without_tmpfile,
    const std::function<void(const std::string&)>* before_hidden_name) {
    if (!without_tmpfile) {
        const int unnamed = OpenUnnamed(folder);
        if (unnamed >= 0) {
            fd_.Reset(unnamed);
            return;
        }
        if (!TmpfileUnsupported(errno)) {
            error_ = errno;
            return;
        }
    }
    // A name of our own choosing, so that it can be told (and recorded) before it exists.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string hidden_path = AppendToFolder(folder, TemporaryFileName());
        if (before_hidden_name != nullptr && *before_hidden_name) {
            (*before_hidden_name)(hidden_path);
        }
        const int hidden =
            open(NativePath(hidden_path).c_str(),
                 O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0600);
        if (hidden >= 0) {
            fd_.Reset(hidden);
            hidden_path_ = hidden_path;
            PassStep("hidden copy made");
            return;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    error_ = errno;
}

UnpublishedFile::~UnpublishedFile() {
    if (!hidden_path_.empty()) {
        unlink(NativePath(hidden_path_).c_str());
    }
}

int UnpublishedFile::Publish(const std::string& target, const FileMoveSeams* seams) {
    if (hidden_path_.empty()) {
        return PublishUnnamed(target);
    }
    const int error = RenameNoReplace(hidden_path_, target, seams);
    if (error == 0) {
        hidden_path_.clear();
    }
    return error;
}

int UnpublishedFile::PublishUnnamed(const std::string& target) const {
    // linkat fails with EEXIST rather than replace. The /proc link needs no privilege,
    // unlike AT_EMPTY_PATH, which serves when /proc is not mounted.
    const std::string proc_link = "/proc/self/fd/" + std::to_string(fd_.Get());
    if (linkat(AT_FDCWD, proc_link.c_str(), AT_FDCWD, NativePath(target).c_str(),
               AT_SYMLINK_FOLLOW) == 0) {
        return 0;
    }
    const int error = errno;
    if (error != ENOENT || access("/proc/self/fd", F_OK) == 0) {
        return error;
    }
    return linkat(fd_.Get(), "", AT_FDCWD, NativePath(target).c_str(), AT_EMPTY_PATH) == 0 ? 0
                                                                                           : errno;
}

}  // namespace musictidy

#endif
