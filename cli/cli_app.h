#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "messages/language.h"

namespace musictidy {

// Exit codes of the command-line companion.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Runs one command line (the arguments after the program name). Messages go to
// `out`, failures to `err`, in `language`; a progress bar is drawn on `err` when
// `progress_bar`.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           bool progress_bar, Language language = Language::kEnglish);

}  // namespace musictidy
