#include "reorganise/planning_disk.h"

#include <filesystem>
#include <system_error>

#include "platform/file_identity.h"
#include "platform/file_system.h"
#include "platform/path_text.h"
#include "platform/refusal_foresight.h"

namespace musictidy {

std::optional<FoundFile> PlanningDisk::FindFile(const std::string& path) {
    const bool there = planned_targets_.contains(path) ||
                       (!planned_sources_.contains(path) && musictidy::FileExists(path));
    if (!there) {
        return std::nullopt;
    }
    return FoundFile{path, {}, false};
}

bool PlanningDisk::EntryExists(const std::string& path) {
    if (planned_targets_.contains(path)) {
        return true;
    }
    if (planned_sources_.contains(path)) {
        return false;
    }
    return musictidy::EntryExists(path);
}

std::vector<std::string> PlanningDisk::CreateFolders(const std::string& path) {
    ForeseeFolderRefusal(path, [this](const std::string& folder) { return PlannedOnly(folder); });
    known_folders_.insert(path);
    return {};
}

std::vector<std::string> PlanningDisk::CreateFoldersUnlessThere(const std::string& path) {
    if (FolderExists(path)) {
        return {};
    }
    return CreateFolders(path);
}

void PlanningDisk::RemoveEmptyFolders(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        known_folders_.erase(folder);
    }
}

CommandDisk::MoveOutcome PlanningDisk::MoveFileUnlessOccupied(const FoundFile& source,
                                                              const std::string& target) {
    if (EntryExists(target)) {
        return MoveOutcome::kTargetTaken;
    }
    if (!planned_targets_.contains(source.path) &&
        LookAtEntry(source.path).kind == EntryAt::Kind::kLink) {
        return MoveOutcome::kSourceIsLink;
    }
    ForeseeMoveRefusal(source.path, target,
                       [this](const std::string& folder) { return PlannedOnly(folder); });
    planned_sources_.insert(source.path);
    planned_sources_.erase(target);
    planned_targets_.erase(source.path);
    planned_targets_.insert(target);
    return MoveOutcome::kMoved;
}

void PlanningDisk::PlanRemoval(const std::string& path) {
    planned_sources_.insert(path);
    planned_targets_.erase(path);
}

CommandDisk::FolderRemoval PlanningDisk::RemoveFolderIfEmpty(const std::string& path, int& error) {
    error = 0;
    if (!musictidy::FolderExists(path) || planned_removed_folders_.contains(path)) {
        return FolderRemoval::kGone;
    }
    std::error_code listing_error;
    std::filesystem::directory_iterator it(PathFromUtf8(path), listing_error);
    for (const std::filesystem::directory_iterator end; !listing_error && it != end;
         it.increment(listing_error)) {
        const std::string entry = Utf8FromPath(it->path());
        if (!planned_sources_.contains(entry) && !planned_removed_folders_.contains(entry)) {
            return FolderRemoval::kNotEmpty;
        }
    }
    planned_removed_folders_.insert(path);
    return FolderRemoval::kRemoved;
}

bool PlanningDisk::PlannedOnly(const std::string& folder) const {
    return known_folders_.contains(folder) && !musictidy::FolderExists(folder);
}

}  // namespace musictidy
