/*
 * Converts text between UTF-8 and wide UTF-16 through the Win32 code-page calls, each in two
 * passes: a call with no buffer returns the length in characters, then a second call fills a
 * string of exactly that size.
 */
#ifdef _WIN32

#include <windows.h>

#include <climits>

#include "text/wide_text.h"

namespace musictidy {

std::wstring WideFromUtf8(std::string_view text) {
    // Empty input, or input longer than the int length these calls accept, gives an empty string.
    if (text.empty() || text.size() > INT_MAX) {
        return {};
    }
    const int length = static_cast<int>(text.size());
    const int needed = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), needed);
    return wide;
}

std::string Utf8FromWide(std::wstring_view text) {
    if (text.empty() || text.size() > INT_MAX) {
        return {};
    }
    const int length = static_cast<int>(text.size());
    const int needed =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), needed, nullptr, nullptr);
    return utf8;
}

}  // namespace musictidy

#endif
