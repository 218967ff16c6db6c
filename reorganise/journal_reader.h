#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_identity.h"

namespace musictidy {

struct JournalMove {
    std::string old_path;
    std::string new_path;
    std::optional<FileIdentity> identity;       // the file moved, when recorded
    bool back = false;                          // an undo took it back
    bool undo_started = false;                  // an undo began to take it back
    std::vector<std::string> hidden_names;      // where the move or its undo may have left it
    std::optional<FileIdentity> back_identity;  // the file at its old place once back
};

// What one journal file says (see journal_format.h).
struct Journal {
    std::string path;
    int format = 3;
    std::string command;
    std::string started;
    std::string undone;           // when every move was back; empty while any is not
    std::string unrecorded;       // when the journal stopped recording while its run went on
    bool never_recorded = false;  // the run could not begin a journal at all
    bool cut_short = false;       // a last record cut short was passed over
    std::vector<std::string> created_folders;  // in the order they were made
    std::vector<JournalMove> moves;            // in the order they happened

    int MovesBack() const;
};

// Reads a journal. Throws CommandError when it cannot be read or is no journal.
Journal ReadJournal(const std::string& path);

// Reads a journal from its whole records (RecordFile::WholeLines). Throws
// CommandError when they are no journal.
Journal ParseJournal(const std::string& path, std::string_view whole_records, bool cut_short);

// Whether a run or an undo holds the journal now.
bool JournalInUse(const std::string& path);

// The journal files in `folder`, and the marks of runs that could not begin one,
// oldest first; none when there is no such folder.
std::vector<std::string> JournalFiles(const std::string& folder);

// Where a recorded run stands.
enum class RunState { kNotRecorded, kRunning, kUndone, kPartlyUndone, kNotUndone };
RunState StateOf(const Journal& journal, bool in_use);

}  // namespace musictidy
