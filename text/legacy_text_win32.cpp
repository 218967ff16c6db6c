#ifdef _WIN32

#include <windows.h>

#include <climits>

#include "text/legacy_text.h"
#include "text/wide_text.h"

namespace musictidy {

namespace {

constexpr UINT kCodePage932 = 932;

}  // namespace

// Windows converts by code page number; nothing is kept between calls.
struct Cp932Converter::Converter {};

Cp932Converter::Cp932Converter() = default;
Cp932Converter::~Cp932Converter() = default;

std::optional<std::string> Cp932Converter::ToUtf8(std::string_view bytes) {
    if (bytes.empty()) {
        return std::string();
    }
    if (bytes.size() > INT_MAX) {
        return std::nullopt;
    }
    const int length = static_cast<int>(bytes.size());
    // MB_ERR_INVALID_CHARS: an undefined sequence fails instead of becoming U+30FB.
    const int wide_length =
        MultiByteToWideChar(kCodePage932, MB_ERR_INVALID_CHARS, bytes.data(), length, nullptr, 0);
    if (wide_length <= 0) {
        return std::nullopt;
    }
    std::wstring wide(static_cast<std::size_t>(wide_length), L'\0');
    if (MultiByteToWideChar(kCodePage932, MB_ERR_INVALID_CHARS, bytes.data(), length, wide.data(),
                            wide_length) != wide_length) {
        return std::nullopt;
    }
    return Utf8FromWide(wide);
}

}  // namespace musictidy

#endif
