/*
 * Turns the arguments after the program name into a CliArguments, and builds the usage text, both
 * from one table of command syntaxes. ParseCliArguments looks up the first argument in that table
 * and then walks the rest. It accepts only the options that the command's row allows and collects
 * everything else as operands. After the walk it checks the operand count and the option
 * combinations. UsageText reads the same table, so help lists exactly the commands the parser
 * accepts, and failures come back as an empty optional with the reason written into `error` in the
 * chosen language.
 */
#include "cli/cli_arguments.h"

#include "messages/phrase.h"

namespace musictidy {

namespace {

// One command's grammar: how many operands it needs, and which of -o/--output, --dry-run and
// --suggest it accepts; usage is the phrase help shows for it.
struct CommandSyntax {
    const char* name;
    CliArguments::Command command;
    std::size_t operands;
    bool takes_output;
    bool takes_dry_run;
    bool takes_suggest;
    Phrase usage;
};

// The row order is the order in which commands appear in the full usage text; history is the only
// row with zero operands, which is what lets it take --json without --dry-run.
constexpr CommandSyntax kCommands[] = {
    {"scan", CliArguments::Command::kScan, 1, true, false, true, Phrase::kUsageScan},
    {"rename", CliArguments::Command::kRename, 1, false, true, false, Phrase::kUsageRename},
    {"sort", CliArguments::Command::kSort, 2, false, true, false, Phrase::kUsageSort},
    {"suggest", CliArguments::Command::kSuggest, 1, false, true, false, Phrase::kUsageSuggest},
    {"undo", CliArguments::Command::kUndo, 1, false, true, false, Phrase::kUsageUndo},
    {"history", CliArguments::Command::kHistory, 0, false, false, false, Phrase::kUsageHistory},
};

// Linear search by exact, case-sensitive name; null means the name is no command, which the parser
// reports as unknown and UsageText answers with the full text.
const CommandSyntax* FindCommand(const std::string& name) {
    for (const auto& syntax : kCommands) {
        if (name == syntax.name) {
            return &syntax;
        }
    }
    return nullptr;
}

}  // namespace

// Any name not in the table, an empty one included, falls through to the full text: intro,
// commands heading, each command's usage indented two spaces, then the options.
std::string UsageText(const std::string& command_name, Language language) {
    if (const CommandSyntax* syntax = FindCommand(command_name)) {
        return Say(Phrase::kUsage, language, {Words(syntax->usage, language)});
    }
    std::string text(Words(Phrase::kUsageIntro, language));
    text += Words(Phrase::kUsageCommands, language);
    for (const auto& syntax : kCommands) {
        text += "  ";
        text += Words(syntax.usage, language);
    }
    text += Words(Phrase::kUsageOptions, language);
    return text;
}

std::optional<CliArguments> ParseCliArguments(const std::vector<std::string>& args,
                                              Language language, std::string& error) {
    CliArguments parsed;
    if (args.empty()) {
        error = Words(Phrase::kNoCommand, language);
        return std::nullopt;
    }
    // --help, -h and --version are recognised here only as the first argument and return before
    // the table lookup, so no operand or option checks apply to them.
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
        error = Say(Phrase::kUnknownCommand, language, {args[0]});
        return std::nullopt;
    }
    parsed.command = syntax->command;
    parsed.command_name = syntax->name;
    // Once "--" is seen, every later argument, even one starting with '-', is taken as an operand.
    bool options_ended = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // COMMAND --help returns at once, so arguments after it are neither read nor checked, even
        // unknown options.
        if (!options_ended && (arg == "--help" || arg == "-h")) {
            parsed.help = true;
            return parsed;
        }
        if (!options_ended && arg == "--") {
            options_ended = true;
        } else if (!options_ended && syntax->takes_dry_run && arg == "--dry-run") {
            parsed.dry_run = true;
        } else if (!options_ended && (syntax->takes_dry_run || syntax->operands == 0) &&
                   arg == "--json") {
            parsed.json = true;
        } else if (!options_ended && syntax->takes_suggest && arg == "--suggest") {
            parsed.suggest = true;
        } else if (!options_ended && parsed.command == CliArguments::Command::kSuggest &&
                   arg == "--guesses-only") {
            parsed.guesses_only = true;
        } else if (!options_ended &&
                   (parsed.command == CliArguments::Command::kSuggest || syntax->takes_suggest) &&
                   (arg == "--given-name-first" || arg == "--family-name-first")) {
            // If both name-order flags are given, the later one wins.
            parsed.name_order =
                arg == "--given-name-first" ? NameOrder::kGivenFirst : NameOrder::kFamilyFirst;
        } else if (!options_ended && syntax->takes_output && (arg == "-o" || arg == "--output")) {
            // -o as the very last argument has no file name after it and is an error, not an empty
            // output.
            if (i + 1 >= args.size()) {
                error = Say(Phrase::kNeedsFileName, language, {arg});
                return std::nullopt;
            }
            // The next argument is taken as the file name whatever it looks like, so "scan DIR -o
            // -x" sets output to "-x".
            parsed.output = args[++i];
        } else if (!options_ended && arg.size() > 1 && arg[0] == '-') {
            error = Say(Phrase::kUnknownOption, language, {arg});
            return std::nullopt;
        } else {
            parsed.operands.push_back(arg);
        }
    }
    // undo's journal may be left out: the newest run not undone yet is meant then.
    const bool operand_left_out =
        parsed.command == CliArguments::Command::kUndo && parsed.operands.empty();
    // For example "sort A" gives one operand where two are needed and fails; "undo" with none
    // passes, but "undo A B" fails.
    if (parsed.operands.size() != syntax->operands && !operand_left_out) {
        error = Say(Phrase::kWrongArgumentCount, language, {parsed.command_name});
        return std::nullopt;
    }
    // For commands that take --dry-run, --json only describes a dry run, so it needs --dry-run
    // too; history takes no dry run and is not checked here.
    if (parsed.json && syntax->takes_dry_run && !parsed.dry_run) {
        error = Words(Phrase::kJsonNeedsDryRun, language);
        return std::nullopt;
    }
    // Only scan takes output, so scan without -o fails here even when every other check passed.
    if (syntax->takes_output && parsed.output.empty()) {
        error = Words(Phrase::kScanNeedsOutput, language);
        return std::nullopt;
    }
    return parsed;
}

}  // namespace musictidy
