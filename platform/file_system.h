#pragma once

#include <string>

// Questions about the file system and folder creation, on the core's UTF-8 paths.
// A path holding a character the file system never accepts names nothing.
namespace musictidy {

// True when a regular file is there, following symbolic links; a folder does not count.
bool FileExists(const std::string& path);

// True when a folder is there, following symbolic links.
bool FolderExists(const std::string& path);

// True when anything at all is there: file, folder, device, even a dangling symbolic link.
bool EntryExists(const std::string& path);

// Creates the folder together with any missing folders above it; an existing folder
// is fine. Throws CommandError with the system's text + CR LF + "[" + path + "]".
void CreateFolders(const std::string& path);

// Makes the one folder when the folder above it is there: true when this call made
// it. False, with nothing changed, in any other case (it is there already, the
// folder above is missing, the system refuses); CreateFolders then tells why.
bool CreateFolderInExisting(const std::string& path);

// Removes the folder only when it holds nothing. 0 when removed, else the system's
// error code (a folder that is not empty is never touched).
int RemoveEmptyFolder(const std::string& path);

}  // namespace musictidy
