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

}  // namespace byte_scan_detail

// The position of the first of the given bytes in `text` at or after `from`,
// or npos. Looks at eight bytes at a time, as list files are mostly plain text
// between the few bytes that matter.
template <char... kTargets>
std::size_t FindFirstOfBytes(std::string_view text, std::size_t from) noexcept {
    static_assert(sizeof...(kTargets) >= 1);
    static_assert(((kTargets != '\0') && ...), "the zero padding of the last word must not match");
    if constexpr (std::endian::native == std::endian::little) {
        for (std::size_t i = from; i < text.size(); i += 8) {
            std::uint64_t word = 0;
            const std::size_t size = text.size() - i < 8 ? text.size() - i : 8;
            std::memcpy(&word, text.data() + i, size);
            const std::uint64_t found = (byte_scan_detail::Matches<kTargets>(word) | ...);
            if (found != 0) {
                // False hits lie only above a true one, so the lowest flag is exact.
                return i + static_cast<std::size_t>(std::countr_zero(found)) / 8;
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
