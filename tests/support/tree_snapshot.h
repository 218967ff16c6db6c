#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "support/temp_dir.h"

namespace musictidy::testing {

// Every regular file below a folder: its path relative to the folder, with '/' between
// folders on Windows too -> its bytes.
using TreeSnapshot = std::map<std::string, std::string>;

inline TreeSnapshot SnapshotTree(const std::filesystem::path& root) {
    TreeSnapshot snapshot;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            std::string relative = Utf8FromPath(entry.path().lexically_relative(root));
#ifdef _WIN32
            std::replace(relative.begin(), relative.end(), '\\', '/');
#endif
            snapshot[relative] = ReadBytes(entry.path());
        }
    }
    return snapshot;
}

// The bytes of every file, whatever its place: shows that nothing was lost or altered.
inline std::multiset<std::string> ContentsOf(const TreeSnapshot& snapshot) {
    std::multiset<std::string> contents;
    for (const auto& [path, bytes] : snapshot) {
        contents.insert(bytes);
    }
    return contents;
}

}  // namespace musictidy::testing
