#pragma once

#include <string>
#include <vector>

namespace musictidy {

struct JournalMove {
    std::string old_path;
    std::string new_path;
};

// What one journal file says (see journal_format.h).
struct Journal {
    std::string path;
    std::string command;
    std::string started;
    std::string undone;                        // when it was undone; empty while it is not
    std::vector<std::string> created_folders;  // in the order they were made
    std::vector<JournalMove> moves;            // in the order they happened
};

// Reads a journal. Throws CommandError when it cannot be read or is no journal.
Journal ReadJournal(const std::string& path);

// Whether a journal holds no more than the beginning of its first line: its run was
// stopped right after making it, before it could record anything.
bool JournalNeverBegun(const std::string& path);

// The journal files in `folder`, oldest first; none when there is no such folder.
std::vector<std::string> JournalFiles(const std::string& folder);

}  // namespace musictidy
