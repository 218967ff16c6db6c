#include "cli/cli_app.h"

#include <filesystem>
#include <optional>

#include "cli/cli_arguments.h"
#include "cli/console_ui.h"
#include "cli/json_reports.h"
#include "cli/json_text.h"
#include "cli/list_reports.h"
#include "listfile/list_file_commands.h"
#include "listfile/list_file_writer.h"
#include "listfile/list_write_back.h"
#include "messages/failure_text.h"
#include "messages/outcome_text.h"
#include "messages/phrase.h"
#include "messages/run_text.h"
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
#include "scan/list_readings.h"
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
    std::string path = AbsolutePath(text);
    while (path.size() > 1 && path.back() == '\\' && path[path.size() - 2] != ':' &&
           path[path.size() - 2] != '\\') {
        path.pop_back();
    }
    return path;
}
#else
std::string AbsoluteFolder(const std::string& text) {
    std::filesystem::path path = PathFromUtf8(AbsolutePath(text)).lexically_normal();
    if (!path.has_filename() && path.has_parent_path() && path != path.root_path()) {
        path = path.parent_path();
    }
    return Utf8FromPath(path);
}
#endif

class CliSession {
public:
    CliSession(std::ostream& out, std::ostream& err, std::ostream* progress, const Places& places,
               Language language)
        : out_(out), err_(err), progress_(progress), places_(places), language_(language) {}

    int Scan(const CliArguments& arguments) {
        ConsoleUi ui = Ui({.folder = AbsoluteFolder(arguments.operands[0]),
                           .save_file = arguments.output,
                           .open_file = std::nullopt});
        std::string selected_folder;
        OpenFolderCommand(ui, selected_folder);
        Mp3ScanCommand(selected_folder, list_, ui);
#ifdef MUSICTIDY_HAVE_SUGGEST
        if (arguments.suggest) {
            ui.FinishProgress();
            SuggestCommand(list_, ui, places_, RowRange{},
                           SuggestChoices{SuggestWhich::kAll, ChosenNameOrder(arguments)});
        }
#endif
        SaveListCommand(list_, ui);
        ui.FinishProgress();
        return kExitOk;
    }

    int Rename(const CliArguments& arguments) {
        const std::string& list_file = arguments.operands[0];
        ConsoleUi ui = Ui({.folder = std::nullopt, .save_file = list_file, .open_file = list_file},
                          arguments.json);
        LoadListWithWarnings(list_, ui, list_file, err_, language_);
        RenameCounts counts;
        if (arguments.dry_run) {
            std::vector<std::string> rows;
            ShowRows(ui, false, arguments.json, rows);
            counts = RenameCommand(list_, ui, places_, DryRun{});
            if (arguments.json) {
                PrintJson("rename", rows, CountsJson(counts));
            } else {
                out_ << Words(Phrase::kDryRunNothingRenamed, language_) << '\n';
            }
        } else {
            const std::string as_loaded = WriteListFile(list_);
            // The list follows the files: column 1 now holds the new names. It is
            // written while the run puts its journal and names away.
            counts = RenameCommand(list_, ui, places_, [&](const RenameCounts& renamed) {
                ui.FinishProgress();
                if (renamed.succeeded == 0) {
                    out_ << Say(Phrase::kNothingRenamedListKept, language_, {list_file}) << '\n';
                } else {
                    WriteBack(list_file, as_loaded, ui, "renamed");
                }
            });
        }
        WarnWhenNoListedFileExists(list_file, list_.RowCount() - 1, counts.missing, err_,
                                   language_);
        return counts.failed > 0 ? kExitFailure : kExitOk;
    }

    int Sort(const CliArguments& arguments) {
        ConsoleUi ui = Ui({.folder = AbsoluteFolder(arguments.operands[1]),
                           .save_file = std::nullopt,
                           .open_file = arguments.operands[0]},
                          arguments.json);
        LoadListWithWarnings(list_, ui, arguments.operands[0], err_, language_);
        SortCounts counts;
        std::vector<std::string> rows;
        if (arguments.dry_run) {
            ShowRows(ui, true, arguments.json, rows);
        }
        try {
            counts = arguments.dry_run ? SortByArtistCommand(list_, ui, places_, DryRun{})
                                       : SortByArtistCommand(list_, ui, places_);
        } catch (const CommandError& error) {
            ui.FinishProgress();
            throw CommandError(error.Message() + "\r\n" +
                               SortStoppedText(ui.FilesMoved(),
                                               list_.RowCount() - 1 - ui.RowsEnded(),
                                               arguments.dry_run, language_));
        }
        ui.FinishProgress();
        if (arguments.json) {
            PrintJson("sort", rows, CountsJson(counts));
        } else {
            out_ << SortSummary(counts, arguments.dry_run, language_);
            out_.flush();
        }
        WarnWhenNoListedFileExists(arguments.operands[0], list_.RowCount() - 1, counts.missing,
                                   err_, language_);
        return kExitOk;
    }

#ifdef MUSICTIDY_HAVE_SUGGEST
    // The order of persons' names the arguments choose, kept for the next time; else
    // the one chosen last.
    NameOrder ChosenNameOrder(const CliArguments& arguments) const {
        if (!arguments.name_order) {
            return RememberedNameOrder(places_.state_folder);
        }
        RememberNameOrder(places_.state_folder, *arguments.name_order);  // best effort
        return *arguments.name_order;
    }

    int Suggest(const CliArguments& arguments) {
        const std::string& list_file = arguments.operands[0];
        ConsoleUi ui = Ui({.folder = std::nullopt, .save_file = list_file, .open_file = list_file},
                          arguments.json);
        LoadListWithWarnings(list_, ui, list_file, err_, language_);
        const std::string as_loaded = WriteListFile(list_);
        ReadListReadings(list_);  // the reading tags of the files the list names
        const SuggestChoices choices{
            arguments.guesses_only ? SuggestWhich::kSureOnly : SuggestWhich::kAll,
            ChosenNameOrder(arguments)};
        if (arguments.dry_run) {
            std::vector<std::string> fills;
            const SuggestCounts counts = SuggestCommand(
                list_, ui, places_, SuggestPreview{[&](const SuggestFill& fill) {
                    if (arguments.json) {
                        fills.push_back(SuggestFillJson(fill));
                    } else {
                        ui.FinishProgress();
                        out_ << ToTerminalLines(SuggestFillLine(fill, language_)) << '\n';
                    }
                }},
                RowRange{}, choices);
            if (arguments.json) {
                PrintJson("suggest", fills, CountsJson(counts));
            }
            return kExitOk;
        }
        const SuggestCounts counts = SuggestCommand(list_, ui, places_, RowRange{}, choices);
        ui.FinishProgress();
        if (counts.Filled() > 0) {
            WriteBack(list_file, as_loaded, ui, "suggested");
        }
        return kExitOk;
    }
#endif

    int Undo(const CliArguments& arguments) {
        const std::string journal = arguments.operands.empty()
                                        ? LatestJournal(places_.journal_folder)
                                        : arguments.operands[0];
        ConsoleUi ui = Ui({}, arguments.json);
        std::vector<std::string> steps;
        UndoOptions options;
        options.dry_run = arguments.dry_run;
        options.report_step = [&](const UndoStep& step) {
            if (arguments.json) {
                steps.push_back(UndoStepJson(step));
                return;
            }
            ui.FinishProgress();
            out_ << ToTerminalLines(UndoStepLine(step, language_)) << '\n';
        };
        options.confirm = [&](const Journal& run) {
            if (arguments.json) {
                return true;
            }
            out_ << Say(arguments.dry_run ? Phrase::kUndoWillTakeBack : Phrase::kUndoTakingBack,
                        language_, {RunText(run, language_)});
            if (const int back = run.MovesBack(); back > 0) {
                out_ << Say(Phrase::kTakenBackAlready, language_, {std::to_string(back)});
            }
            out_ << '\n' << ToTerminalLines("[" + run.path + "]") << '\n';
            out_.flush();
            return true;
        };
        const UndoCounts counts = UndoCommand(journal, ui, options);
        if (arguments.json) {
            PrintJson("undo", steps, CountsJson(counts), journal);
        }
        return counts.failed > 0 || counts.skipped > 0 ? kExitFailure : kExitOk;
    }

    int History(const CliArguments& arguments) {
        const std::string& folder = places_.journal_folder;
        const std::vector<std::string> journals = JournalFiles(folder);
        if (journals.empty() && !arguments.json) {
            out_ << Say(Phrase::kNoRunRecorded, language_, {folder}) << '\n';
            return kExitOk;
        }
        std::string json = "[";
        for (const std::string& path : journals) {
            std::optional<Journal> journal;
            try {
                journal = ReadJournal(path);
            } catch (const CommandError&) {
            } catch (const UndoRefused&) {
            }
            if (arguments.json) {
                if (json.size() > 1) {
                    json += ',';
                }
                json += journal
                            ? RunJson(*journal, JournalInUse(path))
                            : JsonObject().Add("state", "unreadable").Add("journal", path).Text();
                continue;
            }
            if (!journal) {
                out_ << "?\t?\t?\t" << Words(Phrase::kStateUnreadable, language_) << '\t' << path
                     << '\n';
                continue;
            }
            out_ << journal->started << '\t' << RunCommandText(*journal, language_) << '\t'
                 << RunMovesText(*journal, language_) << '\t'
                 << RunStateText(*journal, JournalInUse(path), language_) << '\t' << path << '\n';
        }
        if (arguments.json) {
            out_ << json << "]\n";
        }
        return kExitOk;
    }

private:
    // Notices go where the messages go; with --json they go to the error stream,
    // so that standard output holds the JSON alone.
    ConsoleUi Ui(ConsoleUi::Answers answers, bool json = false) {
        return ConsoleUi(std::move(answers), json ? err_ : out_, progress_, language_);
    }

    // A dry run prints each row's line where the messages go, or keeps its JSON in
    // `rows`, which outlives the command.
    void ShowRows(ConsoleUi& ui, bool sort, bool json, std::vector<std::string>& rows) {
        ui.SetRowSink([this, &rows, sort, json](const RowOutcome& outcome) {
            if (json) {
                rows.push_back(RowOutcomeJson(outcome));
            } else {
                out_ << ToTerminalLines(OutcomeLine(outcome, sort, language_)) << '\n';
            }
        });
    }

    void PrintJson(const char* command, const std::vector<std::string>& items,
                   const std::string& counts, const std::string& journal = {}) {
        std::string list = "[";
        for (const std::string& item : items) {
            if (list.size() > 1) {
                list += ',';
            }
            list += item;
        }
        JsonObject object;
        object.Add("command", command).AddBool("dry_run", true);
        if (!journal.empty()) {
            object.Add("journal", journal);
        }
        out_ << object.AddJson(command == std::string("undo") ? "steps" : "rows", list + "]")
                    .AddJson("counts", counts)
                    .Text()
             << '\n';
    }

    // Writes the renamed list where it loses nothing, and says where it went.
    void WriteBack(const std::string& list_file, std::string_view as_loaded, ConsoleUi& ui,
                   const char* tag) {
        const ListWriteBack written = WriteListBack(list_file, as_loaded, list_, tag);
        if (written.in_place) {
            ui.Tell({.kind = Notice::Kind::kListSaved});
            return;
        }
        out_ << Say(Phrase::kListKeptWrittenBeside, language_, {list_file, written.path}) << '\n';
    }

    std::ostream& out_;
    std::ostream& err_;
    std::ostream* progress_;
    const Places& places_;
    Language language_;
    MusicList list_;
};

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           bool progress_bar, const Places& places, Language language) {
    std::string usage_error;
    const std::optional<CliArguments> arguments = ParseCliArguments(args, language, usage_error);
    if (!arguments) {
        err << Say(Phrase::kUsageError, language, {usage_error}) << "\n\n"
            << UsageText("", language);
        return kExitUsage;
    }
    if (arguments->help || arguments->command == CliArguments::Command::kHelp) {
        out << UsageText(arguments->command_name, language);
        return kExitOk;
    }
    if (arguments->command == CliArguments::Command::kVersion) {
        out << "musictidy-cli " << MUSICTIDY_VERSION << '\n';
        return kExitOk;
    }
#ifndef MUSICTIDY_HAVE_SUGGEST
    if (arguments->command == CliArguments::Command::kSuggest || arguments->suggest) {
        err << Say(Phrase::kUsageError, language, {Words(Phrase::kSuggestUnavailable, language)})
            << '\n';
        return kExitFailure;
    }
#endif
    CliSession session(out, err, progress_bar ? &err : nullptr, places, language);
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
                return session.History(*arguments);
            default:
                break;
        }
    } catch (const CommandError& error) {
        out.flush();
        err << ToTerminalLines(FailureText(error.Message(), language)) << '\n';
        return kExitFailure;
    } catch (const UndoRefused& refusal) {
        out.flush();
        err << ToTerminalLines(UndoRefusalText(refusal, language)) << '\n';
        return kExitFailure;
    }
    return kExitUsage;
}

}  // namespace musictidy
