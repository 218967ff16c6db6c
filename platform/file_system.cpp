/*
 * Answers existence questions and creates or removes folders on POSIX systems, with each stat
 * going through FreshStat so that a case-insensitive FUSE file system reports its current state. A
 * path holding a forbidden character names nothing: the queries answer false and removal answers
 * ENOENT.
 */
#include "platform/file_system.h"

#ifndef _WIN32
// Windows: file_system_win32.cpp.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <system_error>

#include "platform/command_error.h"
#include "platform/fresh_stat.h"
#include "platform/native_path.h"
#include "platform/path_rules.h"
#include "platform/path_text.h"
#include "platform/system_error_text.h"

namespace musictidy {

// These are asked once or twice for every listed file, so they go straight to the
// system without a path object.
namespace {

bool Stat(const std::string& path, bool follow_links, struct stat& info) {
    if (HoldsInvalidPathCharacter(path)) {
        return false;
    }
    const NativePath native(path);
    // Following links, a symbolic link is judged by what it points to; without following, a
    // dangling link still answers 0.
    return (follow_links ? FreshStat(native.c_str(), info) : FreshLstat(native.c_str(), info)) == 0;
}

}  // namespace

bool FileExists(const std::string& path) {
    struct stat info {};
    return Stat(path, true, info) && S_ISREG(info.st_mode);
}

bool FolderExists(const std::string& path) {
    struct stat info {};
    return Stat(path, true, info) && S_ISDIR(info.st_mode);
}

bool EntryExists(const std::string& path) {
    struct stat info {};
    return Stat(path, false, info);
}

void CreateFolders(const std::string& path) {
    if (HoldsInvalidPathCharacter(path)) {
        throw CommandError("パスに無効な文字が含まれています\r\n[" + path + "]");
    }
    std::error_code error;
    // The error_code form of create_directories reports failure instead of throwing, and an
    // existing folder is no error.
    std::filesystem::create_directories(PathFromUtf8(path), error);
    if (error) {
        throw CommandError(SystemErrorText(error.value()) + "\r\n[" + path + "]");
    }
}

bool CreateFolderInExisting(const std::string& path) {
    // The mode 0777 is narrowed by the process umask; mkdir fails when anything is already there
    // or the folder above is missing.
    return !HoldsInvalidPathCharacter(path) && mkdir(NativePath(path).c_str(), 0777) == 0;
}

int RemoveEmptyFolder(const std::string& path) {
    if (HoldsInvalidPathCharacter(path)) {
        return ENOENT;
    }
    return rmdir(NativePath(path).c_str()) == 0 ? 0 : errno;
}

}  // namespace musictidy

#endif
