#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_set>

namespace musictidy {

// The paths a run moved files from and to, as far as a later row needs to know:
// whether what was found at a path before may have changed since. Kept as digests
// with ASCII letters folded (one file on a file system that ignores case): two
// paths that share one only make a row look again, never the other way round.
class MovedPaths {
public:
    void Add(std::string_view path) { digests_.insert(Digest(path)); }
    bool MayHold(std::string_view path) const { return digests_.contains(Digest(path)); }

private:
    static std::uint64_t Digest(std::string_view path) noexcept {
        std::uint64_t digest = 0xcbf29ce484222325ULL;  // FNV-1a
        for (const char c : path) {
            const char folded = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            digest = (digest ^ static_cast<unsigned char>(folded)) * 0x100000001b3ULL;
        }
        return digest;
    }

    std::unordered_set<std::uint64_t> digests_;
};

}  // namespace musictidy
