#pragma once

#include <algorithm>
#include <string_view>

namespace musictidy {

// Whether the text is ASCII throughout (an empty text is).
inline bool IsAscii(std::string_view text) noexcept {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Whether the text holds nothing but spaces (an empty text does not hold more).
inline bool IsBlank(std::string_view text) noexcept {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// The text without ASCII spaces and tabs at either end.
inline std::string_view TrimAsciiSpaces(std::string_view text) noexcept {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace musictidy
