/*
 * Maps a whole regular file read-only on POSIX systems, and finds the running executable's folder
 * through /proc/self/exe. The descriptor is closed when Open returns, while the mapping lasts
 * until its MappedFile is destroyed.
 */
#include "platform/mapped_file.h"

#ifndef _WIN32
// Windows: mapped_file_win32.cpp.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "platform/unique_fd.h"

namespace musictidy {

struct MappedFile::Mapping {
    void* address = nullptr;
    std::size_t size = 0;

    ~Mapping() {
        if (address != nullptr) {
            munmap(address, size);
        }
    }
};

std::optional<MappedFile> MappedFile::Open(const std::string& path) {
    const UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    // A folder or device is refused like a file that cannot be opened.
    if (!fd.Valid() || fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    auto mapping = std::make_unique<Mapping>();
    mapping->size = static_cast<std::size_t>(status.st_size);
    // An empty file gets no mapping, since mmap refuses a zero length; Bytes then gives an empty
    // view.
    if (mapping->size > 0) {
        void* address = mmap(nullptr, mapping->size, PROT_READ, MAP_PRIVATE, fd.Get(), 0);
        if (address == MAP_FAILED) {
            return std::nullopt;
        }
        mapping->address = address;
    }
    return MappedFile(std::move(mapping));
}

std::string_view MappedFile::Bytes() const noexcept {
    // A moved-from object has no mapping and also gives an empty view.
    return mapping_ ? std::string_view(static_cast<const char*>(mapping_->address), mapping_->size)
                    : std::string_view();
}

std::string ExecutableFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    // readlink does not end the text with a NUL, and a length that fills the whole buffer may be
    // cut short, so it counts as no answer.
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) {
        return {};
    }
    const std::string executable(path, static_cast<std::size_t>(length));
    const auto slash = executable.rfind('/');
    // For "/usr/bin/tool" this gives "/usr/bin"; a program at the root gives an empty string.
    return slash == std::string::npos ? std::string() : executable.substr(0, slash);
}

MappedFile::MappedFile(std::unique_ptr<Mapping> mapping) : mapping_(std::move(mapping)) {}
MappedFile::MappedFile(MappedFile&&) noexcept = default;
MappedFile& MappedFile::operator=(MappedFile&&) noexcept = default;
MappedFile::~MappedFile() = default;

}  // namespace musictidy

#endif
