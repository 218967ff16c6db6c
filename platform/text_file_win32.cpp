/*
 * Windows versions of ReadWholeFile and WriteFileAtomically. Reading grows one buffer until
 * ReadFile returns zero bytes. Writing refuses folders and read-only files, then writes the bytes
 * through WriteAll to a newly created hidden file in the target's folder, flushes and closes it,
 * and moves it over the target. UniqueHandle owns the open handle. TemporaryFileGuard calls
 * DeleteFileW on the temporary path unless Release runs after the move. A hook set by
 * SetWriteCallForTesting takes the place of each WriteFile call.
 */
#ifdef _WIN32

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <utility>

#include "platform/path_text.h"
#include "platform/temporary_name.h"
#include "platform/text_file.h"

namespace musictidy {

namespace {

WriteCall& WriteHook() {
    // A function-local static; an empty function means real writes are made.
    static WriteCall hook;
    return hook;
}

// Owns one open file handle.
class UniqueHandle {
public:
    explicit UniqueHandle(HANDLE handle = INVALID_HANDLE_VALUE) noexcept : handle_(handle) {}
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { Close(); }

    void Reset(HANDLE handle) noexcept {
        Close();
        handle_ = handle;
    }
    HANDLE get() const noexcept { return handle_; }
    bool valid() const noexcept { return handle_ != INVALID_HANDLE_VALUE; }
    // Closes now and reports the result: 0 or the system's error.
    DWORD Close() noexcept {
        // The object is emptied before closing, so the destructor after an explicit Close does
        // nothing, and an empty one returns 0.
        const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
        if (handle == INVALID_HANDLE_VALUE || CloseHandle(handle) != 0) {
            return 0;
        }
        return GetLastError();
    }

private:
    HANDLE handle_;
};

// Removes the temporary file unless it was renamed into place.
class TemporaryFileGuard {
public:
    explicit TemporaryFileGuard(std::wstring path) : path_(std::move(path)) {}
    TemporaryFileGuard(const TemporaryFileGuard&) = delete;
    TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;
    ~TemporaryFileGuard() {
        if (!path_.empty()) {
            DeleteFileW(path_.c_str());
        }
    }
    void Release() noexcept { path_.clear(); }

private:
    std::wstring path_;
};

int LastErrorOr(DWORD fallback) noexcept {
    const DWORD error = GetLastError();
    // For calls that may fail with the last error still 0: the caller's fallback stands in.
    return static_cast<int>(error != 0 ? error : fallback);
}

FileWriteResult Failed(FileWriteFailure failure, int error) noexcept {
    // Keeps the rule that a failure never carries error 0.
    return FileWriteResult{failure, error != 0 ? error : static_cast<int>(ERROR_WRITE_FAULT)};
}

// Writes every byte; returns 0 or the system's error.
int WriteAll(HANDLE file, std::string_view bytes) {
    constexpr std::size_t kChunk = 1 << 20;
    while (!bytes.empty()) {
        const std::size_t size = std::min(bytes.size(), kChunk);
        std::size_t written = 0;
        if (const WriteCall& hook = WriteHook()) {
            // The hook gets 0 as its descriptor. A negative result maps errno ENOSPC to
            // ERROR_DISK_FULL and anything else to ERROR_WRITE_FAULT.
            const long result = hook(0, bytes.data(), size);
            if (result < 0) {
                return errno == ENOSPC ? ERROR_DISK_FULL : ERROR_WRITE_FAULT;
            }
            written = static_cast<std::size_t>(result);
        } else {
            DWORD done = 0;
            if (WriteFile(file, bytes.data(), static_cast<DWORD>(size), &done, nullptr) == 0) {
                return LastErrorOr(ERROR_WRITE_FAULT);
            }
            written = done;
        }
        // Taking zero bytes would loop forever, so it ends the write as a fault.
        if (written == 0) {
            return ERROR_WRITE_FAULT;
        }
        // Each pass writes at most 1 MiB, so 2.5 MiB needs at least three calls.
        bytes.remove_prefix(written);
    }
    return 0;
}

}  // namespace

void SetWriteCallForTesting(WriteCall call) {
    WriteHook() = std::move(call);
}

FileReadResult ReadWholeFile(const std::string& path) {
    FileReadResult result;
    // Others may still read, write or delete the file while it is read.
    const UniqueHandle file(CreateFileW(PathFromUtf8(path).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN,
                                        nullptr));
    if (!file.valid()) {
        result.error = LastErrorOr(ERROR_READ_FAULT);
        return result;
    }
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file.get(), &size) == 0) {
        result.error = LastErrorOr(ERROR_READ_FAULT);
        return result;
    }
    // One byte more than the size says, so a file that grew is still read whole.
    std::string bytes(static_cast<std::size_t>(size.QuadPart) + 1, '\0');
    // A 10-byte file gets an 11-byte buffer. The first read returns 10, the next returns 0, and
    // the buffer is cut to 10.
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        // Each request is capped at 1 GiB so that it fits a DWORD.
        const DWORD wanted =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - filled, 1u << 30));
        DWORD got = 0;
        if (ReadFile(file.get(), bytes.data() + filled, wanted, &got, nullptr) == 0) {
            result.error = LastErrorOr(ERROR_READ_FAULT);
            return result;
        }
        if (got == 0) {
            break;
        }
        filled += got;
    }
    bytes.resize(filled);
    result.bytes = std::move(bytes);
    return result;
}

FileWriteResult WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::filesystem::path target = PathFromUtf8(path);
    const DWORD existing = GetFileAttributesW(target.c_str());
    if (existing != INVALID_FILE_ATTRIBUTES) {
        // A folder, or a file we could not open for writing, is not ours to replace.
        if ((existing & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
            // Both cases fail before any temporary file exists.
            return Failed(FileWriteFailure::kCreate, ERROR_ACCESS_DENIED);
        }
    } else if (const DWORD error = GetLastError();
               error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
        // Any lookup error other than a missing file or folder stops the write; a missing one
        // means a new file is made.
        return Failed(FileWriteFailure::kCreate, static_cast<int>(error));
    }

    const std::filesystem::path folder = target.parent_path();
    std::wstring temporary;
    UniqueHandle file;
    // Up to 100 fresh names are tried. Only a taken name leads to another try.
    for (int attempt = 0; attempt < 100 && !file.valid(); ++attempt) {
        const std::filesystem::path name = PathFromUtf8(TemporaryFileName());
        // With no folder in the path, the temporary name stands alone and is made in the current
        // folder, as the target is.
        temporary = folder.empty() ? name.native() : (folder / name).native();
        // CREATE_NEW: never open a file that someone else made meanwhile.
        file.Reset(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
        // Any creation error other than a taken name ends the write as kCreate.
        if (!file.valid() && GetLastError() != ERROR_FILE_EXISTS) {
            return Failed(FileWriteFailure::kCreate, LastErrorOr(ERROR_CANNOT_MAKE));
        }
    }
    if (!file.valid()) {
        return Failed(FileWriteFailure::kCreate, ERROR_FILE_EXISTS);
    }
    // The guard holds the temporary path from creation until the move succeeds.
    TemporaryFileGuard guard(temporary);

    if (const int error = WriteAll(file.get(), bytes); error != 0) {
        return Failed(FileWriteFailure::kWrite, error);
    }
    // Flushed first, so the bytes reach the disk before the target's name points at them.
    if (FlushFileBuffers(file.get()) == 0) {
        return Failed(FileWriteFailure::kWrite, LastErrorOr(ERROR_WRITE_FAULT));
    }
    // The handle, opened with no sharing, is closed before the move touches the file.
    if (const DWORD error = file.Close(); error != 0) {
        return Failed(FileWriteFailure::kWrite, static_cast<int>(error));
    }
    // Replacing the old list is the point here; the rename is atomic on one volume.
    if (MoveFileExW(temporary.c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
        // MOVEFILE_WRITE_THROUGH made the call wait for the move to reach the disk; a failed move
        // reports kCreate.
        return Failed(FileWriteFailure::kCreate, LastErrorOr(ERROR_CANNOT_MAKE));
    }
    guard.Release();
    // The default result: kNone with error 0.
    return {};
}

}  // namespace musictidy

#endif
