#pragma once

#include <cstdint>
#include <unordered_set>

#include "platform/file_identity.h"

namespace musictidy {

// The files a run has moved, by their identity rather than by any spelling of their
// path: what the look-ahead found of one of them before it moved is out of date,
// whichever path a later row names it by. Device and file number only, folded into
// one digest: two files that share one only make a row look again.
class MovedFiles {
public:
    void Add(const FileIdentity& file) { digests_.insert(Digest(file)); }
    bool MayHold(const FileIdentity& file) const { return digests_.contains(Digest(file)); }

private:
    static std::uint64_t Digest(const FileIdentity& file) noexcept {
        return file.file * 0x9E3779B97F4A7C15ULL ^ file.device;
    }

    std::unordered_set<std::uint64_t> digests_;
};

}  // namespace musictidy
