#include "platform/file_move.h"

#ifndef _WIN32
// Windows: file_move_win32.cpp.

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/command_error.h"
#include "platform/file_system.h"
#include "platform/fresh_stat.h"
#include "platform/native_path.h"
#include "platform/no_replace_rename.h"
#include "platform/path_rules.h"
#include "platform/path_text.h"
#include "platform/step_hook.h"
#include "platform/system_error_text.h"
#include "platform/temporary_name.h"
#include "platform/unique_fd.h"
#include "platform/unpublished_file.h"

namespace musictidy {

namespace {

[[noreturn]] void Fail(const std::string& text, const std::string& path) {
    throw CommandError(text + "\r\n[" + path + "]");
}

[[noreturn]] void FailFolderMissing(const std::string& path) {
    Fail("指定されたパスが見つかりません", path);
}

[[noreturn]] void FailSourceMissing(const std::string& source) {
    Fail("指定されたファイルが見つかりません ", source);
}

[[noreturn]] void FailTargetExists(const std::string& target) {
    Fail("指定されたファイルは既に存在します", target);
}

// The path itself when it is absolute already (as every command's are), else the
// absolute form kept in `storage`: a move is made for every row, uncopied.
const std::string& MakeAbsolute(const std::string& path, std::string& storage) {
    if (HoldsInvalidPathCharacter(path)) {
        Fail("パスに無効な文字が含まれています", path);
    }
    if (!path.empty() && path.front() == '/') {
        return path;
    }
    storage = AbsolutePath(path);
    return storage;
}

// Finds which part of the move is missing, for an operation that said ENOENT or ENOTDIR.
[[noreturn]] void FailMissingPart(int error, const std::string& source, const std::string& target) {
    if (!FolderExists(std::string(FolderOf(source)))) {
        FailFolderMissing(source);
    }
    if (!FileExists(source)) {
        FailSourceMissing(source);
    }
    if (!FolderExists(std::string(FolderOf(target)))) {
        FailFolderMissing(target);
    }
    Fail(SystemErrorText(error), source);
}

[[noreturn]] void FailMove(int error, const std::string& source, const std::string& target) {
    if (error == EEXIST || error == ENOTEMPTY) {
        FailTargetExists(target);
    }
    if (error == ENOENT || error == ENOTDIR) {
        FailMissingPart(error, source, target);
    }
    Fail(SystemErrorText(error), source);
}

// The checks before the move: the source must be a regular file. Whether the
// target is free is left to the move itself, which refuses atomically (EEXIST),
// and a missing target folder shows up as ENOENT from it; both are named then.
void CheckBeforeMove(const std::string& source, const std::string& target) {
    struct stat info {};
    if (FreshStat(NativePath(source).c_str(), info) != 0) {
        FailMove(errno, source, target);
    }
    if (!S_ISREG(info.st_mode)) {
        FailSourceMissing(source);
    }
}

// Before copying a whole file: is something at the target already?
bool TargetOccupied(const std::string& source, const std::string& target) {
    struct stat info {};
    if (FreshLstat(NativePath(target).c_str(), info) == 0) {
        return true;
    }
    if (errno != ENOENT) {
        FailMove(errno, source, target);
    }
    return false;
}

// Reads and writes until the end, on EINTR retrying. Returns 0 or an errno.
int CopyData(int from, int to, const FileMoveSeams* seams) {
    constexpr std::size_t kBufferSize = 1 << 20;
    const auto buffer = std::make_unique<char[]>(kBufferSize);
    int write_number = 0;
    for (;;) {
        const ssize_t got = read(from, buffer.get(), kBufferSize);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (got == 0) {
            return 0;
        }
        for (ssize_t done = 0; done < got;) {
            ++write_number;
            if (seams != nullptr && seams->write_error) {
                if (const int injected = seams->write_error(write_number); injected != 0) {
                    return injected;
                }
            }
            const ssize_t put =
                write(to, buffer.get() + done, static_cast<std::size_t>(got - done));
            if (put < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return errno;
            }
            done += put;
        }
    }
}

// What a file system says when it cannot keep an attribute: FAT and exFAT refuse
// permission bits they cannot hold, some FUSE file systems have no such calls.
bool CannotKeep(int error) {
    return error == EPERM || error == ENOSYS || error == EOPNOTSUPP;
}

// Owner and group where we may set them (as mv does); the permission bits, dropping
// set-user-ID and set-group-ID when the owner could not be kept; both times. Where
// the file system cannot keep bits or times the copy goes without them, as with mv.
int CopyAttributes(int to, const struct stat& source_info) {
    const bool owner_kept = fchown(to, source_info.st_uid, source_info.st_gid) == 0;
    const mode_t mode = source_info.st_mode & (owner_kept ? 07777 : 01777);
    if (fchmod(to, mode) != 0 && !CannotKeep(errno)) {
        return errno;
    }
    const struct timespec times[2] = {source_info.st_atim, source_info.st_mtim};
    if (futimens(to, times) != 0 && !CannotKeep(errno)) {
        return errno;
    }
    return 0;
}

void SyncFolder(const std::string& folder) {
    const UniqueFd handle(open(NativePath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.Valid()) {
        fsync(handle.Get());  // best effort: some file systems cannot sync a folder
    }
}

// Takes a published copy back where the source could not be removed after it,
// while it is still the copy this move made.
void RemovePublishedCopy(int copy_fd, const std::string& target) {
    struct stat copy_info {};
    struct stat target_info {};
    if (fstat(copy_fd, &copy_info) == 0 &&
        FreshLstat(NativePath(target).c_str(), target_info) == 0 &&
        copy_info.st_dev == target_info.st_dev && copy_info.st_ino == target_info.st_ino) {
        unlink(NativePath(target).c_str());
        PassStep("copy taken back");
    }
}

// Across file systems: a complete copy appears under the target's name at once, or
// not at all; the source goes only after that.
void CopyThenDelete(const std::string& source, const std::string& target,
                    const FileMoveSeams* seams, const MoveWatch* watch) {
    const UniqueFd input(
        open(NativePath(source).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW));
    if (!input.Valid()) {
        if (errno == ELOOP) {
            FailSourceMissing(source);  // a symbolic link is no file to move
        }
        FailMove(errno, source, target);
    }
    struct stat info {};
    if (fstat(input.Get(), &info) != 0) {
        Fail(SystemErrorText(errno), source);
    }
    if (!S_ISREG(info.st_mode)) {
        FailSourceMissing(source);
    }
    const std::string folder(FolderOf(target));
    UnpublishedFile copy(folder, seams != nullptr && seams->without_tmpfile,
                         watch != nullptr ? &watch->before_hidden_name : nullptr);
    if (copy.Error() != 0) {
        FailMove(copy.Error(), source, target);
    }
    int error = CopyData(input.Get(), copy.Fd(), seams);
    if (error == 0) {
        error = CopyAttributes(copy.Fd(), info);
    }
    if (error == 0 && fsync(copy.Fd()) != 0) {
        error = errno;
    }
    PassStep("copy written");
    if (error == 0) {
        error = copy.Publish(target, seams);
    }
    if (error != 0) {
        FailMove(error, source, target);
    }
    PassStep("copy published");
    SyncFolder(folder);
    if (unlink(NativePath(source).c_str()) != 0) {
        const int unlink_error = errno;
        RemovePublishedCopy(copy.Fd(), target);
        Fail(SystemErrorText(unlink_error), source);
    }
    PassStep("source removed");
}

// On a case-insensitive file system "Queen/a.mp3" and "queen/a.mp3" name one file:
// the target is taken by the source itself. Device and inode cannot tell (FUSE gives
// each spelling an inode of its own), so the file steps aside to a hidden name in its
// folder first: when the target is free then, it was the source, and the file takes
// the target's name; else the file goes back, and the target is another file's.
// Returns 0, EEXIST or another errno.
int MoveToOtherSpelling(const std::string& source, const std::string& target,
                        const FileMoveSeams* seams, const MoveWatch* watch) {
    const std::string aside = AppendToFolder(FolderOf(source), TemporaryFileName());
    if (watch != nullptr && watch->before_hidden_name) {
        watch->before_hidden_name(aside);
    }
    int error = RenameNoReplace(source, aside, seams);
    if (error != 0) {
        return error;
    }
    PassStep("stepped aside");
    error = RenameNoReplace(aside, target, seams);
    if (error == 0) {
        return 0;
    }
    if (const int back = RenameNoReplace(aside, source, seams); back != 0) {
        Fail(SystemErrorText(back), aside);  // the file is whole, under the hidden name
    }
    return error;
}

bool OtherSpellingOfOnePath(const std::string& a, const std::string& b) {
    return a != b && EqualIgnoringAsciiCase(a, b);
}

MoveResult Move(const std::string& source, const std::string& target, const FileMoveSeams* seams,
                bool check_source, const MoveWatch* watch = nullptr) {
    std::string source_storage;
    std::string target_storage;
    const std::string& absolute_source = MakeAbsolute(source, source_storage);
    const std::string& absolute_target = MakeAbsolute(target, target_storage);
    if (check_source) {
        CheckBeforeMove(absolute_source, absolute_target);
    }
    if (seams != nullptr && seams->after_checks) {
        seams->after_checks();
    }
    if (seams == nullptr || !seams->copy_as_if_across_devices) {
        int error = RenameNoReplace(absolute_source, absolute_target, seams);
        if (error == EEXIST && OtherSpellingOfOnePath(absolute_source, absolute_target)) {
            error = MoveToOtherSpelling(absolute_source, absolute_target, seams, watch);
        }
        if (error == 0) {
            return MoveResult::kMoved;
        }
        if (error == EEXIST) {
            return MoveResult::kTargetExists;
        }
        if (error != EXDEV) {
            FailMove(error, absolute_source, absolute_target);
        }
    }
    if (TargetOccupied(absolute_source, absolute_target)) {
        return MoveResult::kTargetExists;
    }
    CopyThenDelete(absolute_source, absolute_target, seams, watch);
    return MoveResult::kCopied;
}

}  // namespace

void MoveFileNoReplace(const std::string& source, const std::string& target,
                       const FileMoveSeams* seams) {
    if (Move(source, target, seams, true) == MoveResult::kTargetExists) {
        std::string storage;
        FailTargetExists(MakeAbsolute(target, storage));
    }
}

MoveResult MoveCheckedFileNoReplace(const std::string& source, const std::string& target,
                                    const FileMoveSeams* seams) {
    return Move(source, target, seams, false);
}

MoveResult MoveCheckedFileNoReplace(const std::string& source, const std::string& target,
                                    const MoveWatch& watch) {
    return Move(source, target, nullptr, false, &watch);
}

}  // namespace musictidy

#endif
