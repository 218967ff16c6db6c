#include "platform/path_text.h"

#include "text/name_bytes.h"

#ifdef _WIN32
#include "platform/windows_path.h"
#include "text/wtf8.h"
#endif

namespace musictidy {

#ifdef _WIN32

std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::filesystem::path(WideFromWtf8(NameBytesFromText(text)));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    return TextFromNameBytes(Wtf8FromWide(path.native()));
}

#else

std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::filesystem::path(NameBytesFromText(text));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    return TextFromNameBytes(path.native());
}

#endif

std::string AbsolutePath(const std::string& path) {
#ifdef _WIN32
    return AbsoluteWindowsPath(path);
#else
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(PathFromUtf8(path), error);
    return error ? path : Utf8FromPath(absolute.lexically_normal());
#endif
}

}  // namespace musictidy
