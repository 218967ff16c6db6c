#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "support/test_places.h"

namespace musictidy::testing {

// One command line run in this process: its exit code and what it printed.
struct CliRun {
    int exit_code;
    std::string out;
    std::string err;
};

// In English unless `language` says otherwise, as under the C locale.
inline CliRun RunCliCaptured(const std::vector<std::string>& args,
                             Language language = Language::kEnglish) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunCli(args, out, err, false, TestPlaces(), language);
    return {code, out.str(), err.str()};
}

}  // namespace musictidy::testing
