#ifdef _WIN32

#include <windows.h>

#include <string_view>

#include "platform/command_error.h"
#include "platform/path_rules.h"
#include "platform/path_text.h"
#include "platform/refusal_foresight.h"
#include "platform/system_error_text.h"
#include "platform/windows_path.h"
#include "text/wtf8.h"

namespace musictidy {

namespace {

// Every file system Windows mounts takes names of at most 255 UTF-16 units.
constexpr std::size_t kLongestName = 255;

// The first name along the path that is too long for Windows, if any.
bool HoldsTooLongName(std::string_view path) {
    while (!path.empty()) {
        const std::string_view name = NamePartOf(path);
        if (Utf16FromWtf8(name).size() > kLongestName) {
            return true;
        }
        const std::string_view folder = FolderOf(path);
        if (folder.size() >= path.size()) {
            break;
        }
        path = folder;
    }
    return false;
}

[[noreturn]] void Refuse(const std::string& path) {
    throw CommandError(SystemErrorText(ERROR_FILENAME_EXCED_RANGE) + "\r\n[" + path + "]");
}

}  // namespace

// Foreseen here: a name longer than Windows takes. Windows' MAX_PATH limit (unless
// long paths are on) and its access rules are not foreseen yet: the dry run finds
// what the path rules and the planned moves show, the real run the rest.
void ForeseeMoveRefusal(const std::string& source, const std::string& target,
                        const std::function<bool(const std::string&)>&) {
    if (HoldsTooLongName(target)) {
        Refuse(AbsolutePath(source));
    }
}

void ForeseeFolderRefusal(const std::string& folder,
                          const std::function<bool(const std::string&)>&) {
    if (HoldsTooLongName(folder)) {
        Refuse(folder);
    }
}

}  // namespace musictidy

#endif
