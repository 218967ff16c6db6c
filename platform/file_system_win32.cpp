/*
 * Answers the same existence questions and makes or removes folders on Windows, working from file
 * attributes. Creation checks the characters, the colon rule and the drive, then makes each
 * missing folder from the top down, and its errors name the path as the caller wrote it. An empty
 * or unnameable path is treated as absent.
 */
#ifdef _WIN32

#include <windows.h>

#include <string>

#include "platform/command_error.h"
#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "platform/path_text.h"
#include "platform/system_error_text.h"
#include "platform/windows_path.h"

namespace musictidy {

namespace {

bool CanNameAnything(const std::string& path) {
    return !path.empty() && !HoldsInvalidPathCharacter(path);
}

std::uint32_t Attributes(const std::string& path, bool follow_links) {
    // An empty path, or one with a forbidden character, names nothing and is reported as having no
    // attributes.
    if (!CanNameAnything(path)) {
        return INVALID_FILE_ATTRIBUTES;
    }
    return follow_links ? AttributesFollowingLinks(path)
                        : GetFileAttributesW(PathFromUtf8(path).c_str());
}

bool DriveMissing(const std::string& absolute) {
    // Only a path starting with a drive letter is checked: for "Q:\Music" the root "Q:\" is asked,
    // and DRIVE_NO_ROOT_DIR means no volume is there.
    if (absolute.size() < 2 || absolute[1] != ':') {
        return false;
    }
    const wchar_t root[] = {static_cast<wchar_t>(absolute[0]), L':', L'\\', L'\0'};
    return GetDriveTypeW(root) == DRIVE_NO_ROOT_DIR;
}

// Creates the folder after the folders above it; `named` is the path as the caller gave it.
void CreateFolderAndParents(const std::string& absolute, const std::string& named) {
    // An existing folder ends the recursion, so only the missing levels are created, from the top
    // down.
    if (FolderExists(absolute)) {
        return;
    }
    const std::string parent(FolderOf(absolute));
    // The recursion stops where FolderOf gives back nothing or the same path.
    if (!parent.empty() && parent != absolute) {
        CreateFolderAndParents(parent, named);
    }
    if (CreateDirectoryW(PathFromUtf8(absolute).c_str(), nullptr) != 0) {
        return;
    }
    const DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS && FolderExists(absolute)) {
        return;  // made meanwhile by someone else: it is there, as asked
    }
    throw CommandError(SystemErrorText(static_cast<int>(error)) + "\r\n[" + named + "]");
}

}  // namespace

bool FileExists(const std::string& path) {
    const std::uint32_t attributes = Attributes(path, true);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool FolderExists(const std::string& path) {
    const std::uint32_t attributes = Attributes(path, true);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool EntryExists(const std::string& path) {
    return Attributes(path, false) != INVALID_FILE_ATTRIBUTES;
}

void CreateFolders(const std::string& path) {
    if (HoldsInvalidPathCharacter(path)) {
        throw CommandError("パスに無効な文字が含まれています\r\n[" + path + "]");
    }
    if (HoldsMisplacedColon(path)) {
        throw CommandError("パスの形式がサポートされていません");
    }
    const std::string absolute = AbsolutePath(path);
    if (DriveMissing(absolute)) {
        throw CommandError("ドライブが見つかりません\r\n[" + absolute + "]");
    }
    CreateFolderAndParents(absolute, path);
}

bool CreateFolderInExisting(const std::string& path) {
    return CanNameAnything(path) && !HoldsMisplacedColon(path) &&
           CreateDirectoryW(PathFromUtf8(AbsolutePath(path)).c_str(), nullptr) != 0;
}

int RemoveEmptyFolder(const std::string& path) {
    if (!CanNameAnything(path)) {
        return ERROR_PATH_NOT_FOUND;
    }
    if (RemoveDirectoryW(PathFromUtf8(path).c_str()) != 0) {
        return 0;
    }
    const DWORD error = GetLastError();
    // A failure that sets no error code is reported as a folder that is not empty.
    return static_cast<int>(error != 0 ? error : ERROR_DIR_NOT_EMPTY);
}

}  // namespace musictidy

#endif
