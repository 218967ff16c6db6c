#pragma once

#include <string>
#include <unordered_set>

namespace musictidy {

// The disk as a command sees it. Acting, it asks the file system and moves files.
// Planning, it changes nothing and remembers the moves and folders it was asked
// for, so later rows see the disk as the real run would have left it.
class CommandDisk {
public:
    explicit CommandDisk(bool planning) : planning_(planning) {}

    bool Planning() const noexcept { return planning_; }

    bool FileExists(const std::string& path) const;
    bool FolderExists(const std::string& path);
    // Anything at all at the path, a dangling symbolic link too.
    bool EntryExists(const std::string& path) const;

    void CreateFolders(const std::string& path);
    // Moves a source the command has just found to be a file. False, with nothing
    // moved, when anything at all is at the target; never replaces it.
    bool MoveFileUnlessOccupied(const std::string& source, const std::string& target);

private:
    bool planning_;
    std::unordered_set<std::string> planned_targets_;
    std::unordered_set<std::string> planned_sources_;
    // Folders this run made or found: each is asked about once, not once per row.
    std::unordered_set<std::string> known_folders_;
};

}  // namespace musictidy
