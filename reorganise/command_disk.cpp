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

bool CommandDisk::FolderExists(const std::string& path) {
    if (known_folders_.contains(path)) {
        return true;
    }
    if (!musictidy::FolderExists(path)) {
        return false;
    }
    known_folders_.insert(path);
    return true;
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
    if (!planning_) {
        musictidy::CreateFolders(path);
    }
    known_folders_.insert(path);
}

bool CommandDisk::MoveFileUnlessOccupied(const std::string& source, const std::string& target) {
    if (!planning_) {
        return MoveCheckedFileNoReplace(source, target) == MoveResult::kMoved;
    }
    if (EntryExists(target)) {
        return false;
    }
    planned_sources_.insert(source);
    planned_sources_.erase(target);
    planned_targets_.erase(source);
    planned_targets_.insert(target);
    return true;
}

}  // namespace musictidy
