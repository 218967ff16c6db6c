#include "reorganise/command_disk.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/command_error.h"
#include "platform/file_move.h"
#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "platform/path_text.h"
#include "platform/refusal_foresight.h"
#include "reorganise/run_journal.h"

namespace musictidy {

namespace {

// The folders CreateFolders(path) is about to make, the topmost first.
std::vector<std::string> MissingFolders(const std::string& path) {
    std::vector<std::string> missing;
    for (std::string folder = path; !folder.empty() && !musictidy::EntryExists(folder);) {
        missing.insert(missing.begin(), folder);
        const std::string parent(FolderOf(folder));
        if (parent == folder) {
            break;
        }
        folder = parent;
    }
    return missing;
}

}  // namespace

void CommandDisk::LookAhead(std::vector<std::string> paths) {
    if (!planning_) {
        look_ahead_ = std::make_unique<IdentityLookAhead>(std::move(paths));
    }
}

void CommandDisk::AtRow(int row) {
    row_ = static_cast<std::size_t>(row);
    look_now_ = false;
    if (look_ahead_) {
        look_ahead_->At(row_);
    }
}

bool CommandDisk::FileExists(const std::string& path) const {
    if (planning_ && planned_targets_.contains(path)) {
        return true;
    }
    if (planning_ && planned_sources_.contains(path)) {
        return false;
    }
    if (planning_) {
        return musictidy::FileExists(path);
    }
    FollowFolderOf(path);
    // Only a file found ahead is taken as found: one missing then may be there now,
    // and a file this run moved to or from that path since is looked at again.
    const std::optional<FileIdentity>* ahead =
        look_ahead_ && !look_now_ ? look_ahead_->Found(row_, path) : nullptr;
    found_ahead_ = ahead != nullptr && ahead->has_value() && !moved_.MayHold(path);
    const std::optional<FileIdentity> identity =
        found_ahead_ ? *ahead : RegularFileIdentity(path, source_folder_);
    if (identity) {
        found_path_ = path;
        found_identity_ = *identity;
    }
    return identity.has_value();
}

std::optional<FileIdentity> CommandDisk::IdentityOf(const std::string& source) const {
    if (source == found_path_) {
        return found_identity_;
    }
    return RegularFileIdentity(source, source_folder_);
}

MoveResult CommandDisk::Move(const std::string& source, const std::string& target) {
    try {
        return MoveCheckedFileNoReplace(source, target, source_folder_);
    } catch (const CommandError&) {
        if (found_ahead_ && source == found_path_ && !RegularFileIdentity(source)) {
            throw FileGoneSinceLookedAhead{};
        }
        throw;
    }
}

void CommandDisk::Moved(const std::string& source, const std::string& target) {
    if (look_ahead_) {
        moved_.Add(source);
        moved_.Add(target);
    }
}

void CommandDisk::FollowFolderOf(const std::string& path) const {
    const std::string_view folder = FolderOf(path);
    if (source_folder_.Is(folder) || folder == unopened_folder_) {
        return;
    }
    if (folder == last_folder_) {
        source_folder_.Open(last_folder_);
        if (!source_folder_.Is(folder)) {
            // Gone, or Windows, which holds none: not tried again row after row.
            unopened_folder_ = last_folder_;
        }
    } else {
        last_folder_.assign(folder);
    }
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

std::vector<std::string> CommandDisk::CreateFolders(const std::string& path) {
    std::vector<std::string> missing;
    if (planning_) {
        ForeseeFolderRefusal(path,
                             [this](const std::string& folder) { return PlannedOnly(folder); });
    } else {
        // Mostly one artist folder in a destination that is there: one call.
        if (musictidy::CreateFolderInExisting(path)) {
            missing.push_back(path);
        } else {
            missing = MissingFolders(path);
            musictidy::CreateFolders(path);
        }
        if (journal_ != nullptr) {
            for (const std::string& folder : missing) {
                journal_->FolderCreated(folder);
            }
        }
    }
    known_folders_.insert(path);
    return missing;
}

std::vector<std::string> CommandDisk::CreateFoldersUnlessThere(const std::string& path) {
    if (known_folders_.contains(path)) {
        return {};
    }
    if (!planning_ && musictidy::CreateFolderInExisting(path)) {
        if (journal_ != nullptr) {
            journal_->FolderCreated(path);
        }
        known_folders_.insert(path);
        return {path};
    }
    if (FolderExists(path)) {
        return {};
    }
    return CreateFolders(path);
}

void CommandDisk::RemoveEmptyFolders(const std::vector<std::string>& folders) {
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        known_folders_.erase(*folder);
        if (musictidy::RemoveEmptyFolder(*folder) != 0) {
            break;  // something is in it after all: it and the folders above stay
        }
    }
}

bool CommandDisk::MoveFileUnlessOccupied(const std::string& source, const std::string& target) {
    if (!planning_) {
        if (journal_ == nullptr) {
            const bool moved = Move(source, target) != MoveResult::kTargetExists;
            if (moved) {
                Moved(source, target);
            }
            return moved;
        }
        // Recorded before it is made: a kill during the move leaves it recorded.
        journal_->MoveStarting(source, target, IdentityOf(source));
        MoveResult result = MoveResult::kTargetExists;
        try {
            result = Move(source, target);
        } catch (...) {
            journal_->MoveNotMade();
            throw;
        }
        if (result == MoveResult::kTargetExists) {
            journal_->MoveNotMade();
            return false;
        }
        journal_->MoveMade(result == MoveResult::kCopied ? RegularFileIdentity(target)
                                                         : std::nullopt);
        Moved(source, target);
        return true;
    }
    if (EntryExists(target)) {
        return false;
    }
    ForeseeMoveRefusal(source, target,
                       [this](const std::string& folder) { return PlannedOnly(folder); });
    planned_sources_.insert(source);
    planned_sources_.erase(target);
    planned_targets_.erase(source);
    planned_targets_.insert(target);
    return true;
}

CommandDisk::FolderRemoval CommandDisk::RemoveFolderIfEmpty(const std::string& path, int& error) {
    error = 0;
    if (!musictidy::FolderExists(path) || planned_removed_folders_.contains(path)) {
        return FolderRemoval::kGone;
    }
    std::error_code listing_error;
    std::filesystem::directory_iterator it(PathFromUtf8(path), listing_error);
    for (const std::filesystem::directory_iterator end; !listing_error && it != end;
         it.increment(listing_error)) {
        const std::string entry = Utf8FromPath(it->path());
        if (!planning_ ||
            (!planned_sources_.contains(entry) && !planned_removed_folders_.contains(entry))) {
            return FolderRemoval::kNotEmpty;
        }
    }
    if (planning_) {
        planned_removed_folders_.insert(path);
        return FolderRemoval::kRemoved;
    }
    // Something may arrive between the look and the removal: the system refuses
    // then, and the folder stays with what it holds.
    error = RemoveEmptyFolder(path);
    if (error == 0) {
        return FolderRemoval::kRemoved;
    }
    return musictidy::FolderExists(path) &&
                   !std::filesystem::is_empty(PathFromUtf8(path), listing_error)
               ? FolderRemoval::kNotEmpty
               : FolderRemoval::kRefused;
}

bool CommandDisk::PlannedOnly(const std::string& folder) const {
    return planning_ && known_folders_.contains(folder) && !musictidy::FolderExists(folder);
}

}  // namespace musictidy
