#include "cli/list_reports.h"

#include "listfile/list_file_reader.h"
#include "messages/phrase.h"
#include "platform/command_error.h"

namespace musictidy {

namespace {

// Enough line numbers to find the damage; the count tells how much there is.
constexpr std::size_t kListedLineNumbers = 10;

std::string Line(Phrase phrase, int count, Language language) {
    return Say(phrase, language, {std::to_string(count)}) + "\n";
}

}  // namespace

ListFileLoad LoadListWithWarnings(MusicList& list, CommandUi& ui, const std::string& list_file,
                                  std::ostream& err, Language language) {
    ListFileLoad load;
    try {
        load = LoadListCommand(list, ui);
    } catch (const CommandError& error) {
        if (error.Message() != kListFileNotUtf8Message) {
            throw;
        }
        throw CommandError(error.Message() + "\r\n" +
                           Say(Phrase::kNotUtf8Hint, language, {list_file}));
    }
    if (load.read_as_windows_japanese) {
        err << Say(Phrase::kReadAsWindowsJapanese, language, {list_file}) << '\n';
    }
    err << OverLongLinesWarning(list_file, load.over_long_lines, language);
    return load;
}

std::string OverLongLinesWarning(const std::string& list_file,
                                 const std::vector<std::size_t>& lines, Language language) {
    if (lines.empty()) {
        return "";
    }
    std::string numbers;
    for (std::size_t i = 0; i < lines.size() && i < kListedLineNumbers; ++i) {
        numbers += (i == 0 ? "" : ", ") + std::to_string(lines[i]);
    }
    if (lines.size() > kListedLineNumbers) {
        numbers +=
            Say(Phrase::kAndMore, language, {std::to_string(lines.size() - kListedLineNumbers)});
    }
    return Say(lines.size() == 1 ? Phrase::kOverLongLine : Phrase::kOverLongLines, language,
               {list_file, numbers}) +
           "\n";
}

std::string SortSummary(const SortCounts& counts, bool dry_run, Language language) {
    std::string text = Line(Phrase::kSortSummaryMoved, counts.moved, language) +
                       Line(Phrase::kSortSummaryMissing, counts.missing, language) +
                       Line(Phrase::kSortSummaryTaken, counts.taken, language);
    if (counts.incomplete > 0) {
        text += Line(Phrase::kSortSummaryIncomplete, counts.incomplete, language);
    }
    if (counts.links > 0) {
        text += Line(Phrase::kSortSummaryLinks, counts.links, language);
    }
    if (counts.in_use > 0) {
        text += Line(Phrase::kSortSummaryInUse, counts.in_use, language);
    }
    if (dry_run) {
        text += std::string(Words(Phrase::kDryRunNothingMoved, language)) + "\n";
    }
    return text;
}

std::string SortStoppedText(int files_moved, int rows_not_reached, bool dry_run,
                            Language language) {
    const std::string moved = std::to_string(files_moved);
    const std::string not_reached = std::to_string(rows_not_reached);
    if (dry_run) {
        return Say(Phrase::kSortWouldStop, language, {moved, not_reached});
    }
    std::string text = Say(Phrase::kSortStopped, language, {moved, not_reached});
    if (files_moved > 0) {
        text.append(" ").append(std::string(Words(Phrase::kSortUndoHint, language)));
    }
    return text;
}

void WarnWhenNoListedFileExists(const std::string& list_file, int data_rows, int missing,
                                std::ostream& err, Language language) {
    if (data_rows > 0 && missing == data_rows) {
        err << Say(Phrase::kNoListedFileFound, language, {list_file}) << '\n';
    }
}

}  // namespace musictidy
