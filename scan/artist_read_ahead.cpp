#include "scan/artist_read_ahead.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace musictidy {

ArtistReadAhead::ArtistReadAhead(const std::vector<std::string>& paths,
                                 const ReaderFactory& make_reader, int workers, std::size_t window)
    : paths_(paths), window_(std::max<std::size_t>(window, 1)), slots_(window_) {
    const std::size_t count =
        std::min({static_cast<std::size_t>(std::max(workers, 1)), paths_.size(), window_});
    batch_ = std::max<std::size_t>(1, window_ / std::max<std::size_t>(count, 1));
    workers_.reserve(count);
    try {
        for (std::size_t i = 0; i < count; ++i) {
            workers_.emplace_back([this, read = make_reader()] { Work(read); });
        }
    } catch (...) {
        // No thread to be had: the ones that started are stopped before the
        // failure goes on to the caller.
        Stop();
        throw;
    }
}

ArtistReadAhead::~ArtistReadAhead() {
    Stop();
}

void ArtistReadAhead::Stop() noexcept {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    slot_free_.notify_all();
    for (auto& worker : workers_) {
        if (worker.joinable()) {
            worker.join();
        }
    }
}

void ArtistReadAhead::Work(const Reader& read) {
    std::vector<Slot> results;
    for (;;) {
        std::size_t first = 0;
        std::size_t end = 0;
        {
            std::unique_lock lock(mutex_);
            // A whole batch within the window, or what is left of the list.
            slot_free_.wait(lock, [&] {
                return stopping_ || next_to_read_ >= paths_.size() ||
                       next_to_read_ + std::min(batch_, paths_.size() - next_to_read_) <=
                           next_to_take_ + window_;
            });
            if (stopping_ || next_to_read_ >= paths_.size()) {
                return;
            }
            first = next_to_read_;
            end = std::min(first + batch_, paths_.size());
            next_to_read_ = end;
        }
        results.clear();
        for (std::size_t index = first; index < end; ++index) {
            Slot result;
            try {
                result.texts = read(paths_[index]);
            } catch (...) {
                result.error = std::current_exception();
            }
            result.ready = true;
            results.push_back(std::move(result));
        }
        {
            const std::lock_guard lock(mutex_);
            for (std::size_t index = first; index < end; ++index) {
                slots_[index % window_] = std::move(results[index - first]);
            }
        }
        // Only the caller waits for a slot; a wake-up it does not need costs it a
        // check of one flag.
        slot_ready_.notify_one();
    }
}

TagTexts ArtistReadAhead::Take(std::size_t index) {
    if (index >= paths_.size() || index != next_to_take_) {
        throw std::logic_error("artists are taken once each, in the list's order");
    }
    Slot taken;
    {
        std::unique_lock lock(mutex_);
        Slot& slot = slots_[index % window_];
        slot_ready_.wait(lock, [&] { return slot.ready; });
        taken = std::exchange(slot, Slot{});
        next_to_take_ = index + 1;
    }
    // A worker waits for a whole batch of free slots: one wake-up a batch.
    if ((index + 1) % batch_ == 0) {
        slot_free_.notify_one();
    }
    if (taken.error) {
        std::rethrow_exception(taken.error);
    }
    return std::move(taken.texts);
}

}  // namespace musictidy
