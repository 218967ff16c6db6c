#pragma once

#include <functional>
#include <string>

namespace musictidy {

// Points where tests reach into a move: act between the checks and the move,
// fail a write of the copy, or take the paths a file system without renameat2,
// O_TMPFILE or hard links, or another device, would make the move take.
struct FileMoveSeams {
    std::function<void()> after_checks;
    // Asked before each data write of the copy (counting from 1); a non-zero answer
    // fails that write with that errno.
    std::function<int(int write_number)> write_error;
    // Where the target name is held by an empty placeholder (no renameat2, no hard
    // links): called between creating it and checking it is still ours.
    std::function<void()> after_reserving_target;
    bool copy_as_if_across_devices = false;
    bool without_tmpfile = false;    // O_TMPFILE refused with EOPNOTSUPP
    bool without_renameat2 = false;  // RENAME_NOREPLACE refused with EINVAL
    bool without_links = false;      // link refused with EPERM
};

// Moves one file, never replacing anything at the target, even a target that
// appears after the checks. On one file system the file is renamed; across file
// systems it is copied (data, permission bits, times) under a name no one sees,
// published only when complete, and the source is deleted after. Both paths are
// made absolute against the current folder first. Throws CommandError with the
// user's text + CR LF + "[" + path + "]":
//   "指定されたパスが見つかりません"       the folder of the source or target is missing (that
//   path) "指定されたファイルが見つかりません "  the source is no regular file (the source)
//   "指定されたファイルは既に存在します"   something is at the target (the target)
//   the system's text for its error        any other refusal (the source)
// When the copy is done but the source cannot be deleted, the copy is removed
// again, the source stays, and the failure is reported: no file is left twice. A target that is the
// source itself under a name differing only in ASCII case (one file on a case-insensitive file
// system) is no clash: the file takes the target's spelling.
void MoveFileNoReplace(const std::string& source, const std::string& target,
                       const FileMoveSeams* seams = nullptr);

// kCopied: moved across file systems, as a new file with an identity of its own.
// kSourceInUse (Windows): another program holds the source open and lets no one
// move it; nothing was changed.
enum class MoveResult { kMoved, kCopied, kTargetExists, kSourceInUse };

// What a command that keeps a journal tells a move, and is told by it.
struct MoveWatch {
    // Told of each hidden name the move is about to give the file or its copy on
    // the way, before that name exists: kept in the journal, it is where the file
    // is found after a kill.
    std::function<void(const std::string& path)> before_hidden_name;
};

// The same move for a caller that has just made sure the source is a regular file
// (a command checks that for every row anyway): it skips that check, and an
// occupied target is an answer rather than a failure, found by the move itself,
// so it holds even for a target that appears at the last moment. Any other
// failure throws as above.
MoveResult MoveCheckedFileNoReplace(const std::string& source, const std::string& target,
                                    const FileMoveSeams* seams = nullptr);
// The same move, telling `watch` of the hidden names it gives the file on the way.
MoveResult MoveCheckedFileNoReplace(const std::string& source, const std::string& target,
                                    const MoveWatch& watch);

}  // namespace musictidy
