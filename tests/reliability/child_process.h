#pragma once

// Work run in a forked child: as the unprivileged user 65534 (root ignores
// permissions), or with a small tmpfs mounted in a mount namespace of its own
// (gone with the child). The child's answer comes back as text through a pipe.

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace musictidy::testing {

// How a child ended: `finished` when it returned its text (not killed, no exception).
struct ChildOutcome {
    bool finished = false;
    std::string text;  // the work's answer, or what went wrong
};

inline void WriteWhole(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t put = ::write(fd, data, left);
        if (put <= 0) {
            if (put < 0 && errno == EINTR) {
                continue;
            }
            return;
        }
        data += put;
        left -= static_cast<std::size_t>(put);
    }
}

inline ChildOutcome RunInChild(const std::function<std::string()>& work) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child == 0) {
        ::close(pipe_ends[0]);
        int code = 0;
        std::string text;
        try {
            text = work();
        } catch (const std::exception& error) {
            text = std::string("exception: ") + error.what();
            code = 3;
        }
        WriteWhole(pipe_ends[1], text);
        ::_exit(code);
    }
    ::close(pipe_ends[1]);
    ChildOutcome outcome;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(pipe_ends[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        outcome.text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipe_ends[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    outcome.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!outcome.finished) {
        outcome.text = "child ended with status " + std::to_string(status) + ": " + outcome.text;
    }
    return outcome;
}

// In a child: gives up root for good. Empty on success, else why not.
inline std::string DropToNobody() {
    if (::geteuid() != 0) {
        return {};  // already unprivileged: permissions hold as they are
    }
    if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
        ::setresuid(65534, 65534, 65534) != 0) {
        return std::string("cannot drop privileges: ") + std::strerror(errno);
    }
    return {};
}

// Runs `work` as user 65534 in a child of its own (so the caller keeps its rights).
inline ChildOutcome RunAsNobody(const std::function<std::string()>& work) {
    return RunInChild([&] {
        if (const std::string refused = DropToNobody(); !refused.empty()) {
            throw std::runtime_error(refused);
        }
        return work();
    });
}

// In a child: a mount namespace of its own with a tmpfs at `folder` (an existing
// folder). Empty on success, else why the system refused.
inline std::string MountPrivateTmpfs(const std::string& folder, const std::string& options) {
    if (::unshare(CLONE_NEWNS) != 0) {
        return std::string("unshare(CLONE_NEWNS): ") + std::strerror(errno);
    }
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return std::string("making mounts private: ") + std::strerror(errno);
    }
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        return std::string("mount -t tmpfs -o ") + options + ": " + std::strerror(errno);
    }
    return {};
}

inline std::string RemountReadOnly(const std::string& folder) {
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        return std::string("remount read-only: ") + std::strerror(errno);
    }
    return {};
}

}  // namespace musictidy::testing
