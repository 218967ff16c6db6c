#pragma once

#include <algorithm>
#include <cstring>
#include <string_view>

#include "scan/byte_source.h"

namespace musictidy {

// Bytes held in memory (not owned) as a byte source.
class MemoryByteSource : public ByteSource {
public:
    explicit MemoryByteSource(std::string_view bytes) : bytes_(bytes) {}

    std::uint64_t Size() const override { return bytes_.size(); }

    std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t length) override {
        if (offset >= bytes_.size()) {
            return 0;
        }
        const std::size_t count =
            std::min<std::size_t>(length, bytes_.size() - static_cast<std::size_t>(offset));
        std::memcpy(into, bytes_.data() + offset, count);
        return count;
    }

private:
    std::string_view bytes_;
};

}  // namespace musictidy
