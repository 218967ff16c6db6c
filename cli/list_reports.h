#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "listfile/list_file_commands.h"
#include "messages/language.h"
#include "model/command_ui.h"
#include "model/music_list.h"
#include "model/run_counts.h"

namespace musictidy {

// What the command line says beyond the window's messages, so that a list that
// a spreadsheet changed, or one that no longer matches the disk, does not pass
// unnoticed. Warnings go to `err`; the exit codes stay the window's.

// Load CSV, then: a file that is neither UTF-8 nor Windows Japanese fails with
// the load's own message and a line that says how to save it; a file read as
// Windows Japanese is said so; lines with more than six fields get one warning.
ListFileLoad LoadListWithWarnings(MusicList& list, CommandUi& ui, const std::string& list_file,
                                  std::ostream& err, Language language);

// One warning for the lines with more than six fields; empty when there are none.
std::string OverLongLinesWarning(const std::string& list_file,
                                 const std::vector<std::size_t>& lines, Language language);

// The sort's counts, one line each, for standard output.
std::string SortSummary(const SortCounts& counts, bool dry_run, Language language);

// What follows the failure that ended a sort: how many files it moved before it,
// how many rows it did not reach, and how to take the moved files back.
std::string SortStoppedText(int files_moved, int rows_not_reached, bool dry_run, Language language);

// Warns when every data row of the list was passed over as "no such file".
void WarnWhenNoListedFileExists(const std::string& list_file, int data_rows, int missing,
                                std::ostream& err, Language language);

}  // namespace musictidy
