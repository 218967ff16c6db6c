#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "reorganise/command_disk.h"
#include "reorganise/identity_look_ahead.h"
#include "reorganise/moved_files.h"

namespace musictidy {

// The disk of a real run: looks, makes folders and moves files, each folder and move
// recorded in the run's journal (when it has one) before it is made. What is moved
// is what is at the listed place at the moment of the move, confirmed where it
// arrives; the look-ahead's answers only spare the command a look of its own.
class ActingDisk final : public CommandDisk {
public:
    explicit ActingDisk(RunJournal* journal) : journal_(journal) {}

    bool IsPlanning() const noexcept override { return false; }
    void LookAhead(std::vector<std::string> paths) override;
    void AtRow(int row) override;
    void LookNow() noexcept override { look_now_ = true; }
    std::optional<FoundFile> FindFile(const std::string& path) override;
    bool EntryExists(const std::string& path) override;
    std::vector<std::string> CreateFolders(const std::string& path) override;
    std::vector<std::string> CreateFoldersUnlessThere(const std::string& path) override;
    void RemoveEmptyFolders(const std::vector<std::string>& folders) override;
    MoveOutcome MoveFileUnlessOccupied(const FoundFile& source, const std::string& target) override;
    void PlanRemoval(const std::string&) override {}
    FolderRemoval RemoveFolderIfEmpty(const std::string& path, int& error) override;

private:
    // The source as the move will take it, the last part of its path not followed.
    EntryAt LookAtSource(const FoundFile& source);
    // After a move: nothing when a regular file arrived (its identity recorded);
    // else the entry was taken back, and how the row ends.
    std::optional<MoveOutcome> ConfirmMoved(const std::string& source, const std::string& target,
                                            const FileIdentity& recorded, bool copied);
    // One folder whose parent is there, recorded before it is made: true when made.
    bool MakeFolder(const std::string& path);

    RunJournal* journal_;
    std::unique_ptr<IdentityLookAhead> look_ahead_;
    std::size_t row_ = 0;
    bool look_now_ = false;
    MovedFiles moved_;  // files this run moved: what the look-ahead found of them is out of date
};

}  // namespace musictidy
