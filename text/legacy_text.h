#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace musictidy {

// Converts text in Windows' Japanese code page (932, the Shift_JIS that Windows
// writes, with its NEC and IBM extensions) to UTF-8, by the system's converter:
// glibc's iconv on Linux, the code-page conversion of Windows there. One object
// serves one thread at a time and keeps its converter open between calls.
class Cp932Converter {
public:
    Cp932Converter();
    ~Cp932Converter();
    Cp932Converter(const Cp932Converter&) = delete;
    Cp932Converter& operator=(const Cp932Converter&) = delete;

    // `bytes` as UTF-8; nullopt when they hold a sequence that code page 932 does
    // not define (or the system has no converter for it).
    std::optional<std::string> ToUtf8(std::string_view bytes);

private:
    struct Converter;
    std::unique_ptr<Converter> converter_;
};

}  // namespace musictidy
