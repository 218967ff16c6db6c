#include "platform/refusal_foresight.h"

#ifndef _WIN32
// Windows: refusal_foresight_win32.cpp.

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "platform/command_error.h"
#include "platform/native_path.h"
#include "platform/path_rules.h"
#include "platform/path_text.h"
#include "platform/system_error_text.h"
#include "text/name_bytes.h"

namespace musictidy {

namespace {

using PlannedFolder = std::function<bool(const std::string&)>;

// A name's length as the file system counts it: in its own bytes.
long NativeLength(std::string_view name) {
    return static_cast<long>(HoldsEscapedBytes(name) ? NameBytesFromText(name).size()
                                                     : name.size());
}

long NameMax(const std::string& folder) {
    const long limit = pathconf(NativePath(folder).c_str(), _PC_NAME_MAX);
    return limit > 0 ? limit : NAME_MAX;
}

int WriteRefusal(const std::string& folder) {
    return faccessat(AT_FDCWD, NativePath(folder).c_str(), W_OK | X_OK, AT_EACCESS) == 0 ? 0
                                                                                         : errno;
}

// The folder's parent, by the path text ("/a/b" gives "/a", "/a" gives "/").
std::string ParentOf(const std::string& folder) {
    std::string parent(FolderOf(folder));
    return parent.empty() ? "/" : parent;
}

// Walks up from `path` to what is there or planned, and says what creating the
// missing folders on the way would meet.
int FolderCreationRefusal(const std::string& absolute, const PlannedFolder& planned_folder) {
    if (absolute.size() >= PATH_MAX) {
        return ENAMETOOLONG;
    }
    std::vector<std::string> missing_names;
    std::string existing = absolute;
    struct stat info {};
    while (existing != "/" && !planned_folder(existing) &&
           lstat(NativePath(existing).c_str(), &info) != 0) {
        missing_names.emplace_back(NamePartOf(existing));
        existing = ParentOf(existing);
    }
    if (planned_folder(existing)) {
        return 0;
    }
    if (stat(NativePath(existing).c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return ENOTDIR;
    }
    if (missing_names.empty()) {
        return 0;
    }
    const long name_max = NameMax(existing);
    for (const std::string& name : missing_names) {
        if (NativeLength(name) > name_max) {
            return ENAMETOOLONG;
        }
    }
    return WriteRefusal(existing);
}

// The nearest folder at or above `folder` that is on the disk or planned.
std::string NearestFolder(std::string folder, const PlannedFolder& planned_folder) {
    struct stat info {};
    while (folder != "/" && !(planned_folder && planned_folder(folder)) &&
           stat(NativePath(folder).c_str(), &info) != 0) {
        folder = ParentOf(folder);
    }
    return folder;
}

int MoveRefusal(const std::string& source, const std::string& target,
                const PlannedFolder& planned_folder) {
    if (source.size() >= PATH_MAX || target.size() >= PATH_MAX) {
        return ENAMETOOLONG;
    }
    const std::string target_folder = NearestFolder(std::string(FolderOf(target)), planned_folder);
    if (planned_folder(target_folder)) {
        // Made by an earlier row of the plan: its names were foreseen then.
        const std::string below = NearestFolder(ParentOf(target_folder), {});
        if (NativeLength(NamePartOf(target)) > NameMax(below)) {
            return ENAMETOOLONG;
        }
    } else {
        if (NativeLength(NamePartOf(target)) > NameMax(target_folder)) {
            return ENAMETOOLONG;
        }
        if (const int refused = WriteRefusal(target_folder)) {
            return refused;
        }
    }
    return WriteRefusal(std::string(FolderOf(source)));
}

}  // namespace

void ForeseeMoveRefusal(const std::string& source, const std::string& target,
                        const PlannedFolder& planned_folder) {
    if (HoldsInvalidPathCharacter(source) || HoldsInvalidPathCharacter(target)) {
        return;  // the move's own checks name these, in a dry run too
    }
    const std::string absolute_source = AbsolutePath(source);
    const PlannedFolder planned = [&](const std::string& folder) {
        return planned_folder && planned_folder(folder);
    };
    if (const int refused = MoveRefusal(absolute_source, AbsolutePath(target), planned)) {
        throw CommandError(SystemErrorText(refused) + "\r\n[" + absolute_source + "]");
    }
}

void ForeseeFolderRefusal(const std::string& folder, const PlannedFolder& planned_folder) {
    if (HoldsInvalidPathCharacter(folder)) {
        return;
    }
    const PlannedFolder planned = [&](const std::string& path) {
        return planned_folder && planned_folder(path);
    };
    if (const int refused = FolderCreationRefusal(AbsolutePath(folder), planned)) {
        throw CommandError(SystemErrorText(refused) + "\r\n[" + folder + "]");
    }
}

}  // namespace musictidy

#endif
