#include "reorganise/journal_format.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/path_rules.h"
#include "platform/state_folder.h"

namespace musictidy {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

}  // namespace

std::string EscapeJournalField(std::string_view field) {
    std::string out;
    AppendEscapedJournalField(out, field);
    return out;
}

namespace {

// Whether any of the eight bytes is a control character or '%': the bytes that are
// escaped. Exact, by the classic test for a byte less than n (n at most 128).
bool WordNeedsEscape(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    const auto below = [](std::uint64_t x, std::uint64_t n) {
        return (x - kOnes * n) & ~x & kHighBits;
    };
    return (below(word, 0x20) | below(word ^ (kOnes * '%'), 1)) != 0;
}

}  // namespace

void AppendEscapedJournalField(std::string& out, std::string_view field) {
    // Runs of bytes that stand as they are go in whole, found eight at a time: a
    // record is written for every move, and paths rarely need an escape.
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < field.size()) {
        if (field.size() - i >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, field.data() + i, sizeof word);
            if (!WordNeedsEscape(word)) {
                i += 8;
                continue;
            }
        }
        const std::size_t end = std::min(field.size(), i + 8);
        for (; i < end; ++i) {
            const auto byte = static_cast<unsigned char>(field[i]);
            if (byte < 0x20 || byte == '%') {
                out.append(field.data() + start, i - start);
                const char escape[] = {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0x0F]};
                out.append(escape, sizeof escape);
                start = i + 1;
            }
        }
    }
    out.append(field.data() + start, field.size() - start);
}

std::string UnescapeJournalField(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '%' && i + 2 < field.size() && HexValue(field[i + 1]) >= 0 &&
            HexValue(field[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(field[i + 1]) * 16 + HexValue(field[i + 2])));
            i += 2;
        } else {
            out.push_back(field[i]);
        }
    }
    return out;
}

}  // namespace musictidy
