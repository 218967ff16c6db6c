#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/music_list.h"
#include "support/gcc_bug_105329.h"
#include "support/temp_dir.h"

namespace musictidy::testing {

// One data row of the music list: folder, file name, English file name, English artist.
struct ListedRow {
    std::string folder;
    std::string file_name;
    std::string english_name;
    std::string english_artist;
};

inline MusicList ListOf(const std::vector<ListedRow>& rows) {
    MusicList list;
    list.SetRowCount(static_cast<int>(rows.size()) + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        list.SetCell(0, row, rows[i].folder);
        list.SetCell(1, row, rows[i].file_name);
        list.SetCell(2, row, "name " + std::to_string(row));
        list.SetCell(3, row, rows[i].english_name);
        list.SetCell(4, row, rows[i].english_artist);
        list.SetCell(5, row, "artist " + std::to_string(row));
    }
    return list;
}

MUSICTIDY_BEGIN_GCC_BUG_105329
// Every entry below a folder, as "relative/path" for folders and
// "relative/path=bytes" for files, sorted.
inline std::vector<std::string> TreeOf(const std::filesystem::path& root) {
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        std::string line = entry.path().lexically_relative(root).string();
        if (entry.is_regular_file()) {
            line += "=" + ReadBytes(entry.path());
        }
        entries.push_back(line);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}
MUSICTIDY_END_GCC_BUG_105329

}  // namespace musictidy::testing
