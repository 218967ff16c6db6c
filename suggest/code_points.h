#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace musictidy {

// UTF-8 text as code points; nothing when the bytes are not well-formed UTF-8.
std::optional<std::u32string> CodePointsFromUtf8(std::string_view text);

// Code points back to UTF-8.
std::string Utf8FromCodePoints(std::u32string_view text);

}  // namespace musictidy
