#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace musictidy {

namespace byte_scan_detail {

inline constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
inline constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

// The high bit of every byte of `word` that equals `target` (and perhaps of
// bytes above the first such byte, never below it).
template <char kTarget>
constexpr std::uint64_t Matches(std::uint64_t word) noexcept {
    const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(kTarget));
    return (x - kOnes) & ~x & kHighs;
}

template <char... kTargets>
constexpr std::uint64_t AnyMatch(std::uint64_t word) noexcept {
    return (Matches<kTargets>(word) | ...);
}

// False flags lie only above a true one, so the lowest flag is exact.
constexpr std::size_t FirstFlagged(std::uint64_t flags) noexcept {
    return static_cast<std::size_t>(std::countr_zero(flags)) / 8;
}

}  // namespace byte_scan_detail

// The position of the first of the given bytes in `text` at or after `from`,
// or npos. Looks at eight bytes at a time, as list files are mostly plain text
// between the few bytes that matter.
template <char... kTargets>
std::size_t FindFirstOfBytes(std::string_view text, std::size_t from) noexcept {
    static_assert(sizeof...(kTargets) >= 1);
    static_assert(((kTargets != '\0') && ...), "the zero padding of the last word must not match");
    if constexpr (std::endian::native == std::endian::little) {
        std::size_t i = from;
        for (; i + 8 <= text.size(); i += 8) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + i, sizeof word);
            if (const std::uint64_t found = byte_scan_detail::AnyMatch<kTargets...>(word)) {
                return i + byte_scan_detail::FirstFlagged(found);
            }
        }
        if (i < text.size()) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + i, text.size() - i);
            if (const std::uint64_t found = byte_scan_detail::AnyMatch<kTargets...>(word)) {
                return i + byte_scan_detail::FirstFlagged(found);
            }
        }
    } else {
        for (std::size_t i = from; i < text.size(); ++i) {
            if (((text[i] == kTargets) || ...)) {
                return i;
            }
        }
    }
    return std::string_view::npos;
}

}  // namespace musictidy
