/*
 * Keeps the English file names taken in each folder for each extension, and numbers a suggestion
 * that collides with one. The constructor fills the set from the list, and each Distinct call then
 * claims one name.
 */
#include "suggest/folder_file_names.h"

#include "model/column.h"
#include "platform/case_fold.h"
#include "platform/path_rules.h"
#include "text/ascii_text.h"

namespace musictidy {

namespace {

// The row's folder, its name, and its file's extension: two rows of one key would
// be given one file.
std::string Key(const MusicList& list, int row, std::string_view name) {
    std::string key = list.Cell(Column::kFolder, row);
    // The NUL byte keeps the folder apart from the name, so "a" + "bc" and "ab" + "c" give
    // different keys.
    key.push_back('\0');
    key += FoldedForNames(TrimAsciiSpaces(name));
    key += FoldedForNames(ExtensionOf(list.Cell(Column::kFileName, row)));
    return key;
}

}  // namespace

FolderFileNames::FolderFileNames(const MusicList& list) {
    taken_.reserve(static_cast<std::size_t>(list.RowCount()));
    for (int row = 1; row < list.RowCount(); ++row) {
        const std::string& name = list.Cell(Column::kEnglishFileName, row);
        if (!TrimAsciiSpaces(name).empty()) {
            taken_.insert(Key(list, row, name));
        }
    }
}

std::string FolderFileNames::Distinct(const MusicList& list, int row,
                                      const std::string& suggested) {
    std::string key = Key(list, row, suggested);
    if (taken_.insert(key).second) {
        return suggested;
    }
    // The counter for each key starts at 2 and ends one past the number used. After "Sakura (2)"
    // is taken, the next row that suggests "Sakura" tries "Sakura (3)" first.
    int& number = next_number_.try_emplace(std::move(key), 2).first->second;
    for (;; ++number) {
        std::string name = suggested;
        name.append(" (").append(std::to_string(number)).append(")");
        if (taken_.insert(Key(list, row, name)).second) {
            ++number;
            return name;
        }
    }
}

}  // namespace musictidy
