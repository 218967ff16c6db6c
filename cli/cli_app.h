#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "messages/language.h"
#include "model/places.h"

namespace musictidy {

// Exit codes of the command-line companion.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Runs one command line (the arguments after the program name) with what it
// keeps in `places`. Messages go to `out`, failures to `err`, in `language`; a
// progress bar is drawn on `err` when `progress_bar`.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           bool progress_bar, const Places& places, Language language);

}  // namespace musictidy
