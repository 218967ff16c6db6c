#include "reorganise/identity_look_ahead.h"

#include <chrono>
#include <system_error>
#include <utility>

namespace musictidy {

namespace {

// Far enough ahead, the thread rests: the command moves a file in some tens of
// microseconds, so it comes nowhere near in this time, even where a rest of this
// length lasts a timer tick (Windows).
constexpr auto kRest = std::chrono::microseconds(200);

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
    stopping_.store(true, std::memory_order_relaxed);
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
            std::this_thread::sleep_for(kRest);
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
