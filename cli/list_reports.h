#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "listfile/list_file_commands.h"
#include "model/command_ui.h"
#include "model/music_list.h"
#include "reorganise/rename_command.h"
#include "reorganise/sort_command.h"

namespace musictidy {

// What the command line says beyond the window's messages, so that a list that
// a spreadsheet changed, or one that no longer matches the disk, does not pass
// unnoticed. Warnings go to `err`; the exit codes stay the window's.

// Load CSV, then: a file that is not UTF-8 fails with the load's own message and
// a line that names the file and says how to save it; lines with more than six
// fields get one warning that lists them.
ListFileLoad LoadListWithWarnings(MusicList& list, CommandUi& ui, const std::string& list_file,
                                  std::ostream& err);

// One warning for the lines with more than six fields; empty when there are none.
std::string OverLongLinesWarning(const std::string& list_file,
                                 const std::vector<std::size_t>& lines);

// The sort's counts, one line each, for standard output.
std::string SortSummary(const SortCounts& counts, bool dry_run);

// Warns when every data row of the list was passed over as "no such file".
// What follows the failure that ended a sort: how many files it moved before it,
// how many rows it did not reach, and how to take the moved files back.
std::string SortStoppedText(int files_moved, int rows_not_reached, bool dry_run);

void WarnWhenNoListedFileExists(const std::string& list_file, int data_rows, int missing,
                                std::ostream& err);

}  // namespace musictidy
