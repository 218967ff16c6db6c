#include "cli/list_reports.h"

#include "listfile/list_file_reader.h"
#include "platform/command_error.h"

namespace musictidy {

namespace {

// Enough line numbers to find the damage; the count tells how much there is.
constexpr std::size_t kListedLineNumbers = 10;

}  // namespace

ListFileLoad LoadListWithWarnings(MusicList& list, CommandUi& ui, const std::string& list_file,
                                  std::ostream& err) {
    ListFileLoad load;
    try {
        load = LoadListCommand(list, ui);
    } catch (const CommandError& error) {
        if (error.Message() != kListFileNotUtf8Message) {
            throw;
        }
        throw CommandError(error.Message() + "\r\n" + list_file +
                           " is not UTF-8 text: open it in the spreadsheet and save it as "
                           "\"CSV UTF-8\".");
    }
    if (load.read_as_windows_japanese) {
        err << "note: " << list_file
            << " is not UTF-8: it was read as Windows Japanese (Shift_JIS, as Excel's \"CSV "
               "(Comma delimited)\" saves it). Lists this program writes are UTF-8.\n";
    }
    err << OverLongLinesWarning(list_file, load.over_long_lines);
    return load;
}

std::string OverLongLinesWarning(const std::string& list_file,
                                 const std::vector<std::size_t>& lines) {
    if (lines.empty()) {
        return "";
    }
    std::string text = "warning: " + list_file + ": " +
                       (lines.size() == 1 ? std::string("line ") : std::string("lines "));
    for (std::size_t i = 0; i < lines.size() && i < kListedLineNumbers; ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(lines[i]);
    }
    if (lines.size() > kListedLineNumbers) {
        text += " and " + std::to_string(lines.size() - kListedLineNumbers) + " more";
    }
    text += lines.size() == 1 ? " has" : " have";
    text +=
        " more than six fields; the fields beyond the sixth are ignored. A spreadsheet that "
        "split a cell at a separator other than the comma does this.\n";
    return text;
}

std::string SortSummary(const SortCounts& counts, bool dry_run) {
    std::string text = "Moved: " + std::to_string(counts.moved) + "\n" +
                       "Skipped, no such file: " + std::to_string(counts.missing) + "\n" +
                       "Skipped, target exists: " + std::to_string(counts.taken) + "\n";
    if (counts.incomplete > 0) {
        text += "Skipped, no folder or file name: " + std::to_string(counts.incomplete) + "\n";
    }
    if (counts.links > 0) {
        text += "Skipped, a symbolic link: " + std::to_string(counts.links) + "\n";
    }
    if (counts.in_use > 0) {
        text += "Skipped, held open by another program: " + std::to_string(counts.in_use) + "\n";
    }
    if (dry_run) {
        text += "(a dry run: nothing was moved)\n";
    }
    return text;
}

std::string SortStoppedText(int files_moved, int rows_not_reached, bool dry_run) {
    if (dry_run) {
        return "The sort would stop there: " + std::to_string(files_moved) +
               " files would be moved before it, " + std::to_string(rows_not_reached) +
               " rows not reached. Nothing was moved.";
    }
    std::string text = "The sort stopped there: " + std::to_string(files_moved) +
                       (files_moved == 1 ? " file was" : " files were") + " moved before it, " +
                       std::to_string(rows_not_reached) +
                       (rows_not_reached == 1 ? " row was" : " rows were") + " not reached.";
    if (files_moved > 0) {
        text += " `musictidy-cli undo` takes the moved files back.";
    }
    return text;
}

void WarnWhenNoListedFileExists(const std::string& list_file, int data_rows, int missing,
                                std::ostream& err) {
    if (data_rows > 0 && missing == data_rows) {
        err << "warning: none of the files that " << list_file
            << " lists was found; the list may not match the disk (were the files moved or "
               "renamed since it was saved?)\n";
    }
}

}  // namespace musictidy
