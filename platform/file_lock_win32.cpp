/*
 * Windows lock: OPEN_ALWAYS opens the lock file or creates it, and LockFileEx waits for an
 * exclusive lock on its first byte, since no fail-immediately flag is given.
 */
#ifdef _WIN32

#include <windows.h>

#include "platform/file_lock.h"
#include "platform/path_text.h"

namespace musictidy {

FileLock::FileLock(const std::string& lock_path) {
    const HANDLE file = CreateFileW(PathFromUtf8(lock_path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error_ = static_cast<int>(GetLastError());
        return;
    }
    OVERLAPPED place{};
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &place) == 0) {
        error_ = static_cast<int>(GetLastError());
        CloseHandle(file);
        return;
    }
    // Set only after the lock succeeds; a failure leaves -1, which the destructor skips.
    handle_ = reinterpret_cast<std::intptr_t>(file);
}

FileLock::~FileLock() {
    if (handle_ != -1) {
        CloseHandle(reinterpret_cast<HANDLE>(handle_));  // lets go of the lock
    }
}

}  // namespace musictidy

#endif
