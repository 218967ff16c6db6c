#pragma once

#include <string_view>

namespace musictidy {

// True when the bytes are well-formed UTF-8: shortest forms only, no surrogates,
// nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes) noexcept;

}  // namespace musictidy
