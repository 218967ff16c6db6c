#include "text/name_key.h"

#include <cstdint>

#include "text/utf8.h"

namespace musictidy {

namespace {

// Half-width katakana U+FF66..U+FF9D as full-width; the sound marks that follow
// (U+FF9E, U+FF9F) join the letter before them.
constexpr char32_t kHalfWidthKatakana[] =
    U"ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモ"
    U"ヤユヨラリルレロワン";

}  // namespace

std::string NameKey(std::string_view name) {
    std::u32string letters;
    for (std::size_t at = 0; at < name.size();) {
        auto [c, length] = CodePointAt(name, at);
        at += length;
        if (c == U' ' || c == U'\u3000' || c == U'\t' || c == U'・' || c == U'\uFF65') {
            continue;
        }
        if (c >= U'\uFF01' && c <= U'\uFF5E') {
            c -= 0xFEE0;
        } else if (c >= U'\uFF66' && c <= U'\uFF9D') {
            c = kHalfWidthKatakana[c - U'\uFF66'];
        } else if ((c == U'\uFF9E' || c == U'\uFF9F') && !letters.empty()) {
            // ｶﾞ is ガ, ﾊﾟ is パ: the letter one or two code points on.
            const char32_t before = letters.back();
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
    std::string key;
    for (const char32_t c : letters) {
        AppendUtf8(key, c);
    }
    return key;
}

}  // namespace musictidy
