#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "scan/tag_texts.h"

namespace musictidy {

// Reads the tags' texts (the artist, the readings) of a list of files with several reads in flight
// and hands them out in the list's order. A first scan reads from the disk, not the page cache, and
// one read at a time leaves the disk idle between requests; a few worker threads keep it busy while
// the caller fills its rows one by one.
//
// The workers never run more than `window` files ahead of the caller, so memory
// is bounded by the reads in flight, whatever the length of the list. Work is
// handed over in batches of window / workers files, read one after another by one
// worker and given to the caller at once: a warm scan wakes a thread once a batch,
// not twice a file. It starts with as many workers as the machine has cores, which
// is all that reads from the page cache can use; when reads wait for the disk (two
// slow reads in a row), more are started, up to `workers`, so that as many reads stay
// in flight on a cold disk. Each worker gets a reader of its own from `make_reader`,
// so a reader may keep state (a reusable buffer) without locks. A read that throws
// rethrows from Take, in its own turn, exactly where a one-at-a-time loop would have
// thrown.
class ArtistReadAhead {
public:
    using Reader = std::function<TagTexts(const std::string& path)>;
    using ReaderFactory = std::function<Reader()>;

    static constexpr int kDefaultWorkers = 16;
    static constexpr std::size_t kDefaultWindow = 128;
    // A read from the page cache takes microseconds; one this long waited for the disk.
    static constexpr std::chrono::microseconds kSlowRead{50};

    // `paths` must outlive this object. `first_workers`: how many start at once (0:
    // as many as the machine has cores).
    ArtistReadAhead(const std::vector<std::string>& paths, ReaderFactory make_reader,
                    int workers = kDefaultWorkers, std::size_t window = kDefaultWindow,
                    int first_workers = 0);
    // Stops the workers (a read under way is finished first) and joins them.
    ~ArtistReadAhead();
    ArtistReadAhead(const ArtistReadAhead&) = delete;
    ArtistReadAhead& operator=(const ArtistReadAhead&) = delete;

    // The texts of paths[index]. Indexes must be taken in order: 0, 1, 2, ...
    TagTexts Take(std::size_t index);

private:
    struct Slot {
        TagTexts texts;
        std::exception_ptr error;
        bool ready = false;
    };

    void Work(const Reader& read);
    // Starts up to `count` more workers, while fewer than the most run; a thread that
    // cannot be had is done without. Called with mutex_ held.
    void StartWorkers(std::size_t count);
    void Stop() noexcept;

    const std::vector<std::string>& paths_;
    const ReaderFactory make_reader_;
    const std::size_t window_;
    std::size_t most_workers_ = 1;
    std::size_t batch_ = 1;    // files a worker claims at once
    std::vector<Slot> slots_;  // paths_[i] lands in slots_[i % window_]
    std::mutex mutex_;
    std::condition_variable slot_ready_;
    std::condition_variable slot_free_;
    std::size_t next_to_read_ = 0;
    std::size_t next_to_take_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace musictidy
