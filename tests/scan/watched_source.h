#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "scan/byte_source.h"

namespace musictidy::testing {

struct Read {
    std::uint64_t offset;
    std::size_t length;
};

// A byte source that notes every read asked of it.
class WatchedSource : public ByteSource {
public:
    explicit WatchedSource(ByteSource& inner) : inner_(inner) {}

    std::uint64_t Size() const override { return inner_.Size(); }
    std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t length) override {
        reads_.push_back({offset, length});
        return inner_.ReadAt(offset, into, length);
    }

    std::uint64_t BytesAsked() const {
        std::uint64_t total = 0;
        for (const auto& read : reads_) {
            total += read.length;
        }
        return total;
    }

    // The bytes asked for in [begin, end).
    std::uint64_t BytesAskedWithin(std::uint64_t begin, std::uint64_t end) const {
        std::uint64_t total = 0;
        for (const auto& read : reads_) {
            const std::uint64_t from = std::max(begin, read.offset);
            const std::uint64_t to = std::min(end, read.offset + read.length);
            total += to > from ? to - from : 0;
        }
        return total;
    }

private:
    ByteSource& inner_;
    std::vector<Read> reads_;
};

}  // namespace musictidy::testing
