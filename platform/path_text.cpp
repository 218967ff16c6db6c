#include "platform/path_text.h"

#include "platform/name_bytes.h"

#ifdef _WIN32
#include "platform/wtf8.h"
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

}  // namespace musictidy
