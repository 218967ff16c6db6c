/*
 * Windows versions of the identity lookups, read through a handle opened with no access rights.
 * RegularFileIdentity takes the volume serial number, the 64-bit file index and size, and the last
 * write time. LookAtEntry reports any reparse point as a link before it looks further.
 * FileNumbersKept goes by the name of the volume's file system.
 */
#ifdef _WIN32

#include <windows.h>

#include "platform/file_identity.h"
#include "platform/path_rules.h"
#include "platform/path_text.h"

namespace musictidy {

namespace {

// 100 ns ticks since 1601 to nanoseconds since 1970.
std::int64_t UnixNanoseconds(const FILETIME& time) {
    // The two 32-bit halves are joined, moved from the 1601 epoch to the 1970 one, and then
    // multiplied by 100 to give nanoseconds.
    const auto ticks = (static_cast<std::int64_t>(time.dwHighDateTime) << 32) |
                       static_cast<std::int64_t>(time.dwLowDateTime);
    constexpr std::int64_t kTicksTo1970 = 116'444'736'000'000'000;
    return (ticks - kTicksTo1970) * 100;
}

}  // namespace

std::optional<FileIdentity> RegularFileIdentity(const std::string& path) {
    if (path.empty() || HoldsInvalidPathCharacter(path)) {
        return std::nullopt;
    }
    // Asking for no access at all opens a file that others hold open too.
    const HANDLE file = CreateFileW(PathFromUtf8(path).c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool read = GetFileInformationByHandle(file, &info) != 0;
    CloseHandle(file);
    // FILE_FLAG_BACKUP_SEMANTICS lets the open succeed on a folder too, so folders are turned away
    // here by their attribute; a reparse point is followed to its target because no flag asks for
    // anything else.
    if (!read || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return std::nullopt;
    }
    return FileIdentity{
        info.dwVolumeSerialNumber,
        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
        (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow,
        UnixNanoseconds(info.ftLastWriteTime)};
}

EntryAt LookAtEntry(const std::string& path) {
    if (path.empty() || HoldsInvalidPathCharacter(path)) {
        return {};
    }
    const DWORD attributes = GetFileAttributesW(PathFromUtf8(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return {};
    }
    // GetFileAttributesW describes the path itself, so a link or junction shows up here and is not
    // followed.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return {EntryAt::Kind::kLink, {}};
    }
    const std::optional<FileIdentity> identity = RegularFileIdentity(path);
    return identity ? EntryAt{EntryAt::Kind::kRegularFile, *identity}
                    : EntryAt{EntryAt::Kind::kOther, {}};
}

bool FileNumbersKept(const std::string& path) {
    // FAT and exFAT give a file index from the entry's place in its folder.
    wchar_t volume[MAX_PATH + 1] = {};
    // If either query fails, numbers count as kept; only the exact names FAT, FAT32 and exFAT
    // count as not keeping them.
    if (GetVolumePathNameW(PathFromUtf8(path).c_str(), volume, MAX_PATH + 1) == 0) {
        return true;
    }
    wchar_t file_system[MAX_PATH + 1] = {};
    if (GetVolumeInformationW(volume, nullptr, 0, nullptr, nullptr, nullptr, file_system,
                              MAX_PATH + 1) == 0) {
        return true;
    }
    const std::wstring name(file_system);
    return name != L"FAT" && name != L"FAT32" && name != L"exFAT";
}

}  // namespace musictidy

#endif
