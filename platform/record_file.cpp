#include "platform/record_file.h"

#ifndef _WIN32
// Windows: record_file_win32.cpp.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/native_path.h"
#include "platform/no_replace_rename.h"

namespace musictidy {

namespace {

// Reserved 4 KiB at first, then twice as much each time, 8 MiB at most at once: a
// run of 10,000 moves grows its journal a dozen times.
constexpr std::size_t kFirstCapacity = 4096;
constexpr std::size_t kLargestGrowth = std::size_t{8} << 20;

int ReadAll(int fd, std::string& bytes) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (got == 0) {
            return 0;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

RecordFile::RecordFile(const std::string& path, Mode mode) : path_(path) {
    const int flags = mode == Mode::kCreateNew ? O_RDWR | O_CREAT | O_EXCL : O_RDWR;
    const int fd = open(NativePath(path).c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0644);
    if (fd < 0) {
        open_error_ = errno;
        return;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        open_error_ = errno;
        in_use_ = errno == EWOULDBLOCK;
        close(fd);
        return;
    }
    handle_ = fd;
    if (mode != Mode::kOpenExisting) {
        return;
    }
    std::string bytes;
    if (const int error = ReadAll(fd, bytes); error != 0) {
        open_error_ = error;
        Close();
        return;
    }
    KeepWholeLines(std::move(bytes));
}

namespace {

#ifdef MADV_POPULATE_WRITE
constexpr int kPopulateWrite = MADV_POPULATE_WRITE;
#else
constexpr int kPopulateWrite = 23;  // Linux's value, where the C library predates it
#endif
constexpr std::size_t kPageSize = 4096;

}  // namespace

int RecordFile::Reserve(std::size_t capacity) {
    const int fd = static_cast<int>(handle_);
    if (!changed_) {
        // What followed the last whole line goes before anything is added.
        if (ftruncate(fd, static_cast<off_t>(length_)) != 0) {
            return errno;
        }
        capacity_ = length_;
        changed_ = true;
    }
    if (const int error = posix_fallocate(fd, static_cast<off_t>(capacity_),
                                          static_cast<off_t>(capacity - capacity_));
        error != 0) {
        return error;
    }
    void* map = mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (map == MAP_FAILED) {
        return errno;
    }
    if (map_ != nullptr) {
        munmap(map_, capacity_);
    }
    // The pages about to be written, made writable in one call rather than one fault
    // each: a fault costs more than the store it makes way for. Kernels before 5.14
    // do not know the advice; their pages fault in as they are written.
    const std::size_t populated = capacity_ - capacity_ % kPageSize;
    madvise(static_cast<char*>(map) + populated, capacity - populated, kPopulateWrite);
    map_ = static_cast<char*>(map);
    capacity_ = capacity;
    return 0;
}

int RecordFile::Store(std::string_view record, std::size_t keep_free) {
    if (handle_ < 0) {
        return EBADF;
    }
    if (record.empty()) {
        return 0;
    }
    if (map_ == nullptr || length_ + record.size() + keep_free > capacity_) {
        const std::size_t needed = length_ + record.size() + kKeptBack;
        std::size_t capacity = std::max(capacity_, kFirstCapacity);
        while (capacity < needed) {
            capacity += std::min(capacity, kLargestGrowth);
        }
        if (capacity != capacity_ || map_ == nullptr) {
            if (const int error = Reserve(capacity); error != 0) {
                if (map_ == nullptr || length_ + record.size() + keep_free > capacity_) {
                    return error;
                }
            }
        }
    }
    // The line end goes in last: a record without one was cut short.
    std::memcpy(map_ + length_, record.data(), record.size() - 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    map_[length_ + record.size() - 1] = record.back();
    length_ += record.size();
    return 0;
}

void RecordFile::RetractTo(std::size_t mark) {
    if (map_ != nullptr && mark < length_) {
        // The first byte first: reading stops at a zero byte, so the records go at once.
        map_[mark] = '\0';
        std::atomic_signal_fence(std::memory_order_seq_cst);
        std::memset(map_ + mark + 1, 0, length_ - 1 - mark);
        length_ = mark;
    }
}

int RecordFile::FlushToDisk() {
    if (handle_ < 0) {
        return EBADF;
    }
    return fdatasync(static_cast<int>(handle_)) == 0 ? 0 : errno;
}

int RecordFile::Publish(const std::string& path) {
    if (handle_ < 0) {
        return EBADF;
    }
    const int error = RenameNoReplace(path_, path, nullptr);
    if (error == 0) {
        path_ = path;
    }
    return error;
}

int RecordFile::Close() {
    if (handle_ < 0) {
        return 0;
    }
    const int fd = static_cast<int>(handle_);
    int error = 0;
    if (map_ != nullptr) {
        munmap(map_, capacity_);
        map_ = nullptr;
    }
    if (changed_) {
        if (ftruncate(fd, static_cast<off_t>(length_)) != 0) {
            error = errno;
        }
        if (fdatasync(fd) != 0 && error == 0) {
            error = errno;
        }
    }
    // Closing releases the lock.
    if (close(fd) != 0 && error == 0) {
        error = errno;
    }
    handle_ = -1;
    return error;
}

}  // namespace musictidy

#endif
