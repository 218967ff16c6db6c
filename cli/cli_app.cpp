#include "cli/cli_app.h"

#include <filesystem>
#include <optional>

#include "cli/cli_arguments.h"
#include "cli/console_ui.h"
#include "cli/list_reports.h"
#include "listfile/list_file_commands.h"
#include "listfile/list_write_back.h"
#include "model/music_list.h"
#include "platform/command_error.h"
#include "platform/path_text.h"
#ifdef _WIN32
#include "platform/windows_path.h"
#endif
#include "reorganise/journal_format.h"
#include "reorganise/journal_reader.h"
#include "reorganise/rename_command.h"
#include "reorganise/sort_command.h"
#include "reorganise/undo_command.h"
#include "scan/scan_commands.h"
#ifdef MUSICTIDY_HAVE_SUGGEST
#include "suggest/suggest_command.h"
#endif

#ifndef MUSICTIDY_VERSION
#define MUSICTIDY_VERSION "0"
#endif

namespace musictidy {

namespace {

// A folder named on the command line, as a picker would return it: absolute,
// without a final separator (a root keeps it).
#ifdef _WIN32
std::string AbsoluteFolder(const std::string& text) {
    // Windows' own rules, which keep "\\server\share" whole.
    std::string path = AbsoluteWindowsPath(text);
    while (path.size() > 1 && path.back() == '\\' && path[path.size() - 2] != ':' &&
           path[path.size() - 2] != '\\') {
        path.pop_back();
    }
    return path;
}
#else
std::string AbsoluteFolder(const std::string& text) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(PathFromUtf8(text), error);
    if (error) {
        path = PathFromUtf8(text);
    }
    path = path.lexically_normal();
    if (!path.has_filename() && path.has_parent_path() && path != path.root_path()) {
        path = path.parent_path();
    }
    return Utf8FromPath(path);
}
#endif

class CliSession {
public:
    CliSession(std::ostream& out, std::ostream& err, std::ostream* progress)
        : out_(out), err_(err), progress_(progress) {}

    int Scan(const CliArguments& arguments) {
        ConsoleUi ui({.folder = AbsoluteFolder(arguments.operands[0]),
                      .save_file = arguments.output,
                      .open_file = std::nullopt},
                     out_, progress_);
        std::string selected_folder;
        OpenFolderCommand(ui, selected_folder);
        Mp3ScanCommand(selected_folder, list_, ui);
#ifdef MUSICTIDY_HAVE_SUGGEST
        if (arguments.suggest) {
            ui.FinishProgress();
            SuggestCommand(list_, ui);
        }
#endif
        SaveListCommand(list_, ui);
        ui.FinishProgress();
        return kExitOk;
    }

    int Rename(const CliArguments& arguments) {
        const std::string& list_file = arguments.operands[0];
        ConsoleUi ui({.folder = std::nullopt, .save_file = list_file, .open_file = list_file}, out_,
                     progress_);
        LoadListWithWarnings(list_, ui, list_file, err_);
        RenameCounts counts;
        if (arguments.dry_run) {
            counts = RenameCommand(list_, ui, PrintingDryRun(ui));
            out_ << "(a dry run: nothing was renamed)\n";
        } else {
            const MusicList as_loaded = list_;
            counts = RenameCommand(list_, ui);
            ui.FinishProgress();
            // The list follows the files: column 1 now holds the new names.
            if (counts.succeeded == 0) {
                out_ << "No file was renamed: " << list_file << " is left as it was.\n";
            } else {
                WriteBack(list_file, as_loaded, ui, "renamed");
            }
        }
        WarnWhenNoListedFileExists(list_file, list_.RowCount() - 1, counts.missing, err_);
        return counts.failed > 0 ? kExitFailure : kExitOk;
    }

    int Sort(const CliArguments& arguments) {
        ConsoleUi ui({.folder = AbsoluteFolder(arguments.operands[1]),
                      .save_file = std::nullopt,
                      .open_file = arguments.operands[0]},
                     out_, progress_);
        LoadListWithWarnings(list_, ui, arguments.operands[0], err_);
        SortCounts counts;
        try {
            counts = arguments.dry_run ? SortByArtistCommand(list_, ui, PrintingDryRun(ui))
                                       : SortByArtistCommand(list_, ui);
        } catch (const CommandError& error) {
            ui.FinishProgress();
            throw CommandError(error.Message() + "\r\n" +
                               SortStoppedText(ui.FilesMoved(),
                                               list_.RowCount() - 1 - ui.RowsEnded(),
                                               arguments.dry_run));
        }
        ui.FinishProgress();
        out_ << SortSummary(counts, arguments.dry_run);
        out_.flush();
        WarnWhenNoListedFileExists(arguments.operands[0], list_.RowCount() - 1, counts.missing,
                                   err_);
        return kExitOk;
    }

#ifdef MUSICTIDY_HAVE_SUGGEST
    int Suggest(const CliArguments& arguments) {
        const std::string& list_file = arguments.operands[0];
        ConsoleUi ui({.folder = std::nullopt, .save_file = list_file, .open_file = list_file}, out_,
                     progress_);
        LoadListWithWarnings(list_, ui, list_file, err_);
        const MusicList as_loaded = list_;
        if (arguments.dry_run) {
            SuggestCommand(list_, ui, SuggestPreview{PrintingDryRun(ui).report_line});
            return kExitOk;
        }
        const SuggestCounts counts = SuggestCommand(list_, ui);
        ui.FinishProgress();
        if (counts.Filled() > 0) {
            WriteBack(list_file, as_loaded, ui, "suggested");
        }
        return kExitOk;
    }
#endif

    int Undo(const CliArguments& arguments) {
        const std::string journal =
            arguments.operands.empty() ? LatestJournal(JournalFolder()) : arguments.operands[0];
        ConsoleUi ui({}, out_, progress_);
        const UndoCounts counts =
            UndoCommand(journal, ui,
                        {.dry_run = arguments.dry_run,
                         .report_line =
                             [this, &ui](const std::string& line) {
                                 ui.FinishProgress();
                                 out_ << ToTerminalLines(line) << '\n';
                             },
                         .confirm =
                             [this, &arguments](const Journal& run) {
                                 out_ << (arguments.dry_run ? "Would undo: " : "Undoing: ")
                                      << JournalRunText(run);
                                 if (const int back = run.MovesBack(); back > 0) {
                                     out_ << " (" << back << " taken back already)";
                                 }
                                 out_ << '\n' << ToTerminalLines("[" + run.path + "]") << '\n';
                                 out_.flush();
                                 return true;
                             }});
        if (arguments.dry_run) {
            out_ << "(a dry run: nothing was moved back)\n";
        }
        return counts.failed > 0 || counts.skipped > 0 ? kExitFailure : kExitOk;
    }

    int History() {
        const std::string folder = JournalFolder();
        const std::vector<std::string> journals = JournalFiles(folder);
        if (journals.empty()) {
            out_ << "No run recorded in " << folder << '\n';
            return kExitOk;
        }
        for (const std::string& path : journals) {
            try {
                const Journal journal = ReadJournal(path);
                const std::size_t moves = journal.moves.size();
                out_ << journal.started << '\t' << journal.command << '\t'
                     << (journal.never_recorded
                             ? std::string("?")
                             : std::to_string(moves) + (moves == 1 ? " move" : " moves"))
                     << '\t' << JournalStateText(journal, JournalInUse(path)) << '\t' << path
                     << '\n';
            } catch (const CommandError&) {
                out_ << "?\t?\t?\tunreadable\t" << path << '\n';
            }
        }
        return kExitOk;
    }

private:
    // Writes the renamed list where it loses nothing, and says where it went.
    void WriteBack(const std::string& list_file, const MusicList& as_loaded, ConsoleUi& ui,
                   const char* tag) {
        const ListWriteBack written = WriteListBack(list_file, as_loaded, list_, tag);
        if (written.in_place) {
            ui.ShowMessage("CSVファイルを保存しました。");
            return;
        }
        out_ << list_file << " is left as it was: rewriting it would lose what the list "
             << "format cannot hold (a header of its own, extra columns, line breaks in "
             << "cells, other quoting or line ends).\nThe changed list was saved as "
             << written.path << '\n';
    }

    // A dry run prints each row's line where the messages go.
    DryRun PrintingDryRun(ConsoleUi& ui) {
        return DryRun{[this, &ui](const std::string& line) {
            ui.FinishProgress();
            out_ << ToTerminalLines(line) << '\n';
        }};
    }

    std::ostream& out_;
    std::ostream& err_;
    std::ostream* progress_;
    MusicList list_;
};

}  // namespace

#ifndef MUSICTIDY_HAVE_SUGGEST
const char* const kSuggestUnavailable =
    "English name suggestions are not part of this build: they need MeCab and its IPADIC "
    "dictionary, which the Windows version does not include. Fill the English columns by "
    "hand, or run suggest on Linux.";
#endif

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           bool progress_bar) {
    std::string usage_error;
    const std::optional<CliArguments> arguments = ParseCliArguments(args, usage_error);
    if (!arguments) {
        err << "musictidy-cli: " << usage_error << "\n\n" << UsageText("");
        return kExitUsage;
    }
    if (arguments->help || arguments->command == CliArguments::Command::kHelp) {
        out << UsageText(arguments->command_name);
        return kExitOk;
    }
    if (arguments->command == CliArguments::Command::kVersion) {
        out << "musictidy-cli " << MUSICTIDY_VERSION << '\n';
        return kExitOk;
    }
#ifndef MUSICTIDY_HAVE_SUGGEST
    if (arguments->command == CliArguments::Command::kSuggest || arguments->suggest) {
        err << "musictidy-cli: " << kSuggestUnavailable << '\n';
        return kExitFailure;
    }
#endif
    CliSession session(out, err, progress_bar ? &err : nullptr);
    try {
        switch (arguments->command) {
            case CliArguments::Command::kScan:
                return session.Scan(*arguments);
            case CliArguments::Command::kRename:
                return session.Rename(*arguments);
            case CliArguments::Command::kSort:
                return session.Sort(*arguments);
#ifdef MUSICTIDY_HAVE_SUGGEST
            case CliArguments::Command::kSuggest:
                return session.Suggest(*arguments);
#endif
            case CliArguments::Command::kUndo:
                return session.Undo(*arguments);
            case CliArguments::Command::kHistory:
                return session.History();
            default:
                break;
        }
    } catch (const CommandError& error) {
        out.flush();
        err << ToTerminalLines(error.Message()) << '\n';
        return kExitFailure;
    }
    return kExitUsage;
}

}  // namespace musictidy
