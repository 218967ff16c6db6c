/*
 * Forks a child that, when running as root, drops its group IDs and then its user IDs to 65534.
 * The child runs `body` and writes the returned string to a pipe. The parent reads to end of file,
 * reaps the child, and records a failure unless the child exited with status 0.
 */
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace musictidy::testing {

// Runs `body` in a child process as the unprivileged user 65534 (root ignores
// permissions); returns what it wrote to the pipe.
template <typename Body>
std::string RunAsNobody(Body body) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe_ends[0]);
        if (::geteuid() == 0 &&
            (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0)) {
            ::_exit(2);
        }
        const std::string out = body();
        const bool written =
            ::write(pipe_ends[1], out.data(), out.size()) == static_cast<ssize_t>(out.size());
        ::_exit(written ? 0 : 3);
    }
    ::close(pipe_ends[1]);
    std::string out;
    char buffer[4096];
    // End of file arrives only once every write end is closed. That is why the parent closed its
    // own write end first.
    for (ssize_t got; (got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
        out.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipe_ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return out;
}

}  // namespace musictidy::testing
