/*
 * Converts a name's raw bytes to well-formed UTF-8 text, with each stray byte written as U+EF00 +
 * byte, and back again. TextFromNameBytes returns valid input as it is unless it already holds an
 * escape-range character; otherwise it walks it character by character. NameBytesFromText undoes
 * each escape and copies everything else, so a name's bytes survive the round trip.
 */
#include "text/name_bytes.h"

#include <cstring>

#include "text/utf8.h"

namespace musictidy {

namespace {

// U+EF80-U+EFFF in UTF-8: EE BE 80-BF and EE BF 80-BF.
constexpr unsigned char kEscapeLead = 0xEE;

// EE, then BE or BF (the mask drops the low bit), then a continuation byte: U+EF80-U+EFFF. The i +
// 2 bound keeps all three reads inside the text.
bool IsEscapeAt(std::string_view text, std::size_t i) noexcept {
    return i + 2 < text.size() && static_cast<unsigned char>(text[i]) == kEscapeLead &&
           (static_cast<unsigned char>(text[i + 1]) & 0xFE) == 0xBE &&
           (static_cast<unsigned char>(text[i + 2]) & 0xC0) == 0x80;
}

void AppendEscape(std::string& out, unsigned char byte) {
    // U+EF00 + byte: 1110 1110, 10 11111x, 10 xxxxxx with x the byte's low 7 bits.
    out.push_back(static_cast<char>(kEscapeLead));
    // Bit 6 picks BE or BF; bit 7 is set for every byte escaped here and is not stored. E9 gives
    // EE BF A9.
    out.push_back(static_cast<char>(0xBE | (byte >> 6 & 0x01)));
    out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
}

// The length of the well-formed UTF-8 character at `i`, or 0 when there is none.
std::size_t CharacterLengthAt(std::string_view bytes, std::size_t i) noexcept {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    // Even a continuation or invalid lead, such as 80 or FF, gets a length; the slice then fails
    // IsValidUtf8, so the byte counts as stray.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (i + length > bytes.size()) {
        return 0;
    }
    return IsValidUtf8(bytes.substr(i, length)) ? length : 0;
}

}  // namespace

bool HoldsEscapedBytes(std::string_view text) noexcept {
    for (const char* found = nullptr;
         (found = static_cast<const char*>(std::memchr(text.data(), kEscapeLead, text.size())));) {
        const std::size_t at = static_cast<std::size_t>(found - text.data());
        if (IsEscapeAt(text, at)) {
            return true;
        }
        text.remove_prefix(at + 1);
    }
    return false;
}

std::string TextFromNameBytes(std::string_view bytes) {
    // Valid UTF-8 with no escape-range character, the empty name included, is its own text.
    if (IsValidUtf8(bytes) && !HoldsEscapedBytes(bytes)) {
        return std::string(bytes);
    }
    std::string text;
    text.reserve(bytes.size() * 3);
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = CharacterLengthAt(bytes, i);
        if (length == 0 || IsEscapeAt(bytes, i)) {
            // A stray byte, or the first of a real U+EF80-U+EFFF: each byte escaped.
            const std::size_t count = length == 0 ? 1 : length;
            for (std::size_t k = 0; k < count; ++k) {
                AppendEscape(text, static_cast<unsigned char>(bytes[i + k]));
            }
            i += count;
        } else {
            text.append(bytes.substr(i, length));
            i += length;
        }
    }
    return text;
}

std::string NameBytesFromText(std::string_view text) {
    if (!HoldsEscapedBytes(text)) {
        return std::string(text);
    }
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (IsEscapeAt(text, i)) {
            // Bit 6 comes from the second byte's low bit, bits 0-5 from the third, and bit 7 is
            // always set: EE BF A9 gives E9.
            bytes.push_back(
                static_cast<char>(((static_cast<unsigned char>(text[i + 1]) & 0x01) << 6 |
                                   (static_cast<unsigned char>(text[i + 2]) & 0x3F)) |
                                  0x80));
            i += 3;
        } else {
            bytes.push_back(text[i]);
            ++i;
        }
    }
    return bytes;
}

}  // namespace musictidy
