#ifdef _WIN32

#include <windows.h>

#include "platform/mapped_file.h"
#include "text/wide_text.h"

namespace musictidy {

struct MappedFile::Mapping {
    const void* view = nullptr;
    std::size_t size = 0;

    ~Mapping() {
        if (view != nullptr) {
            UnmapViewOfFile(view);
        }
    }
};

std::optional<MappedFile> MappedFile::Open(const std::string& path) {
    const HANDLE file =
        CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    LARGE_INTEGER size{};
    const bool sized = GetFileSizeEx(file, &size) != 0;
    auto mapping = std::make_unique<Mapping>();
    if (sized && size.QuadPart > 0) {
        // The view keeps the mapping, and the mapping the file: both handles can go.
        const HANDLE map = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
        if (map != nullptr) {
            mapping->view = MapViewOfFile(map, FILE_MAP_READ, 0, 0, 0);
            mapping->size = static_cast<std::size_t>(size.QuadPart);
            CloseHandle(map);
        }
    }
    CloseHandle(file);
    if (!sized || (size.QuadPart > 0 && mapping->view == nullptr)) {
        return std::nullopt;
    }
    return MappedFile(std::move(mapping));
}

std::string_view MappedFile::Bytes() const noexcept {
    return mapping_ && mapping_->view != nullptr
               ? std::string_view(static_cast<const char*>(mapping_->view), mapping_->size)
               : std::string_view();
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
