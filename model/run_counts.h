#pragma once

#include <string>

namespace musictidy {

// What one run of each command did, as counts; the front ends word them.

struct RenameCounts {
    int succeeded = 0;
    int failed = 0;
    int skipped = 0;
    // Of the skipped rows: the file was not there; the new name was taken; it was
    // the old name; there was no English name (or nothing left of it once cleaned).
    // The rest were no MP3 or M4A file.
    int missing = 0;
    int taken = 0;
    int same_name = 0;
    int no_english_name = 0;
    int links = 0;           // a symbolic link
    int in_use = 0;          // held open by another program (Windows)
    int stopped_at = 0;      // the row the user stopped the run before; 0 when it ran to its end
    std::string last_error;  // the system's text of the last failure
};

struct SortCounts {
    int moved = 0;
    int incomplete = 0;  // no folder or no file name in the row
    int missing = 0;     // no such file, nor one named by the English name
    int taken = 0;       // something already at the target
    int links = 0;       // a symbolic link, left where it is
    int in_use = 0;      // held open by another program (Windows), left where it is
    int stopped_at = 0;  // the row the user stopped the run before; 0 when it ran to its end
};

struct UndoCounts {
    int succeeded = 0;
    int failed = 0;
    int skipped = 0;
    int folders_removed = 0;
    int not_back = 0;        // moves of the run still not taken back after this undo
    bool cancelled = false;  // the user said no before anything moved
    bool stopped = false;    // the user stopped it part-way
    bool dry_run = false;
    std::string last_error;    // the system's text of the last failure
    std::string record_error;  // why the journal could not record what went back
};

// How many empty English cells a suggestion run filled, and how many texts it
// left because they could not be romanised.
struct SuggestCounts {
    int file_names_filled = 0;
    int artists_filled = 0;
    int not_romanised = 0;
    int guesses = 0;         // suggestions that are guesses: filled, or left empty
    bool sure_only = false;  // guesses were left empty
    bool dry_run = false;
    bool stopped = false;

    int Filled() const noexcept { return file_names_filled + artists_filled; }
};

}  // namespace musictidy
