#pragma once

#include <cstddef>
#include <cstdint>

namespace musictidy {

// Where the artist reader takes a file's bytes from: an open file, or bytes in
// memory (and, in tests, a source that counts what is asked of it).
class ByteSource {
public:
    virtual ~ByteSource() = default;

    // The number of bytes the source holds.
    virtual std::uint64_t Size() const = 0;

    // Copies up to `length` bytes from `offset` to `into` and returns how many:
    // fewer where the source ends or cannot be read.
    virtual std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t length) = 0;
};

}  // namespace musictidy
