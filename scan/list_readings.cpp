#include "scan/list_readings.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/column.h"
#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "scan/artist_read_ahead.h"
#include "scan/artist_reader.h"
#include "text/ascii_text.h"

namespace musictidy {

namespace {

// Whether a suggestion for the row could use its file's readings.
bool WantsReadings(const MusicList& list, int row) {
    return !list.ReadingsRead(row) && ((IsBlank(list.Cell(Column::kEnglishFileName, row)) &&
                                        !IsAscii(list.Cell(Column::kBareName, row))) ||
                                       (IsBlank(list.Cell(Column::kEnglishArtist, row)) &&
                                        !IsAscii(list.Cell(Column::kArtist, row))));
}

}  // namespace

void ReadListReadings(MusicList& list, int first_row, int last_row) {
    std::vector<int> rows;
    std::vector<std::string> paths;
    // A list made on another computer names folders that are not here: each is
    // looked for once, not once for every file in it.
    std::unordered_map<std::string, bool> folders_there;
    const auto folder_there = [&folders_there](const std::string& folder) {
        const auto [known, added] = folders_there.try_emplace(folder, false);
        if (added) {
            known->second = FolderExists(folder);
        }
        return known->second;
    };
    for (int row = std::max(first_row, 1); row < list.RowCount() && row <= last_row; ++row) {
        if (!WantsReadings(list, row)) {
            continue;
        }
        if (!folder_there(list.Cell(Column::kFolder, row))) {
            list.SetReadings(row, {});
        } else {
            rows.push_back(row);
            paths.push_back(
                AppendToFolder(list.Cell(Column::kFolder, row), list.Cell(Column::kFileName, row)));
        }
    }
    if (paths.empty()) {
        return;
    }
    ArtistReadAhead reads(paths, [] {
        return [reader = std::make_shared<ArtistReader>()](const std::string& path) {
            return reader->ReadTextsOfFile(path);  // nothing for a file that is gone
        };
    });
    for (std::size_t i = 0; i < paths.size(); ++i) {
        list.SetReadings(rows[i], reads.Take(i).readings);
    }
}

}  // namespace musictidy
