/*
 * Turns text holding escaped bytes into a name for display. The bytes are recovered and, when one
 * of them can lead a CP932 double-byte character, decoded as CP932. That result is kept only if it
 * holds no private-use character; otherwise each escape is shown as the Latin-1 character of its
 * byte.
 */
#include "text/readable_name.h"

#include <cerrno>
#include <optional>

#include "text/legacy_text.h"
#include "text/name_bytes.h"
#include "text/utf8.h"

namespace musictidy {

namespace {

bool IsCp932LeadByte(unsigned char byte) noexcept {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// U+E000-U+F8FF: where CP932's user-defined characters (lead bytes F0-F9) land.
bool HoldsPrivateUse(std::string_view utf8) noexcept {
    for (std::size_t i = 0; i + 2 < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const auto next = static_cast<unsigned char>(utf8[i + 1]);
        // EE covers U+E000-U+EFFF; EF with a second byte below A4 covers U+F000-U+F8FF and stops
        // before U+F900.
        if (lead == 0xEE || (lead == 0xEF && next < 0xA4)) {
            return true;
        }
    }
    return false;
}

bool HoldsCp932DoubleByteCharacter(std::string_view bytes) noexcept {
    for (const char c : bytes) {
        if (IsCp932LeadByte(static_cast<unsigned char>(c))) {
            return true;
        }
    }
    return false;
}

// Each escaped byte as the ISO-8859-1 character of that code; the rest as it is.
std::string Latin1ForEscapes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i, 3);
        if (rest.size() == 3 && HoldsEscapedBytes(rest)) {
            // The byte is 0x80-0xFF, so as a code point it is the Latin-1 character of that code:
            // E9 becomes é (C3 A9).
            AppendUtf8(out, static_cast<unsigned char>(NameBytesFromText(rest)[0]));
            i += 3;
        } else {
            out.push_back(text[i]);
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string ReadableName(std::string_view text) {
    if (!HoldsEscapedBytes(text)) {
        return std::string(text);
    }
    const std::string bytes = NameBytesFromText(text);
    if (HoldsCp932DoubleByteCharacter(bytes)) {
        if (auto decoded = Cp932Converter().ToUtf8(bytes); decoded && !HoldsPrivateUse(*decoded)) {
            return std::move(*decoded);
        }
    }
    return Latin1ForEscapes(text);
}

}  // namespace musictidy
