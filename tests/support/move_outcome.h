#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/command_error.h"
#include "platform/file_move.h"
#include "platform/path_text.h"

namespace musictidy::testing {

// The message a failed move carries, or "moved" when it did not fail.
inline std::string MoveMessage(const std::string& source, const std::string& target,
                               const FileMoveSeams* seams = nullptr) {
    try {
        MoveFileNoReplace(source, target, seams);
        return "moved";
    } catch (const CommandError& error) {
        return error.Message();
    }
}

// The names in a folder, sorted.
inline std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(Utf8FromPath(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace musictidy::testing
