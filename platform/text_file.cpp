#include "platform/text_file.h"

#ifndef _WIN32
// Windows: text_file_win32.cpp.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/path_text.h"
#include "platform/temporary_name.h"
#include "platform/unique_fd.h"

namespace musictidy {

namespace {

WriteCall& WriteHook() {
    static WriteCall hook;
    return hook;
}

// Removes the temporary file unless it was renamed into place.
class TemporaryFileGuard {
public:
    explicit TemporaryFileGuard(std::string path) : path_(std::move(path)) {}
    TemporaryFileGuard(const TemporaryFileGuard&) = delete;
    TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;
    ~TemporaryFileGuard() {
        if (!path_.empty()) {
            ::unlink(path_.c_str());
        }
    }
    void Release() noexcept { path_.clear(); }

private:
    std::string path_;
};

int ErrnoOrIo() noexcept {
    return errno != 0 ? errno : EIO;
}

FileWriteResult Failed(FileWriteFailure failure, int error) noexcept {
    return FileWriteResult{failure, error != 0 ? error : EIO};
}

long CallWrite(int fd, const void* data, std::size_t size) {
    const WriteCall& hook = WriteHook();
    if (hook) {
        return hook(fd, data, size);
    }
    return static_cast<long>(::write(fd, data, size));
}

// Writes every byte; 0 or errno.
int WriteAll(int fd, std::string_view bytes) {
    constexpr std::size_t kChunk = std::size_t{1} << 20;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t size = std::min(kChunk, bytes.size() - done);
        errno = 0;
        const long written = CallWrite(fd, bytes.data() + done, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return ErrnoOrIo();
        }
        if (written == 0) {
            return ENOSPC;  // no progress: the device takes nothing more
        }
        done += static_cast<std::size_t>(written);
    }
    return 0;
}

// Follows symbolic links at the last part of `path`, so the file they point to
// is replaced and the link itself stays.
std::filesystem::path FollowLinks(std::filesystem::path path) {
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(path, error)) {
            break;
        }
        std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) {
            break;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

// Devices, pipes and the like cannot be replaced by a rename: they are written
// in place, as any program writing to them would.
FileWriteResult WriteInPlace(const std::string& path, std::string_view bytes) {
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY));
    if (!fd.Valid()) {
        return Failed(FileWriteFailure::kCreate, ErrnoOrIo());
    }
    if (const int error = WriteAll(fd.Get(), bytes); error != 0) {
        return Failed(FileWriteFailure::kWrite, error);
    }
    if (fd.Close() != 0) {
        return Failed(FileWriteFailure::kWrite, ErrnoOrIo());
    }
    return {};
}

void SyncFolder(const std::string& folder, FileWriteResult& result) {
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Valid()) {
        return;  // a folder we may write but not read: the rename stands
    }
    if (::fsync(fd.Get()) != 0 && errno != EINVAL && errno != EROFS) {
        // The file is in place, but may not survive a crash: say so.
        result = Failed(FileWriteFailure::kWrite, ErrnoOrIo());
    }
}

}  // namespace

void SetWriteCallForTesting(WriteCall call) {
    WriteHook() = std::move(call);
}

FileReadResult ReadWholeFile(const std::string& path) {
    FileReadResult result;
    UniqueFd fd(::open(PathFromUtf8(path).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (!fd.Valid()) {
        result.error = ErrnoOrIo();
        return result;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        result.error = ErrnoOrIo();
        return result;
    }
    if (S_ISDIR(info.st_mode)) {
        result.error = EISDIR;
        return result;
    }
    // One byte more than the size says, so a file that grew is still read whole.
    std::size_t capacity =
        S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) + 1 : std::size_t{65536};
    std::string bytes(capacity, '\0');
    std::size_t size = 0;
    for (;;) {
        if (size == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const ssize_t got = ::read(fd.Get(), bytes.data() + size, bytes.size() - size);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            result.error = ErrnoOrIo();
            return result;
        }
        if (got == 0) {
            break;
        }
        size += static_cast<std::size_t>(got);
    }
    bytes.resize(size);
    result.bytes = std::move(bytes);
    return result;
}

FileWriteResult WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::filesystem::path target = FollowLinks(PathFromUtf8(path));
    const std::string target_text = target.native();

    struct stat existing {};
    bool replacing = false;
    if (::stat(target_text.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) {
            return Failed(FileWriteFailure::kCreate, EISDIR);
        }
        if (!S_ISREG(existing.st_mode)) {
            return WriteInPlace(target_text, bytes);
        }
        // A file we could not open for writing is not ours to replace.
        if (::faccessat(AT_FDCWD, target_text.c_str(), W_OK, AT_EACCESS) != 0) {
            return Failed(FileWriteFailure::kCreate, ErrnoOrIo());
        }
        replacing = true;
    } else if (errno != ENOENT) {
        return Failed(FileWriteFailure::kCreate, ErrnoOrIo());
    }

    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    std::string temporary;
    UniqueFd fd;
    for (int attempt = 0; attempt < 100 && !fd.Valid(); ++attempt) {
        temporary = (folder / PathFromUtf8(TemporaryFileName())).native();
        // 0666 less the umask, as for any new file; O_EXCL: never open a file
        // that someone else made meanwhile.
        fd.Reset(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!fd.Valid() && errno != EEXIST) {
            return Failed(FileWriteFailure::kCreate, ErrnoOrIo());
        }
    }
    if (!fd.Valid()) {
        return Failed(FileWriteFailure::kCreate, EEXIST);
    }
    TemporaryFileGuard guard(temporary);

    if (replacing) {
        if (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) {
            // Keep the owner where we may (as root, or a group we are in);
            // otherwise the file becomes ours, as with any editor's save.
            [[maybe_unused]] const int ignored =
                ::fchown(fd.Get(), existing.st_uid, existing.st_gid);
        }
        if (::fchmod(fd.Get(), existing.st_mode & 07777) != 0) {
            return Failed(FileWriteFailure::kCreate, ErrnoOrIo());
        }
    }
    if (const int error = WriteAll(fd.Get(), bytes); error != 0) {
        return Failed(FileWriteFailure::kWrite, error);
    }
    if (::fsync(fd.Get()) != 0) {
        return Failed(FileWriteFailure::kWrite, ErrnoOrIo());
    }
    if (fd.Close() != 0) {
        return Failed(FileWriteFailure::kWrite, ErrnoOrIo());
    }
    if (::rename(temporary.c_str(), target_text.c_str()) != 0) {
        return Failed(FileWriteFailure::kCreate, ErrnoOrIo());
    }
    guard.Release();

    FileWriteResult result;
    SyncFolder(folder.native(), result);
    return result;
}

}  // namespace musictidy

#endif
