#include "platform/case_fold.h"
#include "text/utf8.h"

#include <cstdint>

namespace musictidy {

namespace {

// The lower-case letter of an upper-case one in the ranges folded; else the same.
char32_t Lower(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
        (c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F) ||
        (c >= 0xFF21 && c <= 0xFF3A)) {
        return c + 0x20;
    }
    if (c == 0x178) {
        return 0xFF;  // Ÿ
    }
    if (c >= 0x400 && c <= 0x40F) {
        return c + 0x50;
    }
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 &&
        c != 0x17F) {
        // Pairs: even upper, odd lower, but for 0x139..0x148 and 0x179..0x17E the
        // other way round.
        const bool odd_upper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        const bool upper = odd_upper ? (c % 2 == 1) : (c % 2 == 0);
        return upper ? c + 1 : c;
    }
    return c;
}

}  // namespace

std::string FoldedForNames(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (std::size_t i = 0; i < path.size();) {
        const auto byte = static_cast<unsigned char>(path[i]);
        char32_t c = 0;
        std::size_t length = 0;
        if (byte < 0x80) {
            c = byte;
            length = 1;
        } else if ((byte & 0xE0) == 0xC0 && i + 1 < path.size()) {
            c = (static_cast<char32_t>(byte & 0x1F) << 6) |
                (static_cast<unsigned char>(path[i + 1]) & 0x3F);
            length = 2;
        } else if ((byte & 0xF0) == 0xE0 && i + 2 < path.size()) {
            c = (static_cast<char32_t>(byte & 0x0F) << 12) |
                (static_cast<char32_t>(static_cast<unsigned char>(path[i + 1]) & 0x3F) << 6) |
                (static_cast<unsigned char>(path[i + 2]) & 0x3F);
            length = 3;
        }
        if (length == 0) {
            out.push_back(path[i]);  // a longer sequence, or no UTF-8: as it is
            ++i;
            continue;
        }
        const char32_t lower = Lower(c);
        if (lower == c) {
            out.append(path.substr(i, length));
        } else {
            AppendUtf8(out, lower);
        }
        i += length;
    }
    return out;
}

bool MayNameOneEntry(std::string_view a, std::string_view b) {
    return FoldedForNames(a) == FoldedForNames(b);
}

}  // namespace musictidy
