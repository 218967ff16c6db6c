#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace musictidy {

// Exit codes of the command-line companion.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

#ifndef MUSICTIDY_HAVE_SUGGEST
// What `suggest` and `scan --suggest` say where the build has no suggestions.
extern const char* const kSuggestUnavailable;
#endif

// Runs one command line (the arguments after the program name). Messages go to
// `out`, failures to `err`; a progress bar is drawn on `err` when `progress_bar`.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           bool progress_bar);

}  // namespace musictidy
