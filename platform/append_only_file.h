#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace musictidy {

// A file that is only ever added to at its end, each addition handed to the
// system at once (a crash of the program loses none of it), with a flush of its
// data to the disk when asked. Errors are system codes (errno; GetLastError on
// Windows), 0 for none.
class AppendOnlyFile {
public:
    enum class Mode {
        kCreateNew,     // a new file; fails when anything at all is at the path
        kOpenExisting,  // an existing file, added to at its end
    };

    AppendOnlyFile(const std::string& path, Mode mode);
    AppendOnlyFile(const AppendOnlyFile&) = delete;
    AppendOnlyFile& operator=(const AppendOnlyFile&) = delete;
    ~AppendOnlyFile();

    // 0 when the file is open.
    int OpenError() const noexcept { return open_error_; }

    // Writes all of `bytes` at the end of the file.
    int Append(std::string_view bytes);
    // Puts what was appended on the disk (its data; fdatasync).
    int FlushToDisk();
    // Flushes and closes; later calls do nothing.
    int Close();

private:
    std::intptr_t handle_ = -1;  // a file descriptor, or a Windows HANDLE
    int open_error_ = 0;
};

}  // namespace musictidy
