#include "platform/append_only_file.h"

#ifndef _WIN32
// Windows: append_only_file_win32.cpp.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace musictidy {

AppendOnlyFile::AppendOnlyFile(const std::string& path, Mode mode) {
    const int flags =
        mode == Mode::kCreateNew ? O_WRONLY | O_CREAT | O_EXCL | O_APPEND : O_WRONLY | O_APPEND;
    const int fd = open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0644);
    if (fd < 0) {
        open_error_ = errno;
        return;
    }
    handle_ = fd;
}

AppendOnlyFile::~AppendOnlyFile() {
    Close();
}

int AppendOnlyFile::Append(std::string_view bytes) {
    if (handle_ < 0) {
        return EBADF;
    }
    while (!bytes.empty()) {
        const ssize_t put = write(static_cast<int>(handle_), bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (put == 0) {
            return EIO;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return 0;
}

int AppendOnlyFile::FlushToDisk() {
    if (handle_ < 0) {
        return EBADF;
    }
    return fdatasync(static_cast<int>(handle_)) == 0 ? 0 : errno;
}

int AppendOnlyFile::Close() {
    if (handle_ < 0) {
        return 0;
    }
    int error = FlushToDisk();
    if (close(static_cast<int>(handle_)) != 0 && error == 0) {
        error = errno;
    }
    handle_ = -1;
    return error;
}

}  // namespace musictidy

#endif
