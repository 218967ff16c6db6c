/*
 * Windows SystemErrorText: asks FormatMessageW for the system's text, converts it to UTF-8 and
 * trims it.
 */
#ifdef _WIN32

#include <windows.h>

#include <string>

#include "platform/system_error_text.h"
#include "text/wide_text.h"

namespace musictidy {

std::string SystemErrorText(int code) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (length == 0 || buffer == nullptr) {
        // When the system has no text for the code, it is named by number, as in "Error 2".
        return "Error " + std::to_string(static_cast<unsigned long>(code));
    }
    std::string text = Utf8FromWide(std::wstring_view(buffer, length));
    // FORMAT_MESSAGE_ALLOCATE_BUFFER had the system allocate the text, so it is freed with
    // LocalFree after copying.
    LocalFree(buffer);
    return CleanSystemText(std::move(text));
}

}  // namespace musictidy

#endif
