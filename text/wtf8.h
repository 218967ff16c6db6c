#pragma once

#include <string>
#include <string_view>

namespace musictidy {

// Windows' names are UTF-16 that may hold unpaired surrogates. WTF-8 is UTF-8 that
// also writes an unpaired surrogate as its own three bytes (ED A0-BF 80-BF), so
// every name has bytes and back. Bytes that are neither read as U+FFFD.
std::string Wtf8FromUtf16(std::u16string_view text);
std::u16string Utf16FromWtf8(std::string_view bytes);

#ifdef _WIN32
std::string Wtf8FromWide(std::wstring_view text);
std::wstring WideFromWtf8(std::string_view bytes);
#endif

}  // namespace musictidy
