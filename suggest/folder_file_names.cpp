#include "suggest/folder_file_names.h"

#include <cctype>

#include "model/column.h"
#include "platform/path_rules.h"

namespace musictidy {

namespace {

std::string Lower(std::string_view text) {
    std::string lower;
    lower.reserve(text.size());
    for (const char c : text) {
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return lower;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The row's folder, its name, and its file's extension: two rows of one key would
// be given one file.
std::string Key(const MusicList& list, int row, std::string_view name) {
    std::string key = list.Cell(Column::kFolder, row);
    key.push_back('\0');
    key += Lower(Trimmed(name));
    key += Lower(ExtensionOf(list.Cell(Column::kFileName, row)));
    return key;
}

}  // namespace

FolderFileNames::FolderFileNames(const MusicList& list) {
    for (int row = 1; row < list.RowCount(); ++row) {
        const std::string& name = list.Cell(Column::kEnglishFileName, row);
        if (!Trimmed(name).empty()) {
            taken_.insert(Key(list, row, name));
        }
    }
}

std::string FolderFileNames::Distinct(const MusicList& list, int row,
                                      const std::string& suggested) {
    std::string name = suggested;
    for (int number = 2; !taken_.insert(Key(list, row, name)).second; ++number) {
        name = suggested + " (" + std::to_string(number) + ")";
    }
    return name;
}

}  // namespace musictidy
