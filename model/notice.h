#pragma once

#include <string>
#include <variant>

#include "model/run_counts.h"

namespace musictidy {

// Something a command tells the user, as data: what happened and its figures.
// Each front end words it in its own language.
struct Notice {
    enum class Kind {
        kFolderSelected,          // text: the folder picked
        kPickFolderFirst,         // a scan before any folder was picked
        kFilesFound,              // number: the files a scan listed
        kListSaved,               // a list file was written
        kListLoaded,              // number: the data lines of the list file read
        kListWasWindowsJapanese,  // the list file read was Windows Japanese, not UTF-8
        kListRestored,            // number: the data rows of the last session's list
        kSortDestination,         // text: the folder the files go into
        kSortRows,                // number: the data rows a sort goes through
        kSortFinished,            // details: SortCounts (stopped_at > 0: stopped by the user)
        kRenameFinished,          // details: RenameCounts
        kUndoFinished,            // details: UndoCounts
        kSuggestFinished,         // details: SuggestCounts
        kNoDictionaries,          // suggestions came from readings alone
        kJournalNotWritten,       // text: why (empty: there is no folder to keep it in)
        kNamesNotRecorded,        // text: why (empty: there is no folder to keep it in)
    };

    Kind kind = Kind::kPickFolderFirst;
    std::string text = {};
    long long number = 0;
    std::variant<std::monostate, RenameCounts, SortCounts, UndoCounts, SuggestCounts> details = {};
};

}  // namespace musictidy
