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
#include "platform/step_hook.h"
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
    found_ahead_ = ahead != nullptr && ahead->has_value() && !moved_.MayHold(**ahead);
    const std::optional<FileIdentity> identity =
        found_ahead_ ? *ahead : RegularFileIdentity(path, source_folder_);
    if (identity) {
        found_path_ = path;
        found_identity_ = *identity;
    }
    return identity.has_value();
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
    } else if (MakeFolder(path)) {
        // Mostly one artist folder in a destination that is there: one call.
        missing.push_back(path);
    } else {
        // Each recorded before it is made, the topmost first.
        for (const std::string& folder : MissingFolders(path)) {
            if (journal_ != nullptr) {
                journal_->FolderStarting(folder);
            }
            try {
                musictidy::CreateFolders(folder);
            } catch (...) {
                if (journal_ != nullptr) {
                    journal_->FolderNotMade();
                }
                throw;
            }
            PassStep("folder made");
            missing.push_back(folder);
        }
        // Nothing missing, yet no folder: the system says why (a file in its place).
        musictidy::CreateFolders(path);
    }
    known_folders_.insert(path);
    return missing;
}

std::vector<std::string> CommandDisk::CreateFoldersUnlessThere(const std::string& path) {
    if (known_folders_.contains(path)) {
        return {};
    }
    if (!planning_ && MakeFolder(path)) {
        known_folders_.insert(path);
        return {path};
    }
    if (FolderExists(path)) {
        return {};
    }
    return CreateFolders(path);
}

bool CommandDisk::MakeFolder(const std::string& path) {
    if (journal_ != nullptr) {
        journal_->FolderStarting(path);
    }
    if (!musictidy::CreateFolderInExisting(path)) {
        if (journal_ != nullptr) {
            journal_->FolderNotMade();
        }
        return false;
    }
    PassStep("folder made");
    return true;
}

void CommandDisk::RemoveEmptyFolders(const std::vector<std::string>& folders) {
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        known_folders_.erase(*folder);
        if (musictidy::RemoveEmptyFolder(*folder) != 0) {
            break;  // something is in it after all: it and the folders above stay
        }
    }
}

CommandDisk::MoveOutcome CommandDisk::MoveFileUnlessOccupied(const std::string& source,
                                                             const std::string& target) {
    if (planning_) {
        return PlanMove(source, target);
    }
    const EntryAt entry = LookAtSource(source);
    if (entry.kind == EntryAt::Kind::kLink) {
        return MoveOutcome::kSourceIsLink;
    }
    if (entry.kind != EntryAt::Kind::kRegularFile) {
        if (found_ahead_ && source == found_path_) {
            throw FileGoneSinceLookedAhead{};
        }
        return MoveOutcome::kSourceGone;
    }
    MoveWatch watch;
    watch.expected = entry.identity;
    if (journal_ != nullptr) {
        watch.before_hidden_name = [this](const std::string& path) { journal_->HiddenName(path); };
        // Recorded before it is made: a kill during the move leaves it recorded.
        journal_->MoveStarting(source, target, entry.identity);
    }
    MoveResult result = MoveResult::kTargetExists;
    try {
        result = MoveCheckedFileNoReplace(source, target, source_folder_, watch);
    } catch (...) {
        if (journal_ != nullptr) {
            journal_->MoveNotMade();
        }
        if (found_ahead_ && source == found_path_ &&
            LookAtEntry(source).kind != EntryAt::Kind::kRegularFile) {
            throw FileGoneSinceLookedAhead{};  // nothing was changed
        }
        throw;
    }
    if (result == MoveResult::kTargetExists || result == MoveResult::kSourceInUse) {
        if (journal_ != nullptr) {
            journal_->MoveNotMade();
        }
        return result == MoveResult::kTargetExists ? MoveOutcome::kTargetTaken
                                                   : MoveOutcome::kSourceInUse;
    }
    if (result == MoveResult::kMoved) {
        if (const auto taken_back = ConfirmMoved(source, target, entry.identity)) {
            return *taken_back;
        }
    }
    if (journal_ != nullptr) {
        journal_->MoveMade();
    }
    PassStep("moved");
    if (look_ahead_) {
        moved_.Add(entry.identity);
    }
    return MoveOutcome::kMoved;
}

EntryAt CommandDisk::LookAtSource(const std::string& source) {
    // Through the folder held only while it is still the one its path names: another
    // program may have renamed it away and put another folder, or a link, in its
    // place. Then it is held anew, and the file looked at in what the path names now.
    if (source_folder_.Holds(source) && !source_folder_.StillAtItsPath()) {
        source_folder_.Open(std::string(FolderOf(source)));
        found_ahead_ = false;
    }
    // The look-ahead's answer stands for the file until the move confirms it.
    if (found_ahead_ && source == found_path_) {
        return {EntryAt::Kind::kRegularFile, found_identity_};
    }
    return LookAtEntry(source, source_folder_);
}

std::optional<CommandDisk::MoveOutcome> CommandDisk::ConfirmMoved(const std::string& source,
                                                                  const std::string& target,
                                                                  const FileIdentity& recorded) {
    // What arrived is what was moved: another program may have put another file, a
    // folder or a link under the source's name a moment before the move.
    const EntryAt arrived = LookAtEntry(target, source_folder_);
    if (arrived.kind == EntryAt::Kind::kRegularFile) {
        if (!(arrived.identity == recorded) && journal_ != nullptr) {
            journal_->MovedFileWas(arrived.identity);
        }
        return std::nullopt;
    }
    // Only regular files are moved: it goes back, and the row ends as if it had been
    // found so.
    try {
        if (MoveCheckedFileNoReplace(target, source, source_folder_) == MoveResult::kMoved) {
            if (journal_ != nullptr) {
                journal_->MoveNotMade();
            }
            return arrived.kind == EntryAt::Kind::kLink ? MoveOutcome::kSourceIsLink
                                                        : MoveOutcome::kSourceGone;
        }
    } catch (const CommandError&) {
        // It stays where it went, recorded: undo sees to it.
    }
    return std::nullopt;
}

CommandDisk::MoveOutcome CommandDisk::PlanMove(const std::string& source,
                                               const std::string& target) {
    if (EntryExists(target)) {
        return MoveOutcome::kTargetTaken;
    }
    if (musictidy::LookAtEntry(source).kind == EntryAt::Kind::kLink &&
        !planned_targets_.contains(source)) {
        return MoveOutcome::kSourceIsLink;
    }
    ForeseeMoveRefusal(source, target,
                       [this](const std::string& folder) { return PlannedOnly(folder); });
    planned_sources_.insert(source);
    planned_sources_.erase(target);
    planned_targets_.erase(source);
    planned_targets_.insert(target);
    return MoveOutcome::kMoved;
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
