#pragma once

#include <cstdint>
#include <string>

namespace musictidy {

// The system's exclusive lock on a small file beside the one it guards ("names.tsv"
// is guarded by "names.tsv.lock"), held from construction to destruction: a second
// program that wants it waits until the first lets go, or is killed. The lock file
// itself stays, empty; it holds no data.
class FileLock {
public:
    explicit FileLock(const std::string& lock_path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    // 0 when the lock is held, else the system's error code (the guarded file is
    // then changed without it, as before locks existed).
    int Error() const noexcept { return error_; }

private:
    std::intptr_t handle_ = -1;  // a file descriptor, or a Windows HANDLE
    int error_ = 0;
};

}  // namespace musictidy
