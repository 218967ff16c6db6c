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

// A half-width sound mark joined to the letter before it (ｶﾞ is ガ, ﾊﾟ is パ: the
// letter one or two code points on); nothing when it joins no letter.
char32_t Joined(char32_t before, char32_t mark) {
    const bool voiced = mark == U'\uFF9E';
    const bool h_row = before >= U'ハ' && before <= U'ホ';
    if ((voiced && before >= U'カ' && before <= U'ト') || h_row) {
        return before + (voiced ? 1 : 2);
    }
    if (before == U'ウ' && voiced) {
        return U'ヴ';
    }
    return 0;
}

}  // namespace

std::string NameKey(std::string_view name) {
    std::string key;
    key.reserve(name.size());
    AppendNameKey(key, name);
    return key;
}

void AppendNameKey(std::string& key, std::string_view name) {
    // Made for every name of every list and every line of names.tsv: written straight
    // into the key, ASCII a byte at a time.
    const std::size_t start = key.size();
    std::size_t last_start = start;  // where the key's last letter begins
    char32_t last = 0;
    for (std::size_t at = 0; at < name.size();) {
        const auto byte = static_cast<unsigned char>(name[at]);
        if (byte < 0x80) {
            ++at;
            if (byte != ' ' && byte != '\t') {
                last_start = key.size();
                last = byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte;
                key.push_back(static_cast<char>(last));
            }
            continue;
        }
        auto [c, length] = CodePointAt(name, at);
        at += length;
        if (c == U'\u3000' || c == U'・' || c == U'\uFF65') {
            continue;
        }
        if (c >= U'\uFF01' && c <= U'\uFF5E') {
            c -= 0xFEE0;
            if (c >= U'A' && c <= U'Z') {
                c += 'a' - 'A';
            }
        } else if (c >= U'\uFF66' && c <= U'\uFF9D') {
            c = kHalfWidthKatakana[c - U'\uFF66'];
        } else if ((c == U'\uFF9E' || c == U'\uFF9F') && key.size() > start) {
            if (const char32_t joined = Joined(last, c); joined != 0) {
                key.resize(last_start);
                c = joined;
            }
        }
        last_start = key.size();
        last = c;
        AppendUtf8(key, c);
    }
}

}  // namespace musictidy
