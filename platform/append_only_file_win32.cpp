#ifdef _WIN32

#include <windows.h>

#include "platform/append_only_file.h"
#include "platform/path_text.h"

namespace musictidy {

namespace {

HANDLE AsHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

int LastError() {
    const DWORD error = GetLastError();
    return static_cast<int>(error != 0 ? error : ERROR_WRITE_FAULT);
}

}  // namespace

AppendOnlyFile::AppendOnlyFile(const std::string& path, Mode mode) {
    const HANDLE file = CreateFileW(PathFromUtf8(path).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ,
                                    nullptr, mode == Mode::kCreateNew ? CREATE_NEW : OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        open_error_ = LastError();
        return;
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
}

AppendOnlyFile::~AppendOnlyFile() {
    Close();
}

int AppendOnlyFile::Append(std::string_view bytes) {
    if (handle_ == -1) {
        return ERROR_INVALID_HANDLE;
    }
    while (!bytes.empty()) {
        DWORD done = 0;
        const auto size = static_cast<DWORD>(bytes.size() > (1u << 20) ? (1u << 20) : bytes.size());
        if (WriteFile(AsHandle(handle_), bytes.data(), size, &done, nullptr) == 0) {
            return LastError();
        }
        if (done == 0) {
            return ERROR_WRITE_FAULT;
        }
        bytes.remove_prefix(done);
    }
    return 0;
}

int AppendOnlyFile::FlushToDisk() {
    if (handle_ == -1) {
        return ERROR_INVALID_HANDLE;
    }
    return FlushFileBuffers(AsHandle(handle_)) != 0 ? 0 : LastError();
}

int AppendOnlyFile::Close() {
    if (handle_ == -1) {
        return 0;
    }
    int error = FlushToDisk();
    if (CloseHandle(AsHandle(handle_)) == 0 && error == 0) {
        error = LastError();
    }
    handle_ = -1;
    return error;
}

}  // namespace musictidy

#endif
