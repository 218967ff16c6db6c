/*
 * Folds a name into a comparison key. Spaces, ideographic spaces and tabs are dropped; full-width
 * ASCII and half-width katakana take their ordinary forms; a half-width sound mark merges into the
 * katakana before it; and Latin capitals are lowered. Next decodes the UTF-8 and Utf8 encodes the
 * result again, so "ＡＢＣ" and "a b c" both give "abc".
 */
#include "model/name_key.h"

#include <cstdint>

namespace musictidy {

namespace {

// Half-width katakana U+FF66..U+FF9D as full-width; the sound marks that follow
// (U+FF9E, U+FF9F) join the letter before them.
constexpr char32_t kHalfWidthKatakana[] =
    U"ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモ"
    U"ヤユヨラリルレロワン";

std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

// The code point at `at` and its length in bytes; a byte that starts no valid
// sequence counts as itself.
std::pair<char32_t, std::size_t> Next(std::string_view text, std::size_t at) {
    // The lead byte gives the length. A stray continuation byte, or a sequence cut off by the end
    // of the text, is taken as one code point equal to the byte.
    const auto byte = static_cast<unsigned char>(text[at]);
    const std::size_t length = byte < 0x80    ? 1
                               : byte >= 0xF0 ? 4
                               : byte >= 0xE0 ? 3
                               : byte >= 0xC0 ? 2
                                              : 1;
    if (length == 1 || at + length > text.size()) {
        return {byte, 1};
    }
    // For a three-byte lead 0xE3 this keeps 0xE3 & (0x7F >> 3) = 3; each following byte then adds
    // six bits.
    char32_t c = byte & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    return {c, length};
}

}  // namespace

std::string NameKey(std::string_view name) {
    std::u32string letters;
    for (std::size_t at = 0; at < name.size();) {
        auto [c, length] = Next(name, at);
        at += length;
        if (c == U' ' || c == U'\u3000' || c == U'\t') {
            continue;
        }
        // Full-width ASCII sits 0xFEE0 above ASCII: Ａ (U+FF21) becomes U+0041, A, which the
        // capital check below then lowers.
        if (c >= U'\uFF01' && c <= U'\uFF5E') {
            c -= 0xFEE0;
        } else if (c >= U'\uFF66' && c <= U'\uFF9D') {
            // For example, ｱ (U+FF71) is index 11 in the table, which gives ア.
            c = kHalfWidthKatakana[c - U'\uFF66'];
        } else if ((c == U'\uFF9E' || c == U'\uFF9F') && !letters.empty()) {
            // ｶﾞ is ガ, ﾊﾟ is パ: the letter one or two code points on.
            const char32_t before = letters.back();
            // Voicing applies on カ..ト and ハ..ホ, half-voicing only on ハ..ホ, and ウ with a voicing
            // mark gives ヴ. A mark after any other letter, or at the very start, is kept as the
            // half-width mark itself.
            const bool voiced = c == U'\uFF9E';
            const bool h_row = before >= U'ハ' && before <= U'ホ';
            if ((voiced && before >= U'カ' && before <= U'ト') || h_row) {
                letters.back() += voiced ? 1 : 2;
                continue;
            }
            if (before == U'ウ' && voiced) {
                letters.back() = U'ヴ';
                continue;
            }
        }
        if (c >= U'A' && c <= U'Z') {
            c += 'a' - 'A';
        }
        letters.push_back(c);
    }
    // Code points are gathered first so that a sound mark can change the letter already taken;
    // they are encoded only once, here.
    std::string key;
    for (const char32_t c : letters) {
        key += Utf8(c);
    }
    return key;
}

}  // namespace musictidy
