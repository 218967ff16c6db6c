#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "reorganise/command_disk.h"

namespace musictidy {

// The disk of a dry run: changes nothing, and remembers the folders, moves and
// removals it was asked for, so that later rows see the disk as the real run would
// have left it. Throws what the file system would refuse the real run.
class PlanningDisk final : public CommandDisk {
public:
    bool IsPlanning() const noexcept override { return true; }
    void LookAhead(std::vector<std::string>) override {}
    void AtRow(int) override {}
    void LookNow() noexcept override {}
    std::optional<FoundFile> FindFile(const std::string& path) override;
    bool EntryExists(const std::string& path) override;
    std::vector<std::string> CreateFolders(const std::string& path) override;
    std::vector<std::string> CreateFoldersUnlessThere(const std::string& path) override;
    void RemoveEmptyFolders(const std::vector<std::string>& folders) override;
    MoveOutcome MoveFileUnlessOccupied(const FoundFile& source, const std::string& target) override;
    void PlanRemoval(const std::string& path) override;
    FolderRemoval RemoveFolderIfEmpty(const std::string& path, int& error) override;

private:
    // A folder an earlier row of the plan would make, not on the disk yet.
    bool PlannedOnly(const std::string& folder) const;

    std::unordered_set<std::string> planned_targets_;
    std::unordered_set<std::string> planned_sources_;
    std::unordered_set<std::string> planned_removed_folders_;
};

}  // namespace musictidy
