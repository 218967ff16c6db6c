#include "text/legacy_text.h"

#ifndef _WIN32
// Windows: legacy_text_win32.cpp.

#include <iconv.h>

#include <cerrno>

namespace musictidy {

namespace {

// glibc's name for Microsoft's table: it maps 0x8160 to U+FF5E (the full-width
// tilde Windows shows) and knows the NEC and IBM extension rows, which its
// "SHIFT_JIS" does not.
constexpr char kCodePage932[] = "CP932";
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

}  // namespace

struct Cp932Converter::Converter {
    Converter() : descriptor(iconv_open("UTF-8", kCodePage932)) {}
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() {
        if (descriptor != kNoConverter) {
            iconv_close(descriptor);
        }
    }

    iconv_t descriptor;
};

Cp932Converter::Cp932Converter() = default;
Cp932Converter::~Cp932Converter() = default;

std::optional<std::string> Cp932Converter::ToUtf8(std::string_view bytes) {
    if (!converter_) {
        converter_ = std::make_unique<Converter>();
    }
    const iconv_t descriptor = converter_->descriptor;
    if (descriptor == kNoConverter) {
        return std::nullopt;
    }
    iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
    // One byte of code page 932 never takes more than three bytes of UTF-8.
    std::string text(bytes.size() * 3, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t in_left = bytes.size();
    char* out = text.data();
    std::size_t out_left = text.size();
    while (in_left > 0) {
        if (iconv(descriptor, &in, &in_left, &out, &out_left) == static_cast<std::size_t>(-1)) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
    }
    text.resize(text.size() - out_left);
    return text;
}

}  // namespace musictidy

#endif
