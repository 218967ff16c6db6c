/*
 * Workers claim batches of consecutive indexes under `mutex_`, read them with the lock released,
 * and store each result in slot `index % window_`. They then wake the caller, whose Take waits on
 * that slot, empties it and moves `next_to_take_` on. A worker may only claim indexes below
 * `next_to_take_ + window_`, so no slot is overwritten before it is taken. Each batch_-th take
 * wakes one waiting worker. Slow reads add workers up to `most_workers_`, and Stop ends them all.
 */
#include "scan/artist_read_ahead.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace musictidy {

namespace {

// Reads waiting for the disk: after this many slow reads in a row, a worker starts
// this many more.
constexpr int kSlowReadsForMoreWorkers = 2;
constexpr std::size_t kWorkersAddedAtOnce = 2;

}  // namespace

ArtistReadAhead::ArtistReadAhead(const std::vector<std::string>& paths, ReaderFactory make_reader,
                                 int workers, std::size_t window, int first_workers)
    : paths_(paths),
      make_reader_(std::move(make_reader)),
      window_(std::max<std::size_t>(window, 1)),
      slots_(window_) {
    // For example, 16 workers, a list of 10 and a window of 128 give 10: more would have nothing
    // to claim.
    most_workers_ =
        std::min({static_cast<std::size_t>(std::max(workers, 1)), paths_.size(), window_});
    // An empty list would give 0 here, and batch_ divides by it on the next line.
    most_workers_ = std::max<std::size_t>(most_workers_, 1);
    // With 16 workers and a window of 128, each claim is 8 files.
    batch_ = std::max<std::size_t>(1, window_ / most_workers_);
    workers_.reserve(most_workers_);
    const std::size_t first = first_workers > 0
                                  ? static_cast<std::size_t>(first_workers)
                                  : std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
    // No thread starts; Take then throws for any index.
    if (paths_.empty()) {
        return;
    }
    // StartWorkers needs the lock, and a worker that starts at once blocks until the constructor
    // is done.
    const std::lock_guard lock(mutex_);
    StartWorkers(std::min(first, most_workers_));
    // Without even one worker, Take would wait forever.
    if (workers_.empty()) {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                "no thread to read the tags");
    }
}

void ArtistReadAhead::StartWorkers(std::size_t count) {
    // Checking `stopping_` under the lock means no thread is added once Stop has begun joining.
    for (std::size_t i = 0; i < count && !stopping_ && workers_.size() < most_workers_; ++i) {
        try {
            // The reader is made in the capture, so a throw from `make_reader_` or from the
            // thread's start lands in the same catch.
            workers_.emplace_back([this, read = make_reader_()] { Work(read); });
        } catch (...) {
            return;  // no thread or reader to be had: the workers there are go on
        }
    }
}

ArtistReadAhead::~ArtistReadAhead() {
    Stop();
}

void ArtistReadAhead::Stop() noexcept {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so a worker cannot test the flag and then sleep through the notify.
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
    int slow_in_a_row = 0;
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
        // Reads run without the lock, so the caller and other workers are not held up by the disk.
        for (std::size_t index = first; index < end; ++index) {
            Slot result;
            const auto start = std::chrono::steady_clock::now();
            try {
                result.texts = read(paths_[index]);
            } catch (...) {
                result.error = std::current_exception();
            }
            // The count runs across batches and resets on any fast read; only this worker's reads
            // count.
            slow_in_a_row =
                std::chrono::steady_clock::now() - start >= kSlowRead ? slow_in_a_row + 1 : 0;
            // Set for a throwing read too, so Take can wake and rethrow its error.
            result.ready = true;
            results.push_back(std::move(result));
        }
        {
            const std::lock_guard lock(mutex_);
            for (std::size_t index = first; index < end; ++index) {
                slots_[index % window_] = std::move(results[index - first]);
            }
            // Workers are started from a worker thread, under the lock StartWorkers needs.
            if (slow_in_a_row >= kSlowReadsForMoreWorkers) {
                StartWorkers(kWorkersAddedAtOnce);
                slow_in_a_row = 0;
            }
        }
        // Only the caller waits for a slot; a wake-up it does not need costs it a
        // check of one flag.
        slot_ready_.notify_one();
    }
}

TagTexts ArtistReadAhead::Take(std::size_t index) {
    // `next_to_take_` is written only here, so the check needs no lock.
    if (index >= paths_.size() || index != next_to_take_) {
        throw std::logic_error("artists are taken once each, in the list's order");
    }
    Slot taken;
    {
        std::unique_lock lock(mutex_);
        Slot& slot = slots_[index % window_];
        slot_ready_.wait(lock, [&] { return slot.ready; });
        // Leaves the slot empty and not ready, so it can take the result of `index + window_`.
        taken = std::exchange(slot, Slot{});
        next_to_take_ = index + 1;
    }
    // A worker waits for a whole batch of free slots: one wake-up a batch.
    if ((index + 1) % batch_ == 0) {
        slot_free_.notify_one();
    }
    // The error comes out at its own index, after every earlier file's texts have been handed out.
    if (taken.error) {
        std::rethrow_exception(taken.error);
    }
    return std::move(taken.texts);
}

}  // namespace musictidy
