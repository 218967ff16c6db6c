/*
 * Trims system error texts and, off Windows, takes them from std::system_category.
 */
#include "platform/system_error_text.h"

#include <system_error>

namespace musictidy {

std::string CleanSystemText(std::string text) {
    while (!text.empty()) {
        const auto last = static_cast<unsigned char>(text.back());
        // Bytes above 0x20 other than '.' stop the trim, so "No such file.\n" becomes "No such
        // file".
        if (last > 0x20 && last != '.') {
            break;
        }
        text.pop_back();
    }
    return text;
}

#ifndef _WIN32
// Windows: system_error_text_win32.cpp.
std::string SystemErrorText(int code) {
    return CleanSystemText(std::system_category().message(code));
}
#endif

}  // namespace musictidy
