#include "scan/legacy_text_decoder.h"
#include "text/utf8.h"

#include <algorithm>

namespace musictidy {

namespace {

bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xEF) ||
           (byte >= 0xFA && byte <= 0xFC);
}

bool IsTrailByte(unsigned char byte) {
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

// ASCII and the half-width katakana.
bool IsSingleByteCharacter(unsigned char byte) {
    return byte < 0x80 || (byte >= 0xA1 && byte <= 0xDF);
}

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

}  // namespace

bool LooksLikeCodePage932(std::string_view bytes) noexcept {
    bool double_byte_seen = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (IsSingleByteCharacter(byte)) {
            continue;
        }
        if (!IsLeadByte(byte) || i + 1 >= bytes.size() ||
            !IsTrailByte(static_cast<unsigned char>(bytes[i + 1]))) {
            return false;
        }
        double_byte_seen = true;
        ++i;
    }
    return double_byte_seen;
}

std::string Utf8FromLatin1(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        AppendUtf8(text, static_cast<unsigned char>(byte));
    }
    return text;
}

std::string LegacyTextDecoder::ToUtf8(std::string_view bytes) {
    if (IsAscii(bytes)) {
        return std::string(bytes);
    }
    if (LooksLikeCodePage932(bytes)) {
        // A pair that passes the byte ranges but is not in the table is no
        // code page 932 text after all: Latin-1 then.
        if (auto japanese = cp932_.ToUtf8(bytes)) {
            return std::move(*japanese);
        }
    }
    return Utf8FromLatin1(bytes);
}

}  // namespace musictidy
