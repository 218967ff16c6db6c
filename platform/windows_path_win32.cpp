#ifdef _WIN32

#include <windows.h>

#include <string>

#include "platform/path_text.h"
#include "platform/windows_path.h"

namespace musictidy {

std::string AbsoluteWindowsPath(const std::string& path) {
    if (path.empty()) {
        return path;
    }
    const std::wstring wide = PathFromUtf8(path).native();
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) {
            return path;
        }
        if (length < full.size()) {
            full.resize(length);
            return Utf8FromPath(std::filesystem::path(full));
        }
        full.resize(length);
    }
}

bool HoldsMisplacedColon(std::string_view path) noexcept {
    for (std::string_view::size_type i = 0; i < path.size(); ++i) {
        if (path[i] != ':') {
            continue;
        }
        const char drive = i == 1 ? path[0] : '\0';
        if ((drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z')) {
            continue;
        }
        return true;
    }
    return false;
}

std::uint32_t AttributesFollowingLinks(const std::string& path) {
    const std::wstring wide = PathFromUtf8(path).native();
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return attributes;
    }
    // A link: what it leads to counts, and a dangling link leads nowhere.
    const HANDLE handle =
        CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return INVALID_FILE_ATTRIBUTES;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileInformationByHandle(handle, &information) != 0;
    const DWORD error = GetLastError();
    CloseHandle(handle);
    if (!known) {
        SetLastError(error);
        return INVALID_FILE_ATTRIBUTES;
    }
    return information.dwFileAttributes;
}

}  // namespace musictidy

#endif
