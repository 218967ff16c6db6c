#pragma once

#include <optional>
#include <string>
#include <vector>

#include "messages/language.h"
#include "model/name_order.h"

namespace musictidy {

// The command line, once read: which command, its operands and its flags.
struct CliArguments {
    enum class Command { kHelp, kVersion, kScan, kRename, kSort, kSuggest, kUndo, kHistory };

    Command command = Command::kHelp;
    std::string command_name;  // as typed, for help texts
    std::vector<std::string> operands;
    std::string output;  // scan: -o LIST.csv
    bool dry_run = false;
    bool json = false;          // history, and the dry runs: results as JSON
    bool suggest = false;       // scan: --suggest
    bool guesses_only = false;  // suggest: --guesses-only, guesses left empty
    // suggest, scan --suggest: --given-name-first or --family-name-first
    std::optional<NameOrder> name_order;
    bool help = false;  // COMMAND --help
};

// Reads the arguments after the program name. Nothing on the error: the usage
// is wrong and `error` says why, in `language`.
std::optional<CliArguments> ParseCliArguments(const std::vector<std::string>& args,
                                              Language language, std::string& error);

// The usage text: for one command, or for all when `command_name` is empty.
std::string UsageText(const std::string& command_name, Language language);

}  // namespace musictidy
