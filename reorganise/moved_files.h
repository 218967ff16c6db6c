#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/file_identity.h"

namespace musictidy {

// The files a run has moved, by their identity rather than by any spelling of their
// path: what the look-ahead found of one of them before it moved is out of date,
// whichever path a later row names it by. Device and file number only, folded into
// one digest: two files that share one only make a row look again. Asked twice a
// row, so kept in one table (open addressing) rather than a node a file.
class MovedFiles {
public:
    void Add(const FileIdentity& file);
    bool MayHold(const FileIdentity& file) const;

private:
    // Never 0, which marks a free slot.
    static std::uint64_t Digest(const FileIdentity& file) noexcept {
        const std::uint64_t digest = file.file * 0x9E3779B97F4A7C15ULL ^ file.device;
        return digest == 0 ? 1 : digest;
    }

    // The digest's high bits, where the multiplication mixed the file number most.
    std::size_t SlotOf(std::uint64_t digest) const noexcept {
        return static_cast<std::size_t>((digest >> 32) ^ digest) & (slots_.size() - 1);
    }

    void Grow();

    std::vector<std::uint64_t> slots_;  // a power of two of them, 0 where free
    std::size_t count_ = 0;
};

}  // namespace musictidy
