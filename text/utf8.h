#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace musictidy {

// The program's one UTF-8 codec.

// True when the bytes are well-formed UTF-8: shortest forms only, no surrogates,
// nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes) noexcept;

// Appends the code point's UTF-8 form (a surrogate too, as WTF-8 writes it).
void AppendUtf8(std::string& out, char32_t code_point);

// UTF-8 text as code points; nothing when the bytes are not well-formed UTF-8.
std::optional<std::u32string> CodePointsFromUtf8(std::string_view text);

// Code points back to UTF-8.
std::string Utf8FromCodePoints(std::u32string_view text);

// The code point that starts at `at` and its length in bytes, leniently: a byte
// that starts no complete sequence counts as itself, one byte long.
std::pair<char32_t, std::size_t> CodePointAt(std::string_view text, std::size_t at) noexcept;

}  // namespace musictidy
