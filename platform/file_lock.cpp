/*
 * POSIX lock: opens the lock file, or creates it readable and writable by its owner only, then
 * waits in flock for an exclusive lock, starting the wait again whenever a signal breaks it.
 */
#include "platform/file_lock.h"

#ifndef _WIN32
// Windows: file_lock_win32.cpp.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/native_path.h"

namespace musictidy {

FileLock::FileLock(const std::string& lock_path) {
    const int fd =
        open(NativePath(lock_path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    while (flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            error_ = errno;
            close(fd);
            return;
        }
    }
    // Stored only once the lock is held; after any failure handle_ stays -1, so the destructor
    // closes nothing.
    handle_ = fd;
}

FileLock::~FileLock() {
    if (handle_ >= 0) {
        close(static_cast<int>(handle_));  // lets go of the lock
    }
}

}  // namespace musictidy

#endif
