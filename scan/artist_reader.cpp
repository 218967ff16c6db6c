#include "scan/artist_reader.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <exception>
#include <functional>

#include "platform/path_rules.h"
#ifdef _WIN32
#include "platform/path_text.h"
#else
#include "platform/native_path.h"
#include "platform/unique_fd.h"
#endif
#include "scan/id3_artist.h"

namespace musictidy {

namespace {

// Up to `length` bytes from `offset`; fewer where the file ends.
using ReadAt = std::function<std::string(std::uint64_t offset, std::size_t length)>;

std::string ReadArtist(std::uint64_t size, const ReadAt& read_at) {
    const std::uint64_t tag_length = Id3v2TagLength(read_at(0, kId3v2HeaderSize));
    if (tag_length > 0) {
        std::string artist =
            ArtistFromId3v2Tag(read_at(0, static_cast<std::size_t>(std::min(tag_length, size))));
        if (!artist.empty()) {
            return artist;
        }
    }
    if (size >= kId3v1TagSize) {
        return ArtistFromId3v1Tag(read_at(size - kId3v1TagSize, kId3v1TagSize));
    }
    return {};
}

#ifdef _WIN32
// Windows: reads at an offset without moving a shared file position.
std::string ReadFileAt(HANDLE file, std::uint64_t offset, std::size_t length) {
    std::string bytes(length, '\0');
    std::size_t done = 0;
    while (done < length) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>((offset + done) & 0xFFFFFFFFu);
        at.OffsetHigh = static_cast<DWORD>((offset + done) >> 32);
        const auto wanted = static_cast<DWORD>(std::min<std::size_t>(length - done, 1u << 30));
        DWORD got = 0;
        if (ReadFile(file, bytes.data() + done, wanted, &got, &at) == 0 || got == 0) {
            break;
        }
        done += got;
    }
    bytes.resize(done);
    return bytes;
}

std::string ReadArtistFromOpenFile(HANDLE file) {
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK || GetFileSizeEx(file, &size) == 0) {
        return {};
    }
    return ReadArtist(
        static_cast<std::uint64_t>(size.QuadPart),
        [&](std::uint64_t offset, std::size_t length) { return ReadFileAt(file, offset, length); });
}

#else
std::string ReadFileAt(int fd, std::uint64_t offset, std::size_t length) {
    std::string bytes(length, '\0');
    std::size_t done = 0;
    while (done < length) {
        const ssize_t got =
            pread(fd, bytes.data() + done, length - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

#endif

}  // namespace

std::string ReadArtistFromFile(const std::string& path) {
    if (HoldsInvalidPathCharacter(path)) {
        return {};
    }
#ifdef _WIN32
    const HANDLE file = CreateFileW(PathFromUtf8(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return {};
    }
    std::string artist;
    try {
        artist = ReadArtistFromOpenFile(file);
    } catch (const std::exception&) {
        // out of memory on a malformed tag: no artist, the scan goes on
    }
    CloseHandle(file);
    return artist;
#else
    // Non-blocking, so that a FIFO never stalls the scan; it is refused below.
    const UniqueFd file(
        open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat status {};
    if (!file.Valid() || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return {};
    }
    try {
        return ReadArtist(static_cast<std::uint64_t>(status.st_size),
                          [&](std::uint64_t offset, std::size_t length) {
                              return ReadFileAt(file.Get(), offset, length);
                          });
    } catch (const std::exception&) {
        return {};  // out of memory on a malformed tag: no artist, the scan goes on
    }
#endif
}

std::string ReadArtistFromBytes(std::string_view bytes) {
    try {
        return ReadArtist(bytes.size(), [&](std::uint64_t offset, std::size_t length) {
            return std::string(bytes.substr(std::min<std::uint64_t>(offset, bytes.size()), length));
        });
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace musictidy
