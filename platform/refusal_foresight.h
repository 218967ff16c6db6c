#pragma once

#include <functional>
#include <string>

namespace musictidy {

// For a dry run: asks the file system, changing nothing, whether it would refuse
// what the real run is about to do, and if so throws the CommandError the real
// call would throw. Foreseen: a name longer than the folder's file system takes
// (pathconf _PC_NAME_MAX), a path of PATH_MAX bytes or more, a folder that cannot
// be written, and a file standing where a folder must be. Windows foresees only a
// name longer than 255 UTF-16 units yet.

// What MoveCheckedFileNoReplace(source, target) would refuse. The target's
// folder may be one the dry run plans to create: `planned_folder` tells.
void ForeseeMoveRefusal(const std::string& source, const std::string& target,
                        const std::function<bool(const std::string&)>& planned_folder);

// What CreateFolders(folder) would refuse; folders the dry run plans to create
// count as made.
void ForeseeFolderRefusal(const std::string& folder,
                          const std::function<bool(const std::string&)>& planned_folder);

}  // namespace musictidy
