#include "reorganise/acting_disk.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/command_error.h"
#include "platform/file_move.h"
#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "platform/path_text.h"
#include "platform/step_hook.h"
#include "reorganise/run_journal.h"

namespace musictidy {

void ActingDisk::LookAhead(std::vector<std::string> paths) {
    look_ahead_ = std::make_unique<IdentityLookAhead>(std::move(paths));
}

void ActingDisk::AtRow(int row) {
    row_ = static_cast<std::size_t>(row);
    look_now_ = false;
    if (look_ahead_) {
        look_ahead_->At(row_);
    }
}

std::optional<FoundFile> ActingDisk::FindFile(const std::string& path) {
    // Only a file found ahead is taken as found: one missing then may be there now,
    // and a file this run has moved since is looked at again.
    const std::optional<FileIdentity>* ahead =
        look_ahead_ && !look_now_ ? look_ahead_->Found(row_, path) : nullptr;
    if (ahead != nullptr && ahead->has_value() && !moved_.MayHold(**ahead)) {
        return FoundFile{path, **ahead, true};
    }
    if (const auto identity = RegularFileIdentity(path)) {
        return FoundFile{path, *identity, false};
    }
    return std::nullopt;
}

bool ActingDisk::EntryExists(const std::string& path) {
    return musictidy::EntryExists(path);
}

std::vector<std::string> ActingDisk::CreateFolders(const std::string& path) {
    std::vector<std::string> missing;
    if (MakeFolder(path)) {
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

std::vector<std::string> ActingDisk::CreateFoldersUnlessThere(const std::string& path) {
    if (known_folders_.contains(path)) {
        return {};
    }
    if (MakeFolder(path)) {
        known_folders_.insert(path);
        return {path};
    }
    if (FolderExists(path)) {
        return {};
    }
    return CreateFolders(path);
}

bool ActingDisk::MakeFolder(const std::string& path) {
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

void ActingDisk::RemoveEmptyFolders(const std::vector<std::string>& folders) {
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        known_folders_.erase(*folder);
        if (musictidy::RemoveEmptyFolder(*folder) != 0) {
            break;  // something is in it after all: it and the folders above stay
        }
    }
}

CommandDisk::MoveOutcome ActingDisk::MoveFileUnlessOccupied(const FoundFile& source,
                                                            const std::string& target) {
    // The move names both by their whole paths, which name what they name now: a
    // folder another program renamed away and replaced is the new one's.
    const EntryAt entry = LookAtSource(source);
    if (entry.kind == EntryAt::Kind::kLink) {
        return MoveOutcome::kSourceIsLink;
    }
    if (entry.kind != EntryAt::Kind::kRegularFile) {
        if (source.looked_ahead) {
            throw FileGoneSinceLookedAhead{};
        }
        return MoveOutcome::kSourceGone;
    }
    MoveWatch watch;
    if (journal_ != nullptr) {
        watch.before_hidden_name = [this](const std::string& path) { journal_->HiddenName(path); };
        // Recorded before it is made: a kill during the move leaves it recorded.
        journal_->MoveStarting(source.path, target, entry.identity);
    }
    MoveResult result = MoveResult::kTargetExists;
    try {
        result = MoveCheckedFileNoReplace(source.path, target, watch);
    } catch (...) {
        if (journal_ != nullptr) {
            journal_->MoveNotMade();
        }
        if (source.looked_ahead && LookAtEntry(source.path).kind != EntryAt::Kind::kRegularFile) {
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
    if (const auto taken_back =
            ConfirmMoved(source.path, target, entry.identity, result == MoveResult::kCopied)) {
        return *taken_back;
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

EntryAt ActingDisk::LookAtSource(const FoundFile& source) {
    // The look-ahead's answer (a regular file, never a link) stands for the file
    // until the move confirms it; any other is looked at now.
    if (source.looked_ahead) {
        return {EntryAt::Kind::kRegularFile, source.identity};
    }
    return LookAtEntry(source.path);
}

std::optional<CommandDisk::MoveOutcome> ActingDisk::ConfirmMoved(const std::string& source,
                                                                 const std::string& target,
                                                                 const FileIdentity& recorded,
                                                                 bool copied) {
    // What arrived is what was moved: another program may have put another file, a
    // folder or a link under the source's name a moment before the move. A copy is a
    // file of its own, with the size and time of the file it was made of.
    const EntryAt arrived = LookAtEntry(target);
    if (arrived.kind == EntryAt::Kind::kRegularFile) {
        const bool as_recorded =
            copied ? SameFile(recorded, arrived.identity, false) : arrived.identity == recorded;
        if (!as_recorded && journal_ != nullptr) {
            journal_->MovedFileWas(arrived.identity);
        }
        return std::nullopt;
    }
    if (copied) {
        return std::nullopt;  // only a regular file is ever copied
    }
    // Only regular files are moved: it goes back, and the row ends as if it had been
    // found so.
    try {
        if (MoveCheckedFileNoReplace(target, source) == MoveResult::kMoved) {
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

CommandDisk::FolderRemoval ActingDisk::RemoveFolderIfEmpty(const std::string& path, int& error) {
    error = 0;
    if (!musictidy::FolderExists(path)) {
        return FolderRemoval::kGone;
    }
    std::error_code listing_error;
    if (!std::filesystem::is_empty(PathFromUtf8(path), listing_error) && !listing_error) {
        return FolderRemoval::kNotEmpty;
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

}  // namespace musictidy
