#include "platform/system_error_text.h"

#include <system_error>

namespace musictidy {

std::string CleanSystemText(std::string text) {
    while (!text.empty()) {
        const auto last = static_cast<unsigned char>(text.back());
        if (last > 0x20 && last != '.') {
            break;
        }
        text.pop_back();
    }
    return text;
}

std::string SystemErrorText(int code) {
    return CleanSystemText(std::system_category().message(code));
}

}  // namespace musictidy
