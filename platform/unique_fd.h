#pragma once

#include <unistd.h>

namespace musictidy {

// Owns one open file descriptor and closes it.
class UniqueFd {
public:
    explicit UniqueFd(int fd = -1) noexcept : fd_(fd) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }

    // Takes `fd`, closing what was held before.
    void Reset(int fd) noexcept {
        if (fd_ >= 0) {
            close(fd_);
        }
        fd_ = fd;
    }

    bool Valid() const noexcept { return fd_ >= 0; }
    int Get() const noexcept { return fd_; }

    // Closes now and reports the result: close(2) may be where a delayed write
    // error shows.
    int Close() noexcept {
        const int fd = fd_;
        fd_ = -1;
        return fd >= 0 ? close(fd) : 0;
    }

private:
    int fd_;
};

}  // namespace musictidy
