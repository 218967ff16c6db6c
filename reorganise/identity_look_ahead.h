#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/file_identity.h"

namespace musictidy {

// Looks up the files a command is about to look at, on a thread of its own and up
// to a thousand steps ahead of it, so that the command's own thread spends its time
// on the moves. The command's thread never waits for it and makes no system call
// for it: a step not looked up yet, it looks up itself. What was found is at most
// those thousand steps old; the command itself knows which files its own moves
// changed since, and looks those up again.
class IdentityLookAhead {
public:
    // paths[i]: the file the command looks at first in its step i ("" for none).
    explicit IdentityLookAhead(std::vector<std::string> paths);
    // Stops the thread (a look under way is finished first) and joins it.
    ~IdentityLookAhead();
    IdentityLookAhead(const IdentityLookAhead&) = delete;
    IdentityLookAhead& operator=(const IdentityLookAhead&) = delete;

    // The command is at `step` now; the thread keeps within kAhead steps of it.
    void At(std::size_t step) noexcept { step_.store(step, std::memory_order_relaxed); }

    // The identity of the regular file at paths[step] (a link not followed; nothing
    // for anything else), when `path` is that path and it has been looked up;
    // nullptr otherwise.
    const std::optional<FileIdentity>* Found(std::size_t step, std::string_view path) const;

    static constexpr std::size_t kAhead = 1024;

private:
    void Run();

    const std::vector<std::string> paths_;
    std::vector<std::optional<FileIdentity>> found_;
    std::unique_ptr<std::atomic<bool>[]> ready_;
    std::atomic<std::size_t> step_{0};
    std::atomic<bool> stopping_{false};
    std::mutex resting_;  // the thread rests on wake_ far ahead, until stopped
    std::condition_variable wake_;
    std::thread thread_;
};

}  // namespace musictidy
