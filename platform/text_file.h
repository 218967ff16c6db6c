#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace musictidy {

// A whole file's bytes, or the system's error code (errno) when it could not
// be read; `error` is never 0 on failure.
struct FileReadResult {
    std::string bytes;
    int error = 0;

    bool ok() const noexcept { return error == 0; }
};

// Reads the whole file at `path` (UTF-8) into memory.
FileReadResult ReadWholeFile(const std::string& path);

// How writing a file ended.
enum class FileWriteFailure {
    kNone,    // written and in place
    kCreate,  // the file could not be created at that name
    kWrite,   // writing or flushing its bytes failed
};

struct FileWriteResult {
    FileWriteFailure failure = FileWriteFailure::kNone;
    int error = 0;  // errno, never 0 on failure

    bool ok() const noexcept { return failure == FileWriteFailure::kNone; }
};

// Puts `bytes` at `path` (UTF-8) so that the file holds either its old content
// or all of the new bytes, never a mix: the bytes go to a temporary file in the
// same folder, are synced, and the temporary file is renamed over the target;
// then the folder is synced. On a failure the temporary file is removed and an
// existing file is left as it was (only a failed sync of the folder comes after
// the rename: it is reported as kWrite with the new file already in place). A replaced file keeps
// its permission bits; a new one gets 0666 less the umask. A symbolic link at `path` is followed,
// so the file it points to is replaced, not the link. A read-only existing
// file is not replaced (EACCES), as opening it for writing would fail.
FileWriteResult WriteFileAtomically(const std::string& path, std::string_view bytes);

// Test seam: while set, every write(2) of WriteFileAtomically goes through this
// function instead (same arguments and result, errno set on failure), so a test
// can make a write fail part-way. Set it back to an empty function afterwards.
// Not thread-safe.
using WriteCall = std::function<long(int fd, const void* data, std::size_t size)>;
void SetWriteCallForTesting(WriteCall call);

}  // namespace musictidy
