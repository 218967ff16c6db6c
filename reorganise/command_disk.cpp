#include "reorganise/command_disk.h"

#include "platform/file_move.h"
#include "platform/file_system.h"

namespace musictidy {

bool CommandDisk::FileExists(const std::string& path) const {
    if (planning_ && planned_targets_.contains(path)) {
        return true;
    }
    if (planning_ && planned_sources_.contains(path)) {
        return false;
    }
    return musictidy::FileExists(path);
}

bool CommandDisk::FolderExists(const std::string& path) const {
    return (planning_ && planned_folders_.contains(path)) || musictidy::FolderExists(path);
}

bool CommandDisk::EntryExists(const std::string& path) const {
    if (planning_ && planned_targets_.contains(path)) {
        return true;
    }
    if (planning_ && planned_sources_.contains(path)) {
        return false;
    }
    return musictidy::EntryExists(path);
}

void CommandDisk::CreateFolders(const std::string& path) {
    if (planning_) {
        planned_folders_.insert(path);
        return;
    }
    musictidy::CreateFolders(path);
}

void CommandDisk::MoveFile(const std::string& source, const std::string& target) {
    if (planning_) {
        planned_sources_.insert(source);
        planned_sources_.erase(target);
        planned_targets_.erase(source);
        planned_targets_.insert(target);
        return;
    }
    MoveFileNoReplace(source, target);
}

}  // namespace musictidy
