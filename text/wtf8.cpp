/*
 * Converts between UTF-16 text and WTF-8 bytes. Going out, each high-low surrogate pair is joined
 * into one code point, and everything else, lone surrogates included, is encoded by AppendUtf8.
 * Coming back, DecodeAt reads each sequence, accepting encoded surrogates but rejecting overlong
 * forms. AppendUtf16 splits points above U+FFFF into pairs, and a byte that starts no sequence
 * becomes U+FFFD. The Windows wrappers copy each wide unit to or from char16_t.
 */
#include "text/wtf8.h"
#include "text/utf8.h"

namespace musictidy {

namespace {

void AppendUtf16(std::u16string& out, char32_t point) {
    if (point < 0x10000) {
        out.push_back(static_cast<char16_t>(point));
    } else {
        // Example: U+1F600 minus 0x10000 is 0xF600. Its high ten bits, 0x3D, give D83D, and its
        // low ten bits, 0x200, give DE00.
        point -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 | point >> 10));
        out.push_back(static_cast<char16_t>(0xDC00 | (point & 0x3FF)));
    }
}

bool IsContinuation(unsigned char byte) noexcept {
    return (byte & 0xC0) == 0x80;
}

// The code point at `i` (surrogates allowed, overlong forms not) and its length;
// length 0 when the bytes there are no such sequence.
char32_t DecodeAt(std::string_view bytes, std::size_t i, std::size_t& length) {
    length = 0;
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t size = 0;
    char32_t point = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        length = 1;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2, point = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3, point = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4, point = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    if (i + size > bytes.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < size; ++k) {
        const auto byte = static_cast<unsigned char>(bytes[i + k]);
        if (!IsContinuation(byte)) {
            return 0;
        }
        point = point << 6 | (byte & 0x3F);
    }
    // The smallest bound rejects overlong forms: E0 80 80 decodes to 0, which is below 0x800.
    // Surrogates (ED A0 80 to ED BF BF) pass this check.
    if (point < smallest || point > 0x10FFFF) {
        return 0;
    }
    length = size;
    return point;
}

}  // namespace

std::string Wtf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t point = text[i];
        if (point >= 0xD800 && point <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            point = 0x10000 + ((point - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        AppendUtf8(out, point);  // an unpaired surrogate as its three bytes
    }
    return out;
}

std::u16string Utf16FromWtf8(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t length = 0;
        const char32_t point = DecodeAt(bytes, i, length);
        // Each byte that starts no sequence becomes one U+FFFD, and decoding resumes at the very
        // next byte.
        if (length == 0) {
            out.push_back(u'\xFFFD');
            ++i;
        } else {
            AppendUtf16(out, point);
            i += length;
        }
    }
    return out;
}

#ifdef _WIN32
std::string Wtf8FromWide(std::wstring_view text) {
    return Wtf8FromUtf16(std::u16string(text.begin(), text.end()));
}

std::wstring WideFromWtf8(std::string_view bytes) {
    const std::u16string text = Utf16FromWtf8(bytes);
    return std::wstring(text.begin(), text.end());
}
#endif

}  // namespace musictidy
