#include "scan/file_byte_source.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>

#ifdef _WIN32
#include "platform/path_text.h"
#else
#include "platform/native_path.h"
#endif

namespace musictidy {

#ifdef _WIN32

FileByteSource::FileByteSource(const std::string& utf8_path) {
    const HANDLE file = CreateFileW(PathFromUtf8(utf8_path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    handle_ = file;
    LARGE_INTEGER size{};
    if (GetFileType(file) == FILE_TYPE_DISK && GetFileSizeEx(file, &size) != 0) {
        open_ = true;
        size_ = static_cast<std::uint64_t>(size.QuadPart);
    }
}

FileByteSource::~FileByteSource() {
    if (handle_ != nullptr) {
        CloseHandle(static_cast<HANDLE>(handle_));
    }
}

std::size_t FileByteSource::ReadAt(std::uint64_t offset, char* into, std::size_t length) {
    std::size_t done = 0;
    while (open_ && done < length) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>((offset + done) & 0xFFFFFFFFu);
        at.OffsetHigh = static_cast<DWORD>((offset + done) >> 32);
        const auto wanted = static_cast<DWORD>(std::min<std::size_t>(length - done, 1u << 30));
        DWORD got = 0;
        if (ReadFile(static_cast<HANDLE>(handle_), into + done, wanted, &got, &at) == 0 ||
            got == 0) {
            break;
        }
        done += got;
    }
    return done;
}

#else

FileByteSource::FileByteSource(const std::string& utf8_path) {
    // Non-blocking, so that a FIFO never stalls the scan; it is refused below.
    fd_ = open(NativePath(utf8_path).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat status {};
    if (fd_ >= 0 && fstat(fd_, &status) == 0 && S_ISREG(status.st_mode)) {
        open_ = true;
        size_ = static_cast<std::uint64_t>(status.st_size);
    }
}

FileByteSource::~FileByteSource() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

std::size_t FileByteSource::ReadAt(std::uint64_t offset, char* into, std::size_t length) {
    std::size_t done = 0;
    while (open_ && done < length) {
        const ssize_t got =
            pread(fd_, into + done, length - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

#endif

}  // namespace musictidy
