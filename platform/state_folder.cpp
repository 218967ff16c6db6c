/*
 * Builds the program's state and data folder paths from an environment variable. When the variable
 * is not an absolute path, it falls back to a fixed folder under the home or profile folder, and
 * it gives an empty string when neither is absolute.
 */
#include "platform/state_folder.h"

#include <cstdlib>
#include <string_view>

#include "platform/path_rules.h"
#ifdef _WIN32
#include "text/wide_text.h"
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

#ifdef _WIN32
// %variable%\musictidy, or the profile's folder of that name.
std::string ProgramFolder(const wchar_t* variable, const char* in_profile) {
    std::string base = Environment(variable);
    // An unset variable reads as empty, which is not absolute, so it also takes the fallback.
    if (!IsAbsolute(base)) {
        const std::string profile = Environment(L"USERPROFILE");
        if (!IsAbsolute(profile)) {
            return {};
        }
        base = AppendToFolder(profile, in_profile);
    }
    return AppendToFolder(base, "musictidy");
}
#else
// $variable/musictidy, or the home folder's folder of that name.
std::string ProgramFolder(const char* variable, const char* in_home) {
    std::string base = Environment(variable);
    if (!IsAbsolute(base)) {
        const std::string home = Environment("HOME");
        if (!IsAbsolute(home)) {
            return {};
        }
        // For example, XDG_STATE_HOME=state (relative) with HOME=/home/u gives /home/u joined with
        // .local/state, and musictidy is then appended.
        base = AppendToFolder(home, in_home);
    }
    return AppendToFolder(base, "musictidy");
}
#endif

}  // namespace

std::string ProgramStateFolder() {
#ifdef _WIN32
    return ProgramFolder(L"LOCALAPPDATA", "AppData\\Local");
#else
    return ProgramFolder("XDG_STATE_HOME", ".local/state");
#endif
}

std::string ProgramDataFolder() {
#ifdef _WIN32
    return ProgramFolder(L"APPDATA", "AppData\\Roaming");
#else
    return ProgramFolder("XDG_DATA_HOME", ".local/share");
#endif
}

}  // namespace musictidy
