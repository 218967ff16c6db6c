#ifdef _WIN32

#include <windows.h>

#include "platform/mapped_file.h"
#include "platform/text_file.h"
#include "platform/wide_text.h"

namespace musictidy {

// Read whole: the files mapped are small enough, and a read file can be replaced
// while the program runs.
struct MappedFile::Mapping {
    std::string bytes;
};

std::optional<MappedFile> MappedFile::Open(const std::string& path) {
    FileReadResult read = ReadWholeFile(path);
    if (!read.ok()) {
        return std::nullopt;
    }
    auto mapping = std::make_unique<Mapping>();
    mapping->bytes = std::move(read.bytes);
    return MappedFile(std::move(mapping));
}

std::string_view MappedFile::Bytes() const noexcept {
    return mapping_ ? std::string_view(mapping_->bytes) : std::string_view();
}

std::string ExecutableFolder() {
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0 || length >= path.size()) {
        return {};
    }
    path.resize(length);
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::string() : Utf8FromWide(path.substr(0, slash));
}

MappedFile::MappedFile(std::unique_ptr<Mapping> mapping) : mapping_(std::move(mapping)) {}
MappedFile::MappedFile(MappedFile&&) noexcept = default;
MappedFile& MappedFile::operator=(MappedFile&&) noexcept = default;
MappedFile::~MappedFile() = default;

}  // namespace musictidy

#endif
