#pragma once

#include <string>

namespace musictidy {

// Where the program keeps what outlives a run. Each main finds them once
// (FindPlaces) and hands them down; nothing below reads the environment.
struct Places {
    std::string state_folder;      // the window's kept list; empty: none
    std::string journal_folder;    // the undo journals; empty: none can be kept
    std::string names_file;        // the English names used (names.tsv); empty: none
    std::string dictionary_index;  // the dictionaries' index; empty: the installed one
};

// The places of the user running the program, from the environment: the state
// folder's "journal", the data folder's "names.tsv" (see platform/state_folder.h).
// For the mains alone.
Places FindPlaces();

}  // namespace musictidy
