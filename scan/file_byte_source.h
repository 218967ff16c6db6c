#pragma once

#include <string>

#include "scan/byte_source.h"

namespace musictidy {

// A regular file opened for reading, as a byte source. Reads go to an offset
// (pread, or ReadFile with an offset on Windows) and never move a shared file
// position. A path that names no regular file (a folder, a FIFO, nothing) gives a
// source that is not open and holds no bytes; opening never blocks.
class FileByteSource : public ByteSource {
public:
    explicit FileByteSource(const std::string& utf8_path);
    ~FileByteSource() override;
    FileByteSource(const FileByteSource&) = delete;
    FileByteSource& operator=(const FileByteSource&) = delete;

    bool IsOpen() const { return open_; }

    std::uint64_t Size() const override { return size_; }
    std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t length) override;

private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
    bool open_ = false;
    std::uint64_t size_ = 0;
};

}  // namespace musictidy
