#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/unique_fd.h"
#include "scan/id3_artist.h"

namespace musictidy {

// The reads that a reader of the whole tag cannot do without, and the references
// the scan is timed against: the 10-byte ID3v2 header, the tag bytes it declares,
// and the last 128 bytes (ID3v1). Returns how many bytes were read.
inline std::size_t ReadTagBytes(const std::string& path) {
    const UniqueFd file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.Valid()) {
        return 0;
    }
    char header[kId3v2HeaderSize];
    std::size_t total = 0;
    const ssize_t got = pread(file.Get(), header, sizeof header, 0);
    if (got == static_cast<ssize_t>(sizeof header)) {
        total += sizeof header;
        const std::uint64_t length = Id3v2TagLength(std::string_view(header, sizeof header));
        if (length > kId3v2HeaderSize) {
            std::string tag(length - kId3v2HeaderSize, '\0');
            total += static_cast<std::size_t>(
                std::max<ssize_t>(0, pread(file.Get(), tag.data(), tag.size(), 10)));
        }
    }
    struct stat status {};
    if (fstat(file.Get(), &status) == 0 && status.st_size >= 128) {
        char tail[kId3v1TagSize];
        total += static_cast<std::size_t>(
            std::max<ssize_t>(0, pread(file.Get(), tail, sizeof tail, status.st_size - 128)));
    }
    return total;
}

}  // namespace musictidy
