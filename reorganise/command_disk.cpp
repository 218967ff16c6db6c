#include "reorganise/command_disk.h"

#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "reorganise/acting_disk.h"
#include "reorganise/planning_disk.h"

namespace musictidy {

std::unique_ptr<CommandDisk> CommandDisk::Acting(RunJournal* journal) {
    return std::make_unique<ActingDisk>(journal);
}

std::unique_ptr<CommandDisk> CommandDisk::Planning() {
    return std::make_unique<PlanningDisk>();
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

std::vector<std::string> MissingFolders(const std::string& path) {
    std::vector<std::string> missing;
    for (std::string folder = path; !folder.empty() && !EntryExists(folder);) {
        missing.insert(missing.begin(), folder);
        const std::string parent(FolderOf(folder));
        if (parent == folder) {
            break;
        }
        folder = parent;
    }
    return missing;
}

}  // namespace musictidy
