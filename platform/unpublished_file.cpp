#include "platform/unpublished_file.h"

#ifndef _WIN32
// POSIX only: the Windows move copies under a hidden name of its own.

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/name_bytes.h"
#include "platform/native_path.h"
#include "platform/no_replace_rename.h"
#include "platform/path_rules.h"

namespace musictidy {

namespace {

int OpenUnnamed(const std::string& folder) {
    return open(NativePath(folder).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
}

bool TmpfileUnsupported(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

}  // namespace

UnpublishedFile::UnpublishedFile(const std::string& folder, bool without_tmpfile) {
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
    std::string pattern = NameBytesFromText(AppendToFolder(folder, ".musictidy-XXXXXX"));
    const int hidden = mkostemp(pattern.data(), O_CLOEXEC);
    if (hidden < 0) {
        error_ = errno;
        return;
    }
    fd_.Reset(hidden);
    hidden_path_ = TextFromNameBytes(pattern);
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
