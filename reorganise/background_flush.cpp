#include "reorganise/background_flush.h"

#include <utility>

namespace musictidy {

BackgroundFlush::BackgroundFlush(std::function<int()> flush, std::chrono::milliseconds interval)
    : flush_(std::move(flush)), interval_(interval), thread_([this] { Run(); }) {}

BackgroundFlush::~BackgroundFlush() {
    Stop();
}

void BackgroundFlush::Stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void BackgroundFlush::Run() {
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, interval_, [this] { return stopping_; })) {
        if (!written_.exchange(false, std::memory_order_relaxed) || error_.load() != 0) {
            continue;
        }
        lock.unlock();
        if (const int error = flush_(); error != 0) {
            error_.store(error);
        }
        lock.lock();
    }
}

}  // namespace musictidy
