#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace musictidy {

// The only conversions between the core's UTF-8 text and file-system paths.
// std::filesystem::path(std::string) reads the local code page on Windows, so
// both directions go through char8_t. Bytes of a name that are not UTF-8 travel
// in the text as escapes (see name_bytes.h) and are turned back here.
std::filesystem::path PathFromUtf8(std::string_view text);
std::string Utf8FromPath(const std::filesystem::path& path);

// The program's one way to make a path absolute: against the current folder, with
// "." and ".." resolved by the text alone, as Windows' GetFullPathNameW does (which
// is used there, and keeps "\\server\share" whole). The text unchanged where it
// cannot be done.
std::string AbsolutePath(const std::string& path);

}  // namespace musictidy
