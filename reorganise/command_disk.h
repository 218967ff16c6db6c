#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/file_identity.h"

namespace musictidy {

class RunJournal;

// A listed file as a command found it: where, which file (the identity the move then
// confirms), and whether the look-ahead's answer stood for the look.
struct FoundFile {
    std::string path;
    FileIdentity identity;
    bool looked_ahead = false;
};

// The disk as a command sees it. The acting disk asks the file system and moves
// files, and tells the run's journal each folder and move before it is made; the
// planning disk changes nothing and remembers what it was asked to do, so later
// rows see the disk as the real run would have left it, and throws what the file
// system would refuse the real run (refusal_foresight.h).
class CommandDisk {
public:
    // The acting disk, recording in `journal` when there is one; or the planning disk.
    static std::unique_ptr<CommandDisk> Acting(RunJournal* journal);
    static std::unique_ptr<CommandDisk> Planning();

    virtual ~CommandDisk() = default;

    virtual bool IsPlanning() const noexcept = 0;

    // The files the rows will look at first (paths[row], "" for none) are looked up
    // ahead on a thread of their own (acting only); AtRow says which row is being done.
    virtual void LookAhead(std::vector<std::string> paths) = 0;
    virtual void AtRow(int row) = 0;
    // Thrown by MoveFileUnlessOccupied where the file the look-ahead found is gone
    // by the time of its move (another program deleted it meanwhile). Nothing was
    // changed; the row is to be done again after LookNow, as if it had been looked
    // at in its turn. Not a std::exception: no failure handler takes it.
    struct FileGoneSinceLookedAhead {};
    // Until the next row, every look is made now, not taken from the look-ahead.
    virtual void LookNow() noexcept = 0;

    // The regular file at `path` (links followed), or nothing.
    virtual std::optional<FoundFile> FindFile(const std::string& path) = 0;
    // Each folder is asked about once: one the run made or found stays known.
    bool FolderExists(const std::string& path);
    // Anything at all at the path, a dangling symbolic link too.
    virtual bool EntryExists(const std::string& path) = 0;

    // Makes `path` and the folders above it that are missing; returns the ones it
    // made, the topmost first (none when planning).
    virtual std::vector<std::string> CreateFolders(const std::string& path) = 0;
    // The same for a folder that is often not there yet (an artist's): made first,
    // looked at only when that fails, so a new folder costs one call.
    virtual std::vector<std::string> CreateFoldersUnlessThere(const std::string& path) = 0;
    // Takes back folders CreateFolders made for a move that then failed, where
    // they are still empty, the deepest first, so a failed row leaves no trace.
    virtual void RemoveEmptyFolders(const std::vector<std::string>& folders) = 0;

    // How a move ended. kSourceGone: no regular file at the source when the move
    // looked (another program deleted it, or put a folder there); kSourceIsLink: a
    // symbolic link, which is not moved (a relative one would dangle elsewhere);
    // kSourceInUse: another program holds it (Windows). Only kMoved changed anything.
    enum class MoveOutcome { kMoved, kTargetTaken, kSourceGone, kSourceIsLink, kSourceInUse };
    // Moves a file the command has just found, never replacing anything at the
    // target (a folder or a link of that name included).
    virtual MoveOutcome MoveFileUnlessOccupied(const FoundFile& source,
                                               const std::string& target) = 0;
    // Planning: the file at `path` will be removed.
    virtual void PlanRemoval(const std::string& path) = 0;

    enum class FolderRemoval { kRemoved, kNotEmpty, kGone, kRefused };
    // Removes a folder that holds nothing (planning: nothing once the planned moves
    // and removals are done). On kRefused, `error` is the system's error code.
    virtual FolderRemoval RemoveFolderIfEmpty(const std::string& path, int& error) = 0;

protected:
    // Folders this run made or found.
    std::unordered_set<std::string> known_folders_;
};

// The folders that making `path` would make, the topmost first.
std::vector<std::string> MissingFolders(const std::string& path);

}  // namespace musictidy
