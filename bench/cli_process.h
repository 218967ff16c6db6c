#pragma once

// musictidy-cli as the user runs it: a process of its own, its output thrown away.
// For the benchmarks that time whole commands (MUSICTIDY_CLI_PATH names the program).
#ifndef _WIN32
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "support/cli_exec.h"

namespace musictidy {

struct ProcessRun {
    double seconds = 0;
    long peak_kib = 0;
    int exit_code = -1;  // -1: it did not exit by itself
};

// One run with `args`, the variables of `environment` set for it.
inline ProcessRun RunCliProcess(
    const std::vector<std::string>& args,
    const std::vector<std::pair<std::string, std::string>>& environment = {}) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        for (const auto& [name, value] : environment) {
            setenv(name.c_str(), value.c_str(), 1);
        }
        testing::ExecCliQuietly(args);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    ProcessRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peak_kib = usage.ru_maxrss;
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace musictidy
#endif
