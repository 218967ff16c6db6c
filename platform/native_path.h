#pragma once

#include <string>

#include "text/name_bytes.h"

namespace musictidy {

// A path of the core's text as the bytes the system knows it by (POSIX): for each
// call that takes a path. Text without escaped bytes is passed as it is, uncopied;
// the text must outlive this object.
class NativePath {
public:
    explicit NativePath(const std::string& text)
        : bytes_(HoldsEscapedBytes(text) ? NameBytesFromText(text) : std::string()),
          path_(bytes_.empty() ? text.c_str() : bytes_.c_str()) {}
    NativePath(const NativePath&) = delete;
    NativePath& operator=(const NativePath&) = delete;

    const char* c_str() const noexcept { return path_; }

private:
    std::string bytes_;
    const char* path_;
};

}  // namespace musictidy
