#ifdef _WIN32

#include <windows.h>

#include <algorithm>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/command_error.h"
#include "platform/directory_walk.h"
#include "platform/path_rules.h"
#include "platform/path_text.h"
#include "platform/windows_path.h"

namespace musictidy {

namespace {

// Which folder this is, whatever path leads to it: its volume and file index.
struct FolderIdentity {
    std::uint32_t volume = 0;
    std::uint64_t index = 0;
    bool known = false;

    bool SameAs(const FolderIdentity& other) const noexcept {
        return known && other.known && volume == other.volume && index == other.index;
    }
};

// A folder being listed, one for each level of the current path.
// A folder being listed: its entries read whole and put in name order, each with
// its name as the core's text, and the next one to look at.
struct ListedEntry {
    std::filesystem::directory_entry entry;
    std::string name;
};

struct OpenFolder {
    std::vector<ListedEntry> entries;
    std::string path;
    FolderIdentity identity;
    std::size_t next = 0;
};

FolderIdentity IdentityOf(const std::filesystem::path& folder) {
    const HANDLE handle =
        CreateFileW(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return {};
    }
    BY_HANDLE_FILE_INFORMATION information{};
    FolderIdentity identity;
    if (GetFileInformationByHandle(handle, &information) != 0) {
        identity.volume = information.dwVolumeSerialNumber;
        identity.index = (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) |
                         information.nFileIndexLow;
        identity.known = true;
    }
    CloseHandle(handle);
    return identity;
}

// Opens a folder (following links and junctions) for listing; nothing when it
// cannot be listed, a path too long for the run-time library's listing included.
std::optional<std::string> NameOf(const std::filesystem::directory_entry& entry);

std::optional<OpenFolder> OpenForListing(const std::filesystem::path& folder, std::string path) {
    std::error_code error;
    std::filesystem::directory_iterator listing(folder, error);
    if (error) {
        return std::nullopt;
    }
    std::vector<ListedEntry> entries;
    for (const std::filesystem::directory_iterator end; !error && listing != end;
         listing.increment(error)) {
        if (std::optional<std::string> name = NameOf(*listing)) {
            entries.push_back({*listing, std::move(*name)});
        }
    }
    std::sort(entries.begin(), entries.end(), [](const ListedEntry& a, const ListedEntry& b) {
        return ListedBefore(a.name, b.name);
    });
    return OpenFolder{std::move(entries), std::move(path), IdentityOf(folder)};
}

bool OnCurrentPath(const std::vector<OpenFolder>& path, const OpenFolder& folder) {
    for (const auto& above : path) {
        if (above.identity.SameAs(folder.identity)) {
            return true;
        }
    }
    return false;
}

// The entry's name as the core's text: a lone UTF-16 surrogate comes as escaped
// bytes (see name_bytes.h), which PathFromUtf8 turns back. Nothing when even that
// fails.
std::optional<std::string> NameOf(const std::filesystem::directory_entry& entry) {
    try {
        return Utf8FromPath(entry.path().filename());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::vector<std::string> ListFilesBelow(const std::string& folder,
                                        const std::function<bool(std::string_view name)>& wanted,
                                        const std::function<void()>& between_entries) {
    if (HoldsInvalidPathCharacter(folder)) {
        throw CommandError("パスに無効な文字が含まれています\r\n[" + folder + "]");
    }
    const std::filesystem::path root = PathFromUtf8(folder);
    std::error_code status_error;
    const auto status = std::filesystem::status(root, status_error);
    if (status.type() == std::filesystem::file_type::not_found ||
        (!status_error && !std::filesystem::is_directory(status))) {
        throw CommandError("指定されたパスが見つかりません\r\n[" + AbsolutePath(folder) + "]");
    }

    std::vector<std::string> files;
    std::vector<OpenFolder> path;
    if (auto opened = OpenForListing(root, folder)) {
        path.push_back(std::move(*opened));
    }
    while (!path.empty()) {
        between_entries();
        OpenFolder& current = path.back();
        if (current.next == current.entries.size()) {
            path.pop_back();
            continue;
        }
        const std::filesystem::directory_entry entry = current.entries[current.next].entry;
        const std::optional<std::string> name = current.entries[current.next].name;
        ++current.next;
        std::error_code error;
        // The status follows links: a link to a file is a file, one to a folder a folder.
        const auto type = entry.status(error).type();
        if (type == std::filesystem::file_type::regular) {
            if (wanted(*name)) {
                files.push_back(AppendToFolder(current.path, *name));
            }
        } else if (type == std::filesystem::file_type::directory) {
            auto child = OpenForListing(entry.path(), AppendToFolder(current.path, *name));
            if (child && !OnCurrentPath(path, *child)) {
                path.push_back(std::move(*child));
            }
        }
    }
    return files;
}

}  // namespace musictidy

#endif
