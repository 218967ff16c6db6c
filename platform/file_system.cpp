#include "platform/file_system.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <system_error>

#include "platform/command_error.h"
#include "platform/path_rules.h"
#include "platform/path_text.h"
#include "platform/system_error_text.h"

namespace musictidy {

#ifdef _WIN32

namespace {

// The status of what is at the path, or not_found when the path cannot name anything.
std::filesystem::file_status StatusOf(const std::string& path, bool follow_links) {
    if (path.empty() || HoldsInvalidPathCharacter(path)) {
        return std::filesystem::file_status(std::filesystem::file_type::not_found);
    }
    std::error_code ignored;
    return follow_links ? std::filesystem::status(PathFromUtf8(path), ignored)
                        : std::filesystem::symlink_status(PathFromUtf8(path), ignored);
}

}  // namespace

bool FileExists(const std::string& path) {
    return std::filesystem::is_regular_file(StatusOf(path, true));
}

bool FolderExists(const std::string& path) {
    return std::filesystem::is_directory(StatusOf(path, true));
}

bool EntryExists(const std::string& path) {
    const auto type = StatusOf(path, false).type();
    return type != std::filesystem::file_type::not_found &&
           type != std::filesystem::file_type::none;
}

#else

// On POSIX the UTF-8 text is the path itself: these are asked once or twice for
// every listed file, so they go straight to the system without a path object.
namespace {

bool Stat(const std::string& path, bool follow_links, struct stat& info) {
    if (HoldsInvalidPathCharacter(path)) {
        return false;
    }
    return (follow_links ? stat(path.c_str(), &info) : lstat(path.c_str(), &info)) == 0;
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

#endif

void CreateFolders(const std::string& path) {
    if (HoldsInvalidPathCharacter(path)) {
        throw CommandError("パスに無効な文字が含まれています\r\n[" + path + "]");
    }
    std::error_code error;
    std::filesystem::create_directories(PathFromUtf8(path), error);
    if (error) {
        throw CommandError(SystemErrorText(error.value()) + "\r\n[" + path + "]");
    }
}

}  // namespace musictidy
