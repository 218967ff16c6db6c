#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/file_identity.h"
#include "platform/file_move.h"
#include "platform/open_folder.h"
#include "reorganise/identity_look_ahead.h"
#include "reorganise/moved_files.h"

namespace musictidy {

class RunJournal;

// The disk as a command sees it. Acting, it asks the file system and moves files,
// and tells the run's journal, when it has one, each move and each folder it made.
// Planning, it changes nothing and remembers the moves and folders it was asked
// for, so later rows see the disk as the real run would have left it; and it
// throws what the file system would refuse the real run (refusal_foresight.h).
class CommandDisk {
public:
    explicit CommandDisk(bool planning, RunJournal* journal = nullptr)
        : planning_(planning), journal_(journal) {}

    bool Planning() const noexcept { return planning_; }

    // Acting, the files the rows will look at first (paths[row], "" for none) are
    // looked up ahead on a thread of their own; AtRow says which row is being done.
    void LookAhead(std::vector<std::string> paths);
    void AtRow(int row);
    // Thrown by MoveFileUnlessOccupied where the file the look-ahead found is gone
    // by the time of its move (another program deleted it meanwhile). Nothing was
    // changed; the row is to be done again after LookNow, as if it had been looked
    // at in its turn. Not a std::exception: no failure handler takes it.
    struct FileGoneSinceLookedAhead {};
    // Until the next row, every look is made now, not taken from the look-ahead.
    void LookNow() noexcept { look_now_ = true; }

    // Acting, the identity of the file last found is kept for its move, which
    // records it: the one look at the file serves both.
    bool FileExists(const std::string& path) const;
    bool FolderExists(const std::string& path);
    // Anything at all at the path, a dangling symbolic link too.
    bool EntryExists(const std::string& path) const;

    // Makes `path` and the folders above it that are missing; returns the ones it
    // made, the topmost first (none on a dry run).
    std::vector<std::string> CreateFolders(const std::string& path);
    // The same for a folder that is often not there yet (an artist's): made first,
    // looked at only when that fails, so a new folder costs one call.
    std::vector<std::string> CreateFoldersUnlessThere(const std::string& path);
    // Takes back folders CreateFolders made for a move that then failed, where
    // they are still empty, the deepest first, so a failed row leaves no trace.
    void RemoveEmptyFolders(const std::vector<std::string>& folders);
    // How a move ended. kSourceGone: no regular file at the source when the move
    // looked (another program deleted it, or put a folder there); kSourceIsLink: a
    // symbolic link, which is not moved (a relative one would dangle elsewhere);
    // kSourceInUse: another program holds it (Windows). Only kMoved changed anything.
    enum class MoveOutcome { kMoved, kTargetTaken, kSourceGone, kSourceIsLink, kSourceInUse };
    // Moves a source the command has just found to be a file, never replacing
    // anything at the target (a folder or a link of that name included).
    MoveOutcome MoveFileUnlessOccupied(const std::string& source, const std::string& target);
    // Planning: the file at `path` will be removed.
    void PlanRemoval(const std::string& path) {
        planned_sources_.insert(path);
        planned_targets_.erase(path);
    }
    enum class FolderRemoval { kRemoved, kNotEmpty, kGone, kRefused };
    // Removes a folder that holds nothing (planning: nothing once the planned moves
    // and removals are done). On kRefused, `error` is the system's error code.
    FolderRemoval RemoveFolderIfEmpty(const std::string& path, int& error);

private:
    // A folder an earlier row of the plan would make, not on the disk yet.
    bool PlannedOnly(const std::string& folder) const;

    // The source as the move will take it, through the folder held while its path
    // still names that folder, the last part of the path not followed.
    EntryAt LookAtSource(const std::string& source);
    MoveOutcome PlanMove(const std::string& source, const std::string& target);
    // After a rename: nothing when a regular file arrived (its identity recorded);
    // else the entry was taken back, and how the row ends.
    std::optional<MoveOutcome> ConfirmMoved(const std::string& source, const std::string& target,
                                            const FileIdentity& recorded);
    // One folder whose parent is there, recorded before it is made: true when made.
    bool MakeFolder(const std::string& path);
    // Holds the folder of `path` open once a second file in a row is looked at in it.
    void FollowFolderOf(const std::string& path) const;

    bool planning_;
    RunJournal* journal_;
    mutable std::string found_path_;
    mutable FileIdentity found_identity_;
    // The folder the rows' files are in, held open while row after row names a file
    // in it (the usual list, in the order the folders were read): each file is then
    // looked up and moved by its name alone. Rows that change folder every time
    // open none and take whole paths.
    mutable OpenFolder source_folder_;
    mutable std::string last_folder_;
    mutable std::string unopened_folder_;  // the last folder that could not be held
    std::unique_ptr<IdentityLookAhead> look_ahead_;
    std::size_t row_ = 0;
    bool look_now_ = false;
    mutable bool found_ahead_ = false;  // the file last found was found by the look-ahead
    MovedFiles moved_;  // files this run moved: what the look-ahead found of them is out of date
    std::unordered_set<std::string> planned_targets_;
    std::unordered_set<std::string> planned_sources_;
    std::unordered_set<std::string> planned_removed_folders_;
    // Folders this run made or found: each is asked about once, not once per row.
    std::unordered_set<std::string> known_folders_;
};

}  // namespace musictidy
