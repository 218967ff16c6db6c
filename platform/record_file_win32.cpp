/*
 * Windows side of RecordFile: an append-only record file held open for reading and writing under a
 * one-byte exclusive lock. The constructor opens or creates the file, locks it and, for
 * kOpenExisting, reads the whole content back. Store then appends with positioned writes at
 * length_, RetractTo cuts back, FlushToDisk syncs, Publish renames without replacing, and Close
 * trims, flushes, unlocks and closes. A handle_ of -1 marks no open file, and each method that
 * touches the file checks it first.
 */
#ifdef _WIN32

#include <windows.h>

#include <algorithm>

#include "platform/path_text.h"
#include "platform/record_file.h"

namespace musictidy {

namespace {

// Turns the integer kept in handle_ back into the HANDLE the constructor stored there.
HANDLE AsHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

int LastError() {
    const DWORD error = GetLastError();
    // A zero code would read as success to callers, so it becomes ERROR_WRITE_FAULT.
    return static_cast<int>(error != 0 ? error : ERROR_WRITE_FAULT);
}

// Windows' locks keep others from the bytes they cover: the lock covers one byte
// far past any journal's end, so others may still read the records.
OVERLAPPED LockPlace() {
    OVERLAPPED place{};
    // 0x40000000 in the high half puts the locked byte at offset 2^62.
    place.OffsetHigh = 0x40000000;
    return place;
}

int SetLength(HANDLE file, std::size_t length) {
    LARGE_INTEGER position{};
    position.QuadPart = static_cast<LONGLONG>(length);
    // Moves the file pointer to `length` and ends the file there. This cuts the file short or
    // lengthens it, and returns 0 or the system error.
    if (SetFilePointerEx(file, position, nullptr, FILE_BEGIN) == 0 || SetEndOfFile(file) == 0) {
        return LastError();
    }
    return 0;
}

}  // namespace

// Records are written with WriteFile at the end: each is with the system when the
// call returns, so a killed program keeps them. A file cut short has no zero bytes
// here, but the reading is the same.
RecordFile::RecordFile(const std::string& path, Mode mode) : path_(path) {
    const HANDLE file = CreateFileW(PathFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                    mode == Mode::kCreateNew ? CREATE_NEW : OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        open_error_ = LastError();
        // Another writer opens without sharing writes: a sharing violation is a holder.
        in_use_ = open_error_ == ERROR_SHARING_VIOLATION;
        return;
    }
    OVERLAPPED place = LockPlace();
    // With LOCKFILE_FAIL_IMMEDIATELY, a second opener gets ERROR_LOCK_VIOLATION at once instead of
    // waiting, and in_use_ records that.
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &place) ==
        0) {
        open_error_ = LastError();
        in_use_ = open_error_ == ERROR_LOCK_VIOLATION;
        CloseHandle(file);
        return;
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
    // Only kOpenExisting reads the content back.
    if (mode != Mode::kOpenExisting) {
        return;
    }
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        DWORD got = 0;
        if (ReadFile(file, buffer, sizeof buffer, &got, nullptr) == 0) {
            open_error_ = LastError();
            Close();
            return;
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer, got);
    }
    // The content, read in 64 KiB pieces until ReadFile reports zero bytes, goes whole to
    // KeepWholeLines.
    KeepWholeLines(std::move(bytes));
}

// Does nothing here and reports success.
int RecordFile::Reserve(std::size_t) {
    return 0;
}

int RecordFile::Store(std::string_view record, std::size_t) {
    if (handle_ == -1) {
        return ERROR_INVALID_HANDLE;
    }
    const HANDLE file = AsHandle(handle_);
    // The first Store cuts the file to length_, so any bytes past it are dropped before new
    // records follow.
    if (!changed_) {
        if (const int error = SetLength(file, length_); error != 0) {
            return error;
        }
        changed_ = true;
    }
    std::size_t done = 0;
    while (done < record.size()) {
        OVERLAPPED place{};
        // Each write names its own offset, so data lands at length_ + done wherever the file
        // pointer is. A 3 MiB record takes at least three 1 MiB writes.
        const auto offset = static_cast<std::uint64_t>(length_ + done);
        place.Offset = static_cast<DWORD>(offset);
        place.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD put = 0;
        const auto size = static_cast<DWORD>(std::min<std::size_t>(record.size() - done, 1u << 20));
        // A write that puts no bytes counts as failed. The file is then cut back to length_ so
        // that no part of the record stays.
        if (WriteFile(file, record.data() + done, size, &put, &place) == 0 || put == 0) {
            const int error = LastError();
            SetLength(file, length_);
            return error;
        }
        done += put;
    }
    // length_ moves only once the whole record is written.
    length_ += record.size();
    return 0;
}

void RecordFile::RetractTo(std::size_t mark) {
    // Only shrinks the file: a mark at or past length_ changes nothing, and length_ keeps its
    // value if the cut fails.
    if (handle_ != -1 && mark < length_ && SetLength(AsHandle(handle_), mark) == 0) {
        length_ = mark;
    }
}

int RecordFile::FlushToDisk() {
    if (handle_ == -1) {
        return ERROR_INVALID_HANDLE;
    }
    return FlushFileBuffers(AsHandle(handle_)) != 0 ? 0 : LastError();
}

int RecordFile::Publish(const std::string& path) {
    if (handle_ == -1) {
        return ERROR_INVALID_HANDLE;
    }
    // Without MOVEFILE_REPLACE_EXISTING: never over another file.
    if (MoveFileExW(PathFromUtf8(path_).c_str(), PathFromUtf8(path).c_str(), 0) == 0) {
        const int error = LastError();
        // Callers see one code, ERROR_FILE_EXISTS, for a name that is already taken.
        return error == ERROR_ALREADY_EXISTS ? ERROR_FILE_EXISTS : error;
    }
    // Later renames start from the new name.
    path_ = path;
    return 0;
}

int RecordFile::Close() {
    if (handle_ == -1) {
        return 0;
    }
    const HANDLE file = AsHandle(handle_);
    int error = 0;
    if (changed_) {
        // Trims the file to length_ before flushing. The first error found is the one returned.
        error = SetLength(file, length_);
        if (FlushFileBuffers(file) == 0 && error == 0) {
            error = LastError();
        }
    }
    OVERLAPPED place = LockPlace();
    UnlockFileEx(file, 0, 1, 0, &place);
    if (CloseHandle(file) == 0 && error == 0) {
        error = LastError();
    }
    // Marked closed even when closing failed, so a second Close returns 0.
    handle_ = -1;
    return error;
}

}  // namespace musictidy

#endif
