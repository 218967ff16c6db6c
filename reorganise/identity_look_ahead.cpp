#include "reorganise/identity_look_ahead.h"

#include <chrono>
#include <mutex>
#include <system_error>
#include <utility>

namespace musictidy {

namespace {

// Far enough ahead, the thread rests: the command moves a file in some microseconds,
// so in this time it comes no nearer than some hundreds of steps, and the thread
// wakes a few dozen times in a run of 10,000 rather than at every few moves (each
// wake-up costs what some moves cost, on a virtual machine more). The run's end
// wakes it at once.
constexpr auto kRest = std::chrono::milliseconds(2);

}  // namespace

IdentityLookAhead::IdentityLookAhead(std::vector<std::string> paths)
    : paths_(std::move(paths)),
      found_(paths_.size()),
      ready_(std::make_unique<std::atomic<bool>[]>(paths_.size())) {
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        // No thread to be had: the command looks up every file itself.
    }
}

IdentityLookAhead::~IdentityLookAhead() {
    {
        const std::lock_guard lock(resting_);
        stopping_.store(true, std::memory_order_relaxed);
    }
    wake_.notify_one();
    if (thread_.joinable()) {
        thread_.join();
    }
}

const std::optional<FileIdentity>* IdentityLookAhead::Found(std::size_t step,
                                                            std::string_view path) const {
    if (step >= paths_.size() || !ready_[step].load(std::memory_order_acquire) ||
        paths_[step] != path) {
        return nullptr;
    }
    return &found_[step];
}

void IdentityLookAhead::Run() {
    std::size_t next = 0;
    while (next < paths_.size() && !stopping_.load(std::memory_order_relaxed)) {
        const std::size_t at = step_.load(std::memory_order_relaxed);
        if (next < at) {
            next = at;  // the command got there first: looking behind it is no use
            continue;
        }
        if (next >= at + kAhead) {
            std::unique_lock lock(resting_);
            wake_.wait_for(lock, kRest,
                           [this] { return stopping_.load(std::memory_order_relaxed); });
            continue;
        }
        if (!paths_[next].empty()) {
            // The entry itself, a link not followed: a listed link is looked at in its
            // turn, so only a regular file is ever taken from here.
            const EntryAt entry = LookAtEntry(paths_[next]);
            if (entry.kind == EntryAt::Kind::kRegularFile) {
                found_[next] = entry.identity;
            }
            ready_[next].store(true, std::memory_order_release);
        }
        ++next;
    }
}

}  // namespace musictidy
