#include "cli/cli_arguments.h"

namespace musictidy {

namespace {

struct CommandSyntax {
    const char* name;
    CliArguments::Command command;
    std::size_t operands;
    bool takes_output;
    bool takes_dry_run;
    bool takes_suggest;
    const char* usage;
};

constexpr CommandSyntax kCommands[] = {
    {"scan", CliArguments::Command::kScan, 1, true, false, true,
     "musictidy-cli scan FOLDER -o LIST.csv [--suggest]\n"
     "  Lists every MP3 and M4A file under FOLDER, with its artist, and saves the list as\n"
     "  LIST.csv.\n"
     "  --suggest  fills the English columns with suggestions first, as suggest does.\n"},
    {"rename", CliArguments::Command::kRename, 1, false, true, false,
     "musictidy-cli rename LIST.csv [--dry-run]\n"
     "  Renames each listed file to the English file name of its row (4th column), keeping\n"
     "  folder and extension. When at least one file was renamed, the new names are written\n"
     "  back: into LIST.csv itself only when its bytes are exactly what this program would\n"
     "  write for the list as it was read (so the rewrite loses nothing); otherwise LIST.csv\n"
     "  is left as it is and the list goes to LIST.renamed.csv beside it, as the output says.\n"
     "  --dry-run  shows what would happen, one line per row, and changes nothing.\n"},
    {"sort", CliArguments::Command::kSort, 2, false, true, false,
     "musictidy-cli sort LIST.csv DEST [--dry-run]\n"
     "  Moves each listed file into DEST/ARTIST, ARTIST being the English artist name of its\n"
     "  row (5th column; \"Unknown Artist\" when empty). Folders are created as needed.\n"
     "  --dry-run  shows what would happen, one line per row, and changes nothing.\n"},
    {"suggest", CliArguments::Command::kSuggest, 1, false, true, false,
     "musictidy-cli suggest LIST.csv [--dry-run]\n"
     "  Fills each empty English file name and English artist name (4th and 5th columns)\n"
     "  with a suggestion made from the name without extension and the artist: Japanese in\n"
     "  romaji, persons' names as ENAMDICT reads them, English loanwords in English,\n"
     "  full-width letters as ASCII. The English names earlier renames and sorts ran with\n"
     "  come first: they are kept in $XDG_DATA_HOME/musictidy/names.tsv\n"
     "  (%APPDATA%\\musictidy\\names.tsv on Windows), a text file you may edit. Cells that\n"
     "  hold anything are never changed.\n"
     "  The list is written back only when something was filled, and as rename writes it:\n"
     "  into LIST.csv only when that loses nothing, else to LIST.suggested.csv beside it.\n"
     "  --dry-run  shows each cell it would fill, and changes nothing.\n"},
    {"undo", CliArguments::Command::kUndo, 1, false, true, false,
     "musictidy-cli undo [JOURNAL] [--dry-run]\n"
     "  Takes back the run of rename or sort that JOURNAL recorded (when none is named, the\n"
     "  newest run not undone yet: undo after undo steps back run by run), after saying\n"
     "  which run it is: moves each file back, newest first, never\n"
     "  replacing anything, then removes the folders that run created where they are empty.\n"
     "  A file that another file has replaced since is left alone. What could not be taken\n"
     "  back stays recorded: a later undo tries only that. A run still going is refused.\n"
     "  Exits with 1 when any file was skipped or failed.\n"
     "  --dry-run  shows what would happen, one line per file, and changes nothing.\n"},
    {"history", CliArguments::Command::kHistory, 0, false, false, false,
     "musictidy-cli history\n"
     "  Lists the recorded runs, oldest first: time, command, files moved, their state\n"
     "  (not undone, partly undone (N of M), undone, running, not recorded) and the journal.\n"},
};

const CommandSyntax* FindCommand(const std::string& name) {
    for (const auto& syntax : kCommands) {
        if (name == syntax.name) {
            return &syntax;
        }
    }
    return nullptr;
}

}  // namespace

std::string UsageText(const std::string& command_name) {
    if (const CommandSyntax* syntax = FindCommand(command_name)) {
        return std::string("Usage: ") + syntax->usage;
    }
    std::string text =
        "Usage: musictidy-cli COMMAND ...\n"
        "Tidies a music collection: lists MP3 files, renames them, sorts them by artist.\n"
        "Files are never overwritten. Each real rename and sort is recorded, for undo, in a\n"
        "journal under $XDG_STATE_HOME/musictidy/journal (~/.local/state/musictidy/journal;\n"
        "%LOCALAPPDATA%\\musictidy\\journal on Windows).\n\nCommands:\n";
    for (const auto& syntax : kCommands) {
        text += "  ";
        text += syntax.usage;
    }
    text +=
        "\nOptions:\n"
        "  --help     this text (COMMAND --help: that command's text)\n"
        "  --version  the program's version\n";
    return text;
}

std::optional<CliArguments> ParseCliArguments(const std::vector<std::string>& args,
                                              std::string& error) {
    CliArguments parsed;
    if (args.empty()) {
        error = "no command given";
        return std::nullopt;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        parsed.command = CliArguments::Command::kHelp;
        return parsed;
    }
    if (args[0] == "--version") {
        parsed.command = CliArguments::Command::kVersion;
        return parsed;
    }
    const CommandSyntax* syntax = FindCommand(args[0]);
    if (syntax == nullptr) {
        error = "unknown command: " + args[0];
        return std::nullopt;
    }
    parsed.command = syntax->command;
    parsed.command_name = syntax->name;
    bool options_ended = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!options_ended && (arg == "--help" || arg == "-h")) {
            parsed.help = true;
            return parsed;
        }
        if (!options_ended && arg == "--") {
            options_ended = true;
        } else if (!options_ended && syntax->takes_dry_run && arg == "--dry-run") {
            parsed.dry_run = true;
        } else if (!options_ended && syntax->takes_suggest && arg == "--suggest") {
            parsed.suggest = true;
        } else if (!options_ended && syntax->takes_output && (arg == "-o" || arg == "--output")) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a file name";
                return std::nullopt;
            }
            parsed.output = args[++i];
        } else if (!options_ended && arg.size() > 1 && arg[0] == '-') {
            error = "unknown option: " + arg;
            return std::nullopt;
        } else {
            parsed.operands.push_back(arg);
        }
    }
    // undo's journal may be left out: the newest run not undone yet is meant then.
    const bool operand_left_out =
        parsed.command == CliArguments::Command::kUndo && parsed.operands.empty();
    if (parsed.operands.size() != syntax->operands && !operand_left_out) {
        error = "wrong number of arguments for " + parsed.command_name;
        return std::nullopt;
    }
    if (syntax->takes_output && parsed.output.empty()) {
        error = "scan needs -o LIST.csv";
        return std::nullopt;
    }
    return parsed;
}

}  // namespace musictidy
