#pragma once

#include <string>
#include <string_view>

namespace musictidy {

// A name as compared when names are matched, the program's one key: without spaces
// (ASCII and ideographic) and middle dots (full- and half-width),
// full-width letters, digits and signs as ASCII, half-width katakana as full-width,
// ASCII letters in lower case. "山下　達郎" and "山下達郎", "ＳＭＡＰ" and "smap" are
// one name.
std::string NameKey(std::string_view name);

// The same key written on the end of `keys`, where many are kept in one text.
void AppendNameKey(std::string& keys, std::string_view name);

}  // namespace musictidy
