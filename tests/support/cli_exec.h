#pragma once

// Turns a process just forked into musictidy-cli (MUSICTIDY_CLI_PATH names the
// program) with `args`, its output thrown away: for the tests and benchmarks that
// run the program as a process of its own.
#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace musictidy::testing {

[[noreturn]] inline void ExecCliQuietly(const std::vector<std::string>& args) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    std::vector<char*> argv = {const_cast<char*>(MUSICTIDY_CLI_PATH)};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    execv(MUSICTIDY_CLI_PATH, argv.data());
    _exit(127);
}

}  // namespace musictidy::testing

#endif
