#pragma once

#ifdef _WIN32

#include <string>
#include <string_view>

namespace musictidy {

// Conversions between the core's UTF-8 text and Windows' UTF-16 text, for what is
// not a path (system messages, the command line). A broken sequence becomes U+FFFD.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

}  // namespace musictidy

#endif
