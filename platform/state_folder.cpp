#include "platform/state_folder.h"

#include <cstdlib>
#include <string_view>

#include "platform/path_rules.h"
#ifdef _WIN32
#include "platform/wide_text.h"
#endif

namespace musictidy {

namespace {

#ifdef _WIN32
std::string Environment(const wchar_t* name) {
    const wchar_t* value = _wgetenv(name);
    return value == nullptr ? std::string() : Utf8FromWide(value);
}

bool IsAbsolute(std::string_view path) {
    return (path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) ||
           path.starts_with("\\\\");
}
#else
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

bool IsAbsolute(std::string_view path) {
    return path.starts_with('/');
}
#endif

}  // namespace

std::string ProgramStateFolder() {
#ifdef _WIN32
    std::string base = Environment(L"LOCALAPPDATA");
    if (!IsAbsolute(base)) {
        const std::string profile = Environment(L"USERPROFILE");
        if (!IsAbsolute(profile)) {
            return {};
        }
        base = AppendToFolder(profile, "AppData\\Local");
    }
#else
    std::string base = Environment("XDG_STATE_HOME");
    if (!IsAbsolute(base)) {
        const std::string home = Environment("HOME");
        if (!IsAbsolute(home)) {
            return {};
        }
        base = AppendToFolder(home, ".local/state");
    }
#endif
    return AppendToFolder(base, "musictidy");
}

}  // namespace musictidy
