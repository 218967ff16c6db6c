#pragma once

#include <string>

namespace musictidy {

// How one row of a rename or sort ended (or, in a dry run, would end).
struct RowOutcome {
    enum class Kind { kDone, kSkipped, kFailed };
    enum class Reason {
        kNone,           // renamed or moved
        kNotFound,       // no file at the row's place
        kTargetExists,   // something already at the new place
        kSameName,       // the new name is the old one
        kNoEnglishName,  // no English name, or nothing left of it once cleaned
        kNotMusic,       // not an MP3 or M4A file
        kIncomplete,     // no folder or no file name in the row
        kFailed,         // the system refused
        kLink,           // a symbolic link: not moved, as it would point nowhere elsewhere
        kInUse,          // another program holds the file open (Windows)
    };
    int row = 0;
    Kind kind = Kind::kDone;
    Reason reason = Reason::kNone;
    std::string from;     // the file as the row names it
    std::string to;       // its new name or place; empty where none was reached
    std::string message;  // why it was skipped or failed
};

}  // namespace musictidy
