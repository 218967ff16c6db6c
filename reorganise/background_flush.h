#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace musictidy {

// Puts a file on the disk beside the work that writes it: every `interval`, when
// anything was written since, `flush` runs on a thread of its own, so the writer
// never waits for the disk. A flush also forces the file system's other pending
// changes to the disk (the moves themselves), which takes milliseconds each time.
class BackgroundFlush {
public:
    // `flush` returns 0 or a system error code.
    BackgroundFlush(std::function<int()> flush, std::chrono::milliseconds interval);
    BackgroundFlush(const BackgroundFlush&) = delete;
    BackgroundFlush& operator=(const BackgroundFlush&) = delete;
    ~BackgroundFlush();

    // Something was written: the next round flushes. A store, no system call.
    void Written() noexcept { written_.store(true, std::memory_order_relaxed); }
    // The first error a flush met, 0 while none.
    int Error() const noexcept { return error_.load(std::memory_order_relaxed); }
    // Ends the thread after its flush in progress, if any; later calls do nothing.
    void Stop();

private:
    void Run();

    std::function<int()> flush_;
    std::chrono::milliseconds interval_;
    std::atomic<bool> written_{false};
    std::atomic<int> error_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace musictidy
