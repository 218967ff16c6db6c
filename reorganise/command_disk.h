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
    bool FolderExists(const std::string& path) const;
    // Anything at all at the path, a dangling symbolic link too.
    bool EntryExists(const std::string& path) const;

    void CreateFolders(const std::string& path);
    // Never replaces anything (see MoveFileNoReplace).
    void MoveFile(const std::string& source, const std::string& target);

private:
    bool planning_;
    std::unordered_set<std::string> planned_targets_;
    std::unordered_set<std::string> planned_sources_;
    std::unordered_set<std::string> planned_folders_;
};

}  // namespace musictidy
