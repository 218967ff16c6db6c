#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace musictidy {

// A file of line records that one program at a time writes, holding the system's
// lock on it from opening to closing (flock; LockFileEx on Windows): a second
// opener is refused, and a killed holder's lock is released by the system.
//
// A record is stored before the call returns and survives the program being
// killed: on POSIX the file is mapped into memory, so a record costs a copy into
// the page cache and no system call; its line end is stored last, so a record
// that a kill cuts short has none. Until Close() cuts the file to its length, a
// file whose writer was killed ends in zero bytes after its records. The space is
// reserved ahead, so a full disk shows as an error from Append, never as a
// signal; a little of it stays kept back for AppendFinal.
//
// Errors are system codes (errno; GetLastError on Windows), 0 for none.
class RecordFile {
public:
    enum class Mode {
        kCreateNew,     // a new file; fails when anything at all is at the path
        kOpenExisting,  // an existing file, read, then added to after its last whole line
        kLockOnly,      // an existing file, locked and nothing more: is anyone holding it?
    };

    RecordFile(const std::string& path, Mode mode);
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile();

    // 0 when the file is open and locked.
    int OpenError() const noexcept { return open_error_; }
    // True when the file could not be opened because another holds its lock.
    bool InUse() const noexcept { return in_use_; }

    // kOpenExisting: the file's whole lines as it was opened; what followed the
    // last line end (zero bytes, a record cut short) is left out, and goes when
    // anything is added.
    const std::string& WholeLines() const noexcept { return whole_lines_; }
    // Whether anything but zero bytes followed the last line end.
    bool HadCutShortLine() const noexcept { return had_cut_short_line_; }

    // Stores one record, which ends with a line end.
    int Append(std::string_view record);
    // The same, drawing on the space kept back when no more can be reserved: for
    // the one record that says the file ends early.
    int AppendFinal(std::string_view record);
    // The length of the records so far: a mark to take back to.
    std::size_t Length() const noexcept { return length_; }
    // Takes back every record appended since Length() was `mark`, all at once.
    void RetractTo(std::size_t mark);
    // Puts what was stored on the disk (fdatasync).
    int FlushToDisk();
    // kCreateNew: gives the file the name `path`, never replacing anything there.
    int Publish(const std::string& path);
    // Cuts the file to its records, flushes, unlocks and closes; later calls do nothing.
    int Close();

private:
    // Room kept back for AppendFinal (POSIX: in the reserved space).
    static constexpr std::size_t kKeptBack = 512;

    void KeepWholeLines(std::string bytes);
    int Store(std::string_view record, std::size_t keep_free);
    int Reserve(std::size_t capacity);

    std::string path_;
    std::intptr_t handle_ = -1;  // a file descriptor, or a Windows HANDLE
    int open_error_ = 0;
    bool in_use_ = false;
    std::string whole_lines_;
    bool had_cut_short_line_ = false;
    bool changed_ = false;
    char* map_ = nullptr;  // POSIX: the file's bytes, `capacity_` of them
    std::size_t capacity_ = 0;
    std::size_t length_ = 0;  // the records' bytes
};

// How many bytes of `bytes` are whole records: up to the last line end before the
// first zero byte.
inline std::size_t WholeRecordsLength(std::string_view bytes) {
    const std::size_t zero = bytes.find('\0');
    const std::size_t last_line_end = bytes.substr(0, zero).rfind('\n');
    return last_line_end == std::string_view::npos ? 0 : last_line_end + 1;
}

// Whether anything but zero bytes follows the whole records.
inline bool HoldsCutShortRecord(std::string_view bytes) {
    return bytes.substr(0, bytes.find('\0')).size() > WholeRecordsLength(bytes);
}

}  // namespace musictidy
