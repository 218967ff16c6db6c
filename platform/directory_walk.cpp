#include "platform/directory_walk.h"

#ifndef _WIN32
// Windows: directory_walk_win32.cpp.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/command_error.h"
#include "platform/native_path.h"
#include "platform/path_rules.h"
#include "platform/path_text.h"
#include "text/name_bytes.h"
#include "text/utf8.h"

namespace musictidy {

namespace {

struct DirCloser {
    void operator()(DIR* dir) const noexcept { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

struct ListedEntry {
    std::string name;  // as the system knows it
    unsigned char type;
};

// A folder being listed, one for each level of the current path: its entries read
// whole and put in name order, and the next one to look at.
struct OpenFolder {
    DirHandle dir;
    std::string path;
    dev_t device;
    ino_t inode;
    std::vector<ListedEntry> entries;
    std::size_t next = 0;
};

bool IsDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Every entry but "." and "..", in name order; as far as it could be read.
std::vector<ListedEntry> EntriesInNameOrder(DIR* dir) {
    std::vector<ListedEntry> entries;
    while (const dirent* entry = readdir(dir)) {
        if (!IsDotOrDotDot(entry->d_name)) {
            entries.push_back({entry->d_name, entry->d_type});
        }
    }
    std::sort(entries.begin(), entries.end(), [](const ListedEntry& a, const ListedEntry& b) {
        return ListedBefore(a.name, b.name);
    });
    return entries;
}

// Opens a folder (following symbolic links) for listing; nothing when it cannot be listed.
std::optional<OpenFolder> OpenForListing(int parent_fd, const char* name, std::string path) {
    const int fd = openat(parent_fd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        close(fd);
        return std::nullopt;
    }
    DirHandle dir(fdopendir(fd));
    if (!dir) {
        close(fd);
        return std::nullopt;
    }
    std::vector<ListedEntry> entries = EntriesInNameOrder(dir.get());
    return OpenFolder{std::move(dir), std::move(path), status.st_dev, status.st_ino,
                      std::move(entries)};
}

bool OnCurrentPath(const std::vector<OpenFolder>& path, const OpenFolder& folder) {
    for (const auto& above : path) {
        if (above.device == folder.device && above.inode == folder.inode) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> ListFilesBelow(const std::string& folder,
                                        const std::function<bool(std::string_view name)>& wanted,
                                        const std::function<void()>& between_entries) {
    if (HoldsInvalidPathCharacter(folder)) {
        throw CommandError("パスに無効な文字が含まれています\r\n[" + folder + "]");
    }
    struct stat status {};
    if (stat(NativePath(folder).c_str(), &status) == 0 ? !S_ISDIR(status.st_mode)
                                                       : (errno == ENOENT || errno == ENOTDIR)) {
        throw CommandError("指定されたパスが見つかりません\r\n[" + AbsolutePath(folder) + "]");
    }

    std::vector<std::string> files;
    std::vector<OpenFolder> path;
    if (auto root = OpenForListing(AT_FDCWD, NativePath(folder).c_str(), folder)) {
        path.push_back(std::move(*root));
    }
    while (!path.empty()) {
        between_entries();
        OpenFolder& current = path.back();
        if (current.next == current.entries.size()) {
            path.pop_back();  // listed to its end, or as far as it could be read
            continue;
        }
        const ListedEntry& entry = current.entries[current.next++];
        const char* name = entry.name.c_str();
        bool is_file = entry.type == DT_REG;
        bool is_folder = entry.type == DT_DIR;
        if (entry.type == DT_LNK || entry.type == DT_UNKNOWN) {
            struct stat target {};
            if (fstatat(dirfd(current.dir.get()), name, &target, 0) == 0) {
                is_file = S_ISREG(target.st_mode);
                is_folder = S_ISDIR(target.st_mode);
            }
        }
        // The name as the core's text: as it is when it is UTF-8, else with escapes.
        std::string escaped;
        std::string_view text(name);
        if (!IsValidUtf8(text) || HoldsEscapedBytes(text)) {
            escaped = TextFromNameBytes(text);
            text = escaped;
        }
        if (is_file) {
            if (wanted(text)) {
                files.push_back(AppendToFolder(current.path, text));
            }
        } else if (is_folder) {
            auto child =
                OpenForListing(dirfd(current.dir.get()), name, AppendToFolder(current.path, text));
            if (child && !OnCurrentPath(path, *child)) {
                path.push_back(std::move(*child));
            }
        }
    }
    return files;
}

}  // namespace musictidy

#endif
